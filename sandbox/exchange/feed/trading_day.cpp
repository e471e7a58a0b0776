/*
 * Turns dates and times into FeedTime, lays out the minutes in which a block trades, and gathers
 * deals into bars. Sessions holds those minutes in ascending order, and its lookups search them by
 * halves. TradingDay walks its deals once, oldest first, and Candle::Add() folds each into the bar
 * of its minute.
 */
#include "sandbox/exchange/feed/trading_day.h"

#include "platform/error.h"

#include <algorithm>

namespace exchange {
namespace {

constexpr QDate EPOCH = QDate::fromJulianDay(2440588);

FeedTime SecondOfDay(QTime time)
{
    return static_cast<FeedTime>(time.msecsSinceStartOfDay() / 1000);
}

} // namespace

FeedTime ToFeedTime(QDate date, QTime time)
{
    return static_cast<FeedTime>(EPOCH.daysTo(date)) * DAY + SecondOfDay(time);
}

QString FeedDateText(FeedTime time)
{
    return EPOCH.addDays(time / DAY).toString("yyyyMMdd");
}

Sessions::Sessions(const QString& text)
{
    for (const QString& session : text.split(',', Qt::SkipEmptyParts)) {
        const QTime opens = QTime::fromString(session.section('-', 0, 0), "hh:mm");
        const QTime closes = QTime::fromString(session.section('-', 1, 1), "hh:mm");
        if (!opens.isValid() || !closes.isValid())
            continue;
        // "09:30-11:30,13:00-15:00" gives 121 minutes from 09:30 and 120 from 13:01, both ends
        // included. Sessions must be named in ascending order for the searches below.
        const FeedTime first = SecondOfDay(opens) + (minutes_.empty() ? 0 : MINUTE);
        for (FeedTime minute = first; minute <= SecondOfDay(closes); minute += MINUTE)
            minutes_.push_back(minute);
    }
    if (minutes_.empty())
        throw Error("交易时段无效:" + text);
}

std::size_t Sessions::MinutesBegun(FeedTime time) const
{
    // A minute counts from its first second: 09:29:59 gives 0 and 09:30:00 gives 1.
    return std::ranges::upper_bound(minutes_, time % DAY) - minutes_.begin();
}

bool Sessions::IsOpen(FeedTime time) const
{
    return std::ranges::binary_search(minutes_, time % DAY - time % MINUTE);
}

void Candle::Add(const FeedDeal& deal)
{
    // No volume means no deal yet, so the first deal replaces the flat price instead of stretching
    // the range from it.
    if (volume == 0)
        open = high = low = deal.price;
    high = std::max(high, deal.price);
    low = std::min(low, deal.price);
    close = deal.price;
    volume += deal.quantity;
    amount += deal.price * deal.quantity;
}

Candle TradingDay::Whole() const
{
    Candle candle = Candle::Flat(date, previousClose);
    for (const FeedDeal& deal : deals)
        candle.Add(deal);
    return candle;
}

std::vector<Candle> TradingDay::Minutes(const Sessions& sessions, FeedTime until) const
{
    const std::size_t count = std::max<std::size_t>(sessions.MinutesBegun(until), deals.empty() ? 0 : 1);
    std::vector<Candle> minutes;
    auto deal = deals.begin();
    for (std::size_t index = 0; index < count; ++index) {
        Candle candle = Candle::Flat(sessions.MinuteAt(date, index), index == 0 ? previousClose : minutes.back().close);
        // Only the upper end is tested, so a deal before the opening falls into the first bar, one
        // at 12:00 into the 11:30 bar, and the last bar takes all that is left.
        const FeedTime end = index + 1 < count ? sessions.MinuteAt(date, index + 1) : date + DAY;
        for (; deal != deals.end() && deal->time < end; ++deal)
            candle.Add(*deal);
        minutes.push_back(candle);
    }
    return minutes;
}

} // namespace exchange
