#pragma once

// What the caches have in common when they hand bars to the chart.

#include "market/series/bar_grouping.h"

#include <functional>

class TTechViewControl;
class TWareClass;

/// The records as bars of the chart's period, adjusted for the ware's ex-rights as the chart asks.
std::vector<ChartBar> BarsForChart(std::span<const Bar> records, const TWareClass& ware, const TTechViewControl& chart);

/// The ware's quote as a day bar, with its prices adjusted in the same way.
ChartBar TodayBar(const TWareClass& ware, const TTechViewControl& chart);

void AppendBars(TTechViewControl& chart, std::span<const ChartBar> bars);
void PrependBars(TTechViewControl& chart, std::span<const ChartBar> bars);

/// One value of each record, as a series of the chart.
template <typename Records, typename Projection>
std::vector<Currency> SeriesOf(const Records& records, Projection projection)
{
    std::vector<Currency> values;
    values.reserve(records.size());
    for (const auto& record : records)
        values.push_back(std::invoke(projection, record));
    return values;
}
