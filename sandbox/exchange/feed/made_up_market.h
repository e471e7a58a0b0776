#pragma once

// What the rest of the market has done with a ware, and does next. The same ware always gets the same past.

#include "sandbox/exchange/feed/feed_quote.h"
#include "sandbox/exchange/feed/trading_day.h"
#include "sandbox/exchange/feed/ware_table.h"

#include <random>

namespace exchange {

using Random = std::minstd_rand;

/// The day on which the feed starts, as far as `now`. It ends at the ware's seeded price.
TradingDay MakeUpFirstDay(const SeedWare& ware, const Sessions& sessions, FeedTime now);

/// The closed days before `firstDay`, which end at the ware's seeded previous close.
class MadeUpPast {
public:
    MadeUpPast(const SeedWare& ware, const Sessions& sessions, FeedTime firstDay);

    /// Only the newest days have deals, and so minutes.
    static int DaysWithDeals(const SeedWare& ware);

    /// `index` counts the days with deals, from the oldest.
    TradingDay DayWithDeals(int index) const;

    /// Oldest first.
    std::vector<Candle> Days() const;

private:
    struct Outline {
        Candle candle;
        Currency previousClose;
    };

    const SeedWare& ware_;
    const Sessions& sessions_;
    std::vector<Outline> days_;
};

/// A deal near `last`, drawn towards the seeded price.
FeedDeal MakeUpDeal(const SeedWare& ware, Currency last, FeedTime now, Random& random);

/// Five levels a side, with the last deal's price at the top of one of them.
FeedBook MakeUpBook(const SeedWare& ware, const FeedDeal& last, Random& random);

std::int64_t MakeUpHolding(const SeedWare& ware);

/// What the ware trades in a usual minute.
double UsualMinuteVolume(const SeedWare& ware);

} // namespace exchange
