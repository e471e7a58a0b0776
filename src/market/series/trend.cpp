/*
 * Keeps one day's time-share points and brings a chart in the minute-line style up to date with
 * them. Parse merges each push into the list, then ShowOnChart sends the tail that the chart
 * lacks. The chart's count of "ttime" values serves as the index of the next point to send.
 */
#include "market/series/trend.h"

#include "market/chart/tech_view_control.h"
#include "market/quotes/ware.h"
#include "market/series/chart_feeding.h"

const TrendPoint* TTrendClass::GetPoint(int index) const
{
    return ItemAt(points_, index);
}

void TTrendClass::ShowOnChart(TTechViewControl& chart) const
{
    int shown = chart.GetDataLen("ttime");
    if (GetCount() < shown)
        return;
    const ChartUpdate update(chart);
    // The last minute shown may have changed since, so it is sent again: with 100 shown and 102
    // stored, one is dropped and points 99 to 101 follow.
    if (shown > 0 && chart.GetLastValue("ttime") == MinuteNumber(points_[shown - 1].time)) {
        chart.DropLastBars(1);
        --shown;
    }
    const auto points = std::span(points_).subspan(shown);
    if (points.empty())
        return;

    // A previous close that is not finite was read as 0, and the chart then keeps the levels it
    // has.
    if (header_.previousClose > 0) {
        chart.SetPreClose(FromSingle(header_.previousClose));
        chart.SetTrendCeiling(FromSingle(header_.ceiling));
        chart.SetTrendFloor(FromSingle(header_.floor));
    }
    chart.AppendSeries("date", SeriesOf(points, [](const TrendPoint& point) { return DateNumber(point.time); }));
    chart.AppendSeries("ttime", SeriesOf(points, [](const TrendPoint& point) { return MinuteNumber(point.time); }));
    chart.AppendSeries("close", SeriesOf(points, [](const TrendPoint& point) { return FromSingle(point.price); }));
    chart.AppendSeries("vol", SeriesOf(points, &TrendPoint::volume));
    chart.AppendSeries("hold", SeriesOf(points, &TrendPoint::holding));
    chart.AppendSeries("amount", SeriesOf(points, [](const TrendPoint& point) { return FromSingle(point.amount); }),
                       true);
}

void TTrendClass::Parse(const QByteArrayList& packets)
{
    for (const QByteArray& push : packets) {
        const std::vector<TrendPoint> points = ReadPoints(push);
        if (points.empty())
            continue;
        // One whole point means a push of at least 58 bytes, so the 34-byte header can be read
        // without a length check of its own.
        const TrendHeader header = ReadTrendHeader(push);
        if (header.day != header_.day)
            points_.clear();
        header_ = header;
        ReplaceTail(points_, points);
    }
    if (TTechViewControl* chart = ware_.Chart(); chart && chart->ChartStyle() == csMinLine)
        ShowOnChart(*chart);
}
