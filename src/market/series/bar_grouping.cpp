/*
 * Converts raw records to fixed-point chart bars and merges neighbouring ones into longer bars.
 * GroupBars walks the records once and either starts a bar with ChartBar::Of or grows the last one
 * with Extend, by a fixed count or by calendar boundaries. The records must come oldest first,
 * since a merged bar keeps the first open and takes the last close.
 */
#include "market/series/bar_grouping.h"

#include <algorithm>

ChartBar ChartBar::Of(const Bar& record)
{
    return {.time = record.time,
            .open = FromSingle(record.open),
            .high = FromSingle(record.high),
            .low = FromSingle(record.low),
            .close = FromSingle(record.close),
            .volume = record.volume,
            .amount = FromSingle(record.amount),
            .holding = record.holding};
}

void ChartBar::Extend(const ChartBar& later)
{
    time = later.time;
    high = std::max(high, later.high);
    low = std::min(low, later.low);
    close = later.close;
    volume += later.volume;
    amount += later.amount;
    holding = later.holding;
}

Currency FromSingle(float value)
{
    return Currency::FromDouble(value).value_or(0);
}

int RecordsPerBar(ChartPeriod period, int count)
{
    // By period code; 0 stands for the chart's own length.
    constexpr int LENGTHS[] = {1, 3, 5, 15, 30, 60, 120, 240, 0, 1, 7, 30, 90, 0, 1};
    const int length = LENGTHS[static_cast<int>(period)];
    // At least 1, since GroupBars takes a remainder by this length.
    return length > 0 ? length : std::max(count, 1);
}

bool InSamePeriod(QDate first, QDate second, ChartPeriod period)
{
    const auto number = [period](QDate day) -> qint64 {
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a whole week shares one number:
        // Thursday 2440588 - 4 and Sunday 2440591 - 7 both give 2440584.
        if (period == ChartPeriod::Week)
            return day.toJulianDay() - day.dayOfWeek();
        return period == ChartPeriod::Month ? day.month() : (day.month() - 1) / 3;
    };
    return first.year() == second.year() && number(first) == number(second);
}

std::vector<ChartBar> GroupBars(std::span<const Bar> records, ChartPeriod period, int count)
{
    const std::size_t length = RecordsPerBar(period, count);
    // The first record never continues a bar, so bars.back() exists whenever it is extended. With
    // a length of 5, 12 records give bars of 5, 5 and 2.
    const auto continuesBar = [&](std::size_t i) {
        if (IsCalendarPeriod(period))
            return i > 0 && InSamePeriod(DateOf(records[i - 1].time), DateOf(records[i].time), period);
        return i % length != 0;
    };
    std::vector<ChartBar> bars;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (continuesBar(i))
            bars.back().Extend(ChartBar::Of(records[i]));
        else
            bars.push_back(ChartBar::Of(records[i]));
    }
    return bars;
}
