#pragma once

// A day's deals, and the bars that they make.

#include "platform/currency.h"

#include <QDateTime>

#include <cstdint>
#include <vector>

namespace exchange {

/// Wall-clock seconds since 1970-01-01 00:00, in no time zone.
using FeedTime = std::uint32_t;

inline constexpr FeedTime MINUTE = 60;
inline constexpr FeedTime DAY = 24 * 60 * MINUTE;

FeedTime ToFeedTime(QDate date, QTime time = {0, 0});
QString FeedDateText(FeedTime time); ///< yyyymmdd

constexpr FeedTime DayOf(FeedTime time)
{
    return time - time % DAY;
}

/// The minutes in which a block trades: the axis of its time-share. Each but the first session starts a minute late,
/// since its opening minute stands for the break.
class Sessions {
public:
    /// From a text such as "09:30-11:30,13:00-15:00". Raises an `Error` when that names no minute.
    explicit Sessions(const QString& text);

    std::size_t MinuteCount() const { return minutes_.size(); }
    FeedTime MinuteAt(FeedTime day, std::size_t index) const { return day + minutes_[index]; }

    /// How many minutes of its day have begun by `time`.
    std::size_t MinutesBegun(FeedTime time) const;
    bool IsOpen(FeedTime time) const;

private:
    std::vector<FeedTime> minutes_; ///< Seconds since midnight.
};

struct FeedDeal {
    FeedTime time = 0;
    Currency price;
    std::int64_t quantity = 0;
    bool buyerInitiated = true;
};

struct Candle {
    FeedTime time = 0;
    Currency open;
    Currency high;
    Currency low;
    Currency close;
    std::int64_t volume = 0;
    Currency amount;

    /// A period without deals, which stays at `price`.
    static Candle Flat(FeedTime time, Currency price) { return {time, price, price, price, price}; }

    void Add(const FeedDeal& deal);
};

struct TradingDay {
    FeedTime date = 0;
    Currency previousClose;
    std::vector<FeedDeal> deals; ///< Oldest first.

    Candle Whole() const;

    /// One bar for every minute begun by `until`. A deal outside the sessions counts for the minute before it, or for
    /// the first one.
    std::vector<Candle> Minutes(const Sessions& sessions, FeedTime until) const;
};

} // namespace exchange
