/*
 * Makes up the market of a ware: its past days, the first day's deals so far, later deals, the
 * book and the holding. Randomness for the past, the first day and the holding is seeded from the
 * ware's key and a purpose, so the same input gives the same data again. Later deals and books
 * draw on a generator of the caller. Candles of the past are laid backwards from the seeded
 * previous close, and a day's deals are then fitted between its open and close.
 */
#include "sandbox/exchange/feed/made_up_market.h"

#include <algorithm>
#include <cmath>

namespace exchange {
namespace {

constexpr int MINUTE_DAYS = 10;
constexpr int BOOK_LEVELS = 5;

// The most that a price moves, as a share of itself.
constexpr double DAY_MOVE = 0.028;
constexpr double OPENING_GAP = 0.006;
constexpr double DAY_WICK = 0.012;
constexpr double DEAL_MOVE = 0.0007;

/// How much of its distance from the seeded price a deal gives back.
constexpr double PULL = 0.01;

constexpr int MOST_DEALS_A_MINUTE = 2;

/// Generated wares trade seldom, so that thousands of them are quickly made.
constexpr std::size_t GENERATED_WARE_STRIDE = 60;

// The purposes must differ, or two series would move alike: 0 is the first day, -1 the past
// candles, -2 the holding, and 1 and up the past days with deals.
Random RandomFor(const SeedWare& ware, int purpose)
{
    std::seed_seq seed{ware.key, purpose};
    return Random(seed);
}

/// From -1 to 1.
double Swing(Random& random)
{
    return 2.0 * random() / Random::max() - 1;
}

// Both ends can come up.
int Between(int low, int high, Random& random)
{
    return low + static_cast<int>(random() % (high - low + 1));
}

// Rounds to a whole number of ticks, and to one tick at the least, so a made-up price is never 0.
// With a tick of 0.05, 10.12 becomes 10.10.
Currency OnTick(const SeedWare& ware, double price)
{
    return Currency::FromRaw(std::max(std::llround(price / ware.tick.ToDouble()), 1LL) * ware.tick.Raw());
}

std::size_t MinuteStride(const SeedWare& ware)
{
    return ware.key > DEFAULT_WARE_COUNT ? GENERATED_WARE_STRIDE : 1;
}

/// Cheap wares trade in larger numbers.
int UsualQuantity(const SeedWare& ware)
{
    // A price of 100 gives 30, a price of 4 would give 150 and is held at 120.
    return static_cast<int>(std::clamp(300 / std::sqrt(ware.previousClose.ToDouble()), 3.0, 120.0));
}

/// Mostly small, now and then large; `UsualQuantity` on average.
std::int64_t MakeUpQuantity(const SeedWare& ware, Random& random)
{
    // The fourth power of a swing averages one fifth, which the factor 5 makes up for. With a
    // usual quantity of 30 the result runs from 1 to 146.
    return 1 + std::llround(5 * (UsualQuantity(ware) - 1) * std::pow(Swing(random), 4));
}

std::vector<FeedTime> MakeUpTimes(const SeedWare& ware, const Sessions& sessions, FeedTime until, Random& random)
{
    std::vector<FeedTime> times;
    for (std::size_t index = 0, begun = sessions.MinutesBegun(until); index < begun; index += MinuteStride(ware)) {
        for (int deals = Between(1, MOST_DEALS_A_MINUTE, random); deals > 0; --deals)
            times.push_back(std::min(sessions.MinuteAt(DayOf(until), index) + Between(0, MINUTE - 1, random), until));
    }
    // The deals of one minute are drawn in any order, while the walk needs them by time.
    std::ranges::sort(times);
    return times;
}

/// A random walk, bent so that it leads from `open` to `close`.
std::vector<FeedDeal> MakeUpDeals(const SeedWare& ware, const std::vector<FeedTime>& times, Currency open,
                                  Currency close, Random& random)
{
    std::vector<double> walk{open.ToDouble()};
    while (walk.size() < times.size())
        walk.push_back(walk.back() + open.ToDouble() * DEAL_MOVE * Swing(random));
    // The walk ends somewhere by chance. Each deal takes its share of this miss, none at the first
    // and all at the last, so the day closes exactly on `close`.
    const double miss = close.ToDouble() - walk.back();

    std::vector<FeedDeal> deals;
    deals.reserve(times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        // A lone deal counts as the last, which avoids a division by zero and gives it the closing
        // price.
        const double progress = i + 1 == times.size() ? 1 : static_cast<double>(i) / (times.size() - 1);
        const Currency price = OnTick(ware, walk[i] + miss * progress);
        // A rise is put down to a buyer and a fall to a seller. The first deal and an unchanged
        // price leave it to chance.
        const bool byBuyer = i == 0 || price == deals.back().price ? Swing(random) > 0 : price > deals.back().price;
        deals.push_back({times[i], price, MakeUpQuantity(ware, random), byBuyer});
    }
    return deals;
}

/// The close before an ex-rights day, from the price at which that day starts.
double BeforeExRights(const SeedWare& ware, int daysAgo, double price)
{
    for (const SeedExRights& event : ware.exRights) {
        // Undoes the event: `shares` new ones at `event.price` and a dividend, for each `base`
        // held. From 10, with base 10, 5 shares at 4 and a dividend of 2, it adds (6 * 5 + 2) / 10
        // = 3.2 and gives 13.2.
        if (event.daysAgo == daysAgo)
            price += ((price - event.price.ToDouble()) * event.shares + event.dividend.ToDouble()) / event.base;
    }
    return price;
}

Candle MakeUpCandle(const SeedWare& ware, FeedTime date, double start, Currency close, double volume, Random& random)
{
    Candle candle{.time = date, .open = OnTick(ware, start * (1 + OPENING_GAP * Swing(random))), .close = close};
    // The wicks start from the higher and the lower of open and close, so the high is never below
    // either and the low never above.
    candle.high = OnTick(ware, std::max(candle.open, close).ToDouble() * (1 + DAY_WICK * std::abs(Swing(random))));
    candle.low = OnTick(ware, std::min(candle.open, close).ToDouble() * (1 - DAY_WICK * std::abs(Swing(random))));
    // Between half and one and a half times the given volume, and at least 1.
    candle.volume = 1 + std::llround(volume * (1 + Swing(random) / 2));
    candle.amount = OnTick(ware, (candle.high + candle.low).ToDouble() / 2) * candle.volume;
    return candle;
}

} // namespace

TradingDay MakeUpFirstDay(const SeedWare& ware, const Sessions& sessions, FeedTime now)
{
    Random random = RandomFor(ware, 0);
    const Currency open = OnTick(ware, ware.previousClose.ToDouble() * (1 + OPENING_GAP * Swing(random)));
    const std::vector<FeedTime> times = MakeUpTimes(ware, sessions, now, random);
    return {DayOf(now), ware.previousClose, MakeUpDeals(ware, times, open, ware.price, random)};
}

MadeUpPast::MadeUpPast(const SeedWare& ware, const Sessions& sessions, FeedTime firstDay)
    : ware_(ware)
    , sessions_(sessions)
{
    Random random = RandomFor(ware, -1);
    const double volume = UsualMinuteVolume(ware) * sessions.MinuteCount();
    Currency close = ware.previousClose;
    // Walks from yesterday into the past, because the close of the newest day is the one that is
    // known. The previous close found for a day becomes the close of the day before it.
    for (int daysAgo = 1; daysAgo <= ware.historyDays; ++daysAgo) {
        const double start = close.ToDouble() / (1 + DAY_MOVE * Swing(random));
        const Currency previousClose = OnTick(ware, BeforeExRights(ware, daysAgo, start));
        days_.push_back({MakeUpCandle(ware, firstDay - daysAgo * DAY, start, close, volume, random), previousClose});
        close = previousClose;
    }
    // The days were added newest first, and the other methods count on the oldest first.
    std::ranges::reverse(days_);
}

int MadeUpPast::DaysWithDeals(const SeedWare& ware)
{
    return std::min(ware.historyDays, MINUTE_DAYS);
}

TradingDay MadeUpPast::DayWithDeals(int index) const
{
    // Index 0 is the oldest day that has deals. Of 30 days in all, the last 10 have them, so 0
    // stands for `days_[20]`.
    const auto& [candle, previousClose] = days_.at(days_.size() - DaysWithDeals(ware_) + index);
    Random random = RandomFor(ware_, 1 + index);
    // The last second of the day as the end lets the deals cover all its sessions.
    const std::vector<FeedTime> times = MakeUpTimes(ware_, sessions_, candle.time + DAY - 1, random);
    return {candle.time, previousClose, MakeUpDeals(ware_, times, candle.open, candle.close, random)};
}

std::vector<Candle> MadeUpPast::Days() const
{
    std::vector<Candle> days;
    for (std::size_t i = 0; i < days_.size() - DaysWithDeals(ware_); ++i)
        days.push_back(days_[i].candle);
    // These days are summed up from their own deals instead of their made-up candles, so that the
    // daily bars agree with the deals served for the same days.
    for (int index = 0; index < DaysWithDeals(ware_); ++index)
        days.push_back(DayWithDeals(index).Whole());
    return days;
}

FeedDeal MakeUpDeal(const SeedWare& ware, Currency last, FeedTime now, Random& random)
{
    // A step of at least one tick lets a cheap ware move at all, since a smaller one would be
    // rounded away. At a price of 1 and a tick of 0.01, the share alone would be 0.0007.
    const double step = std::max(last.ToDouble() * DEAL_MOVE, ware.tick.ToDouble());
    const Currency price = OnTick(ware, last.ToDouble() + step * Swing(random) + PULL * (ware.price - last).ToDouble());
    return {now, price, MakeUpQuantity(ware, random), price == last ? Swing(random) > 0 : price > last};
}

FeedBook MakeUpBook(const SeedWare& ware, const FeedDeal& last, Random& random)
{
    FeedBook book;
    if (ware.isIndex)
        return book;
    // A buyer's deal was struck at the best ask, a seller's at the best bid. After a seller's deal
    // at 10.00 with a tick of 0.01, the ask is 10.01 and the first bid 10.00.
    const Currency bestAsk = last.buyerInitiated ? last.price : last.price + ware.tick;
    for (int level = 0; level < BOOK_LEVELS; ++level) {
        book.asks.push_back({bestAsk + ware.tick * level, Between(1, 10 * UsualQuantity(ware), random)});
        // Near the lowest price there are fewer bids than asks, as a bid of 0 or less is left out.
        if (const Currency bid = bestAsk - ware.tick * (level + 1); bid > 0)
            book.bids.push_back({bid, Between(1, 10 * UsualQuantity(ware), random)});
    }
    return book;
}

std::int64_t MakeUpHolding(const SeedWare& ware)
{
    Random random = RandomFor(ware, -2);
    return std::int64_t(UsualQuantity(ware)) * Between(20000, 60000, random);
}

double UsualMinuteVolume(const SeedWare& ware)
{
    // A traded minute has 1 or 2 deals, 1.5 on average. The stride then spreads them over the
    // minutes without any, so a quantity of 30 gives 45 a minute, or 0.75 for a generated ware.
    return UsualQuantity(ware) * (1 + MOST_DEALS_A_MINUTE) / 2.0 / MinuteStride(ware);
}

} // namespace exchange
