#pragma once

// Makes the chart's bars of minute and day records.

#include "market/chart/chart_types.h"
#include "market/series/records.h"
#include "platform/currency.h"

#include <span>
#include <vector>

/// A bar as the chart takes it, dated by its last record.
struct ChartBar {
    MarketSeconds time = 0;
    Currency open;
    Currency high;
    Currency low;
    Currency close;
    Currency volume;
    Currency amount;
    Currency holding;

    static ChartBar Of(const Bar& record);

    /// Takes in the bar that follows this one.
    void Extend(const ChartBar& later);

    bool operator==(const ChartBar&) const = default;
};

/// 0 for a value beyond fixed point.
Currency FromSingle(float value);

/// The minutes or days of one bar. `count` is the length of a period of any minutes or days.
int RecordsPerBar(ChartPeriod period, int count);

/// Whether the period's bars follow the calendar rather than a count of records.
constexpr bool IsCalendarPeriod(ChartPeriod period)
{
    return period >= ChartPeriod::Week && period <= ChartPeriod::Quarter;
}

/// Whether two days lie in one week, month or quarter. The end of a year also ends its last week.
bool InSamePeriod(QDate first, QDate second, ChartPeriod period);

std::vector<ChartBar> GroupBars(std::span<const Bar> records, ChartPeriod period, int count);
