/*
 * Turns stored records and the live quote into chart bars, and hands bars to the chart as one
 * named series per field. Prices are adjusted for ex-rights before records are grouped. AppendBars
 * and PrependBars share PutBars and differ only in the chart method that they pass to it.
 */
#include "market/series/chart_feeding.h"

#include "market/chart/tech_view_control.h"
#include "market/quotes/ware.h"

namespace {

using PutSeries = void (TTechViewControl::*)(const QString&, std::span<const Currency>, bool);

void PutBars(TTechViewControl& chart, std::span<const ChartBar> bars, PutSeries putSeries)
{
    if (bars.empty())
        return;
    // Only the last series passes refresh as true, so the chart is told to refresh once, after all
    // the fields have received their values.
    const auto put = [&](const QString& name, auto projection, bool refresh = false) {
        (chart.*putSeries)(name, SeriesOf(bars, projection), refresh);
    };
    const ChartUpdate update(chart);
    put("date", [](const ChartBar& bar) { return DateNumber(bar.time); });
    if (IsMinutePeriod(chart.GetPeriod()))
        put("time", [](const ChartBar& bar) { return MinuteNumber(bar.time); });
    put("open", &ChartBar::open);
    put("close", &ChartBar::close);
    put("high", &ChartBar::high);
    put("low", &ChartBar::low);
    put("vol", &ChartBar::volume);
    put("amount", &ChartBar::amount);
    put("hold", &ChartBar::holding, true);
}

} // namespace

std::vector<ChartBar> BarsForChart(std::span<const Bar> records, const TWareClass& ware, const TTechViewControl& chart)
{
    // Adjustment comes before grouping because one bar can span an ex-rights day, and the records
    // on either side of that day need different terms.
    std::vector<Bar> adjusted;
    adjusted.reserve(records.size());
    for (const Bar& record : records)
        adjusted.push_back(ware.cqcx().Adjust(record, {chart.cqcxKind(), chart.cqcxNum()}));
    return GroupBars(adjusted, chart.GetPeriod(), chart.GetPeriodCount());
}

ChartBar TodayBar(const TWareClass& ware, const TTechViewControl& chart)
{
    const auto price = [&](int slot) { return static_cast<float>(ware.GetValue(slot).ToDouble()); };
    const Bar prices{.time = ware.GetTradeDateUnix(),
                     .open = price(QuoteSlot::OpenPrice),
                     .high = price(QuoteSlot::HighPrice),
                     .low = price(QuoteSlot::LowPrice),
                     .close = price(QuoteSlot::NewPrice)};
    ChartBar bar = ChartBar::Of(ware.cqcx().Adjust(prices, {chart.cqcxKind()}));
    // These three are set after Adjust, which here works on the prices alone, and so come straight
    // from the quote.
    bar.volume = ware.GetValue(QuoteSlot::ContNum).Round();
    bar.amount = ware.GetValue(QuoteSlot::ContMoney);
    bar.holding = ware.GetValue(QuoteSlot::HoldNum);
    return bar;
}

void AppendBars(TTechViewControl& chart, std::span<const ChartBar> bars)
{
    PutBars(chart, bars, &TTechViewControl::AppendSeries);
}

void PrependBars(TTechViewControl& chart, std::span<const ChartBar> bars)
{
    PutBars(chart, bars, &TTechViewControl::PrependSeries);
}
