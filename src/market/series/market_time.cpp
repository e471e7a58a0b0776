/*
 * Converts between calendar dates, seconds and packed decimal numbers, counting whole days from a
 * fixed epoch.
 */
#include "market/series/market_time.h"

#include <utility>

namespace {

constexpr QDate EPOCH = QDate::fromJulianDay(2440588);
constexpr MarketSeconds SECONDS_A_DAY = 24 * 60 * 60;

} // namespace

MarketSeconds SecondsOfDate(QDate date)
{
    const std::int64_t seconds = EPOCH.daysTo(date) * SECONDS_A_DAY;
    // A date before 1970 or too late for 32 bits gives 0, and so does an invalid one, for which
    // daysTo returns 0.
    return std::in_range<MarketSeconds>(seconds) ? static_cast<MarketSeconds>(seconds) : 0;
}

MarketSeconds SecondsOfDate(int yyyymmdd)
{
    return SecondsOfDate(QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100));
}

MarketSeconds StartOfDay(MarketSeconds seconds)
{
    return seconds - seconds % SECONDS_A_DAY;
}

QDate DateOf(MarketSeconds seconds)
{
    return EPOCH.addDays(seconds / SECONDS_A_DAY);
}

int DateNumber(MarketSeconds seconds)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DateOf(seconds).getDate(&year, &month, &day);
    return year * 10000 + month * 100 + day;
}

int MinuteNumber(MarketSeconds seconds)
{
    return TimeNumber(seconds) / 100;
}

int TimeNumber(MarketSeconds seconds)
{
    const int second = static_cast<int>(seconds % SECONDS_A_DAY);
    // 34205 seconds give 9 * 10000 + 30 * 100 + 5 = 93005, which is 09:30:05 without its leading
    // zero.
    return second / 3600 * 10000 + second / 60 % 60 * 100 + second % 60;
}
