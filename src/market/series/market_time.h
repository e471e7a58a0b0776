#pragma once

// Market times are wall-clock seconds since 1970-01-01 00:00, so no time zone takes part in any conversion.

#include <QDate>

#include <cstdint>

using MarketSeconds = std::uint32_t;

/// 00:00 of that date; 0 for a date that is invalid or out of range.
MarketSeconds SecondsOfDate(QDate date);
MarketSeconds SecondsOfDate(int yyyymmdd);

MarketSeconds StartOfDay(MarketSeconds seconds);
QDate DateOf(MarketSeconds seconds);
int DateNumber(MarketSeconds seconds);   ///< yyyymmdd
int MinuteNumber(MarketSeconds seconds); ///< hhmm
int TimeNumber(MarketSeconds seconds);   ///< hhmmss
