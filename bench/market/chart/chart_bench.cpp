/*
 * Times how long a chart window takes to show a change, with K-lines, two more formulas and a set
 * of ticks loaded. ShowSeconds builds and shows the chart untimed, then repeats a change followed
 * by event processing. Redraw and MoveCursor are the changes: the figures compare redraws at two
 * series lengths, and a cursor move with a redraw at the same length.
 */
#include "bench/market/chart/random_walk.h"
#include "bench/support/figure.h"
#include "market/chart/tech_view_control.h"
#include "market/formula/formula_library.h"

#include <QApplication>
#include <QDate>
#include <QMouseEvent>

namespace {

void FeedDays(TTechViewControl& chart, int count)
{
    // One price more than there are bars, so that each bar opens at the close of the one before.
    const std::vector<Currency> walk = RandomWalk(count + 1);
    std::map<QString, std::vector<Currency>> columns;
    for (int bar = 0; bar < count; ++bar) {
        // These are references into walk, which outlives them.
        const auto [low, high] = std::minmax(walk[bar], walk[bar + 1]);
        const std::pair<const char*, Currency> values[] = {
            {"date", QDate(2024, 6, 28).addDays(bar - count).toString("yyyyMMdd").toInt()},
            {"open", walk[bar]},
            {"close", walk[bar + 1]},
            {"high", high + Currency(1) / 4},
            {"low", low - Currency(1) / 4},
            {"vol", (high - low) * 50000},
            {"amount", high * 50000},
            {"hold", 2000000}};
        for (const auto& [name, value] : values)
            columns[name].push_back(value);
    }
    // The map goes by name, so amount is appended first and vol last, and vol alone passes true.
    for (const auto& [name, values] : columns)
        chart.AppendSeries(name, values, name == "vol");
}

/// The time from `change` until the window shows it, on a full screen of K-lines with the cross on.
double ShowSeconds(int bars, const std::function<void(TTechViewControl&, int step)>& change)
{
    TTechViewControl chart;
    chart.resize(1920, 1080);
    chart.SetChartStyle(csKLine);
    chart.SetPeriod(ChartPeriod::Day);
    chart.SetDigitNum(2);
    int pane = 0;
    for (const char* name : {"K", "VOL", "MACD"})
        chart.SetFormula(pane++, GetTechFormula().FindText(name));
    FeedDays(chart, bars);
    for (int tick = 0; tick < 100; ++tick)
        chart.AddInfoTick({93000 + tick / 4 * 100, 50, tick, tick % 2});
    chart.SetShowCursor(true);
    chart.show();
    QApplication::processEvents();

    int step = 0;
    return Seconds([&](benchmark::State& state) {
        for (auto _ : state) {
            change(chart, ++step);
            QApplication::processEvents();
        }
    });
}

void Redraw(TTechViewControl& chart, int)
{
    chart.Invalidate();
}

void MoveCursor(TTechViewControl& chart, int step)
{
    // x runs from 100 to 1588 in steps of 12 and starts over after 125 moves, so consecutive moves
    // land on different points.
    const QPoint point(100 + step * 12 % 1500, 300);
    QMouseEvent event(QEvent::MouseMove, point, chart.mapToGlobal(point), Qt::NoButton, {}, {});
    QApplication::sendEvent(&chart, &event);
}

const Figure loadedBars("chart: full redraw at 1920x1080, 50,000 bars / 500 bars", 1.5, "x",
                        [] { return ShowSeconds(MAX_SERIES_LENGTH, Redraw) / ShowSeconds(500, Redraw); });

const Figure cursorMove("chart: cursor move / full redraw", 0.25, "x", [] {
    return ShowSeconds(MAX_SERIES_LENGTH, MoveCursor) / ShowSeconds(MAX_SERIES_LENGTH, Redraw);
});

} // namespace
