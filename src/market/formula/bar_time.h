#pragma once

// The values of the series "date" (yyyymmdd) and "time" (hhmm).

#include "platform/currency.h"
#include "platform/format.h"

#include <QDate>

/// Not valid unless the value is a date.
inline QDate BarDate(Currency date)
{
    constexpr std::int64_t LAST_DATE = 99991231;
    const int number = date > 0 && date <= LAST_DATE ? static_cast<int>(date.Round()) : 0;
    return {number / 10000, number / 100 % 100, number % 100};
}

constexpr std::int64_t BarHour(Currency time)
{
    return time.Round() / 100;
}

constexpr std::int64_t BarMinute(Currency time)
{
    return time.Round() % 100;
}

/// 930 gives "09:30".
inline QString FormatBarTime(Currency time)
{
    return Format("%.02d:%.02d", BarHour(time), BarMinute(time));
}
