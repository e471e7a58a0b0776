/*
 * Collects ticks from pushes and passes on to the chart only those that it has not yet received.
 * Each ShowOnChart takes the length of the chart's own list as the index of the first missing
 * tick, so the cache and that list must run in the same order from the same start.
 */
#include "market/series/cont_dtl.h"

#include "market/chart/tech_view_control.h"
#include "market/quotes/ware.h"
#include "market/series/push_format.h"
#include "platform/format.h"

namespace {

/// With more new ticks than this, the tick list turns to its last page.
constexpr std::size_t FEW_TICKS = 20;

ChartTick ToChartTick(const Tick& tick)
{
    return {.time = TimeNumber(tick.time), .price = tick.price, .volume = tick.volume, .direction = tick.direction};
}

} // namespace

const Tick* TickCache::GetTick(int index) const
{
    return ItemAt(ticks_, index);
}

void TickCache::Parse(const QByteArrayList& packets)
{
    for (const QByteArray& push : packets)
        std::ranges::copy(ReadTicks(push), std::back_inserter(ticks_));
    if (TTechViewControl* chart = ware_.Chart())
        ShowOnChart(*chart);
}

std::span<const Tick> TickCache::TicksFrom(std::size_t first) const
{
    // The clamp covers a chart that holds more ticks than the cache, as it can after Clear;
    // subspan must not get an offset beyond the end.
    return std::span(ticks_).subspan(std::min(first, ticks_.size()));
}

FieldList TContDtlPartClass::GetLastTimeParams() const
{
    const std::span<const Tick> ticks = TicksFrom(0);
    if (ticks.empty())
        return {};
    const MarketSeconds time = ticks.back().time;
    // The search runs back over the ticks that share the newest second. With times 93001, 93003
    // and 93003, "TimeCnt" is 2 and the time part of "Time" is padded to 093003. If all ticks
    // share one second, the count is the whole list.
    const auto earlier =
        std::find_if(ticks.rbegin(), ticks.rend(), [&](const Tick& tick) { return tick.time != time; });
    return {{"TimeCnt", earlier - ticks.rbegin()}, {"Time", Format("%d%.6d", DateNumber(time), TimeNumber(time))}};
}

void TContDtlPartClass::ShowOnChart(TTechViewControl& chart) const
{
    const std::span<const Tick> ticks = TicksFrom(chart.InfoTicks().size());
    if (ticks.empty())
        return;
    const ChartUpdate update(chart);
    for (const Tick& tick : ticks)
        chart.AddInfoTick(ToChartTick(tick));
}

void TContDtlFullClass::ShowOnChart(TTechViewControl& chart) const
{
    const std::span<const Tick> ticks = TicksFrom(chart.DetailTicks().size());
    if (ticks.empty())
        return;
    const ChartUpdate update(chart);
    if (ticks.size() > FEW_TICKS)
        chart.ShowLastTickPage();
    for (const Tick& tick : ticks)
        chart.AddDetailTick(ToChartTick(tick));
}
