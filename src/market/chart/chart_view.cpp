#include "market/chart/chart_view.h"

#include "market/chart/canvas.h"
#include "market/chart/pane_geometry.h"

#include <algorithm>
#include <utility>

void ChartView::Fit(int plotLeft, int plotWidth, int barCount)
{
    const int formerlyVisible = std::exchange(visibleBars, std::max(plotWidth, 0) / spacing);
    const bool resized = std::exchange(fittedWidth, plotWidth) != plotWidth;
    const bool zoomed = std::exchange(fittedSpacing, spacing) != spacing;
    if (zoomed && HasCursor())
        CenterOn(cursorBar, plotLeft, barCount);
    else if (zoomed || (resized && formerlyVisible > 0))
        leftBar += formerlyVisible - visibleBars;
    KeepWithin(barCount);
}

void ChartView::KeepWithin(int barCount)
{
    leftBar = std::max(std::min(leftBar, barCount - visibleBars), 0);
}

void ChartView::ShiftCursor(int added, int plotLeft, int barCount)
{
    if (HasCursor())
        CenterOn((cursor.x() - plotLeft) / spacing + leftBar + added, plotLeft, barCount);
}

void ChartView::CenterOn(int bar, int plotLeft, int barCount)
{
    leftBar = bar - visibleBars / 2;
    KeepWithin(barCount);
    cursor.setX(ToPixel(CalcBarWidth(spacing) / 2.0 + static_cast<double>(bar - leftBar) * spacing) + plotLeft);
}
