#pragma once

#include "tests/core/support/session_test.h"

#include "market/chart/tech_view_control.h"

/// A shown chart of 1082 x 600 pixels: 820 for the panes, where 63 K-lines fit, and the quote board.
class ChartTest : public ModuleTest {
protected:
    static constexpr int CHART_WIDTH = 820;
    static constexpr int VISIBLE_BARS = 63;

    ChartTest();

    void ShowKLines(int bars);
    void ShowTimeShare(int minutes);

    /// Day bars of a random walk, the newest of which is that of 2024-06-28 less `daysBack`.
    void FeedBars(int count, int daysBack = 0);
    void FeedQuote();
    void FeedTicks(int count);

    /// Draws the chart.
    QImage Picture() { return chart.grab().toImage(); }

    void Move(QPoint point, Qt::MouseButtons buttons = {});
    void Drag(QPoint from, QPoint to);
    void DoubleClick(QPoint point);
    void Wheel(int delta);
    void Key(Qt::Key key, int times = 1);

    TTechViewControl chart;
    QStringList events; ///< The chart's signals so far.
};
