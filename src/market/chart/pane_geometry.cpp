/*
 * Works out where a pane's margins and plot lie, and converts between bars, values and pixels. The
 * constructor sets the margins; ShowKLines or ShowTimeShare then sets the shown bars and their
 * spacing, and SetRange the vertical scale. The conversions need all three steps.
 */
#include "market/chart/pane_geometry.h"

#include "market/chart/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MAX_BAR_GAP = 8;
constexpr int TIME_SHARE_INSET = 2;
constexpr int ABOVE_THE_PANE = -10;

} // namespace

int CalcBarWidth(int spacing)
{
    // A spacing of 10 gives 10 - 2 = 8; a spacing of 40 gives 40 - 8 = 32.
    return spacing - std::min(spacing / 4, MAX_BAR_GAP);
}

PaneGeometry::PaneGeometry(const PaneLayout& layout, QSize size, int textHeight)
    : layout(layout)
    , size(size)
    , TitleHeight(textHeight + 2)
    , TitleTop(layout.isMain ? TitleHeight + 1 : 1)
{
    const int top = (layout.showTitle ? TitleHeight + 5 : TitleHeight / 2) + (layout.isMain ? TitleTop : 0);
    const int bareBottom = layout.timeShare ? 0 : (TitleHeight + 5) / 2;
    const int bareLeft = layout.timeShare ? 0 : 5;
    BottomHeight = layout.showBottomAxis ? textHeight + 4 : bareBottom;
    PlotLeft = layout.showLeftAxis ? AXIS_WIDTH : bareLeft;
    PlotRight = size.width() - (layout.showRightAxis ? AXIS_WIDTH : 0) + 1;
    PlotTop = top + 1;
    PlotBottom = BottomHeight < 1 ? size.height() - 1 : BaseLine() + 1;
    hasRoom = size.height() >= BottomHeight + top + 5;
}

void PaneGeometry::ShowKLines(int leftBar, int spacing, int bars)
{
    barCount = bars;
    FirstBar = std::max(leftBar, 0);
    // Counts only bars that fit with their full spacing, which must not be zero.
    EndBar = std::min(bars, FirstBar + (PlotRight - PlotLeft) / spacing);
    Spacing = spacing;
    BodyWidth = CalcBarWidth(spacing);
}

void PaneGeometry::ShowTimeShare(int tradedBars, int bars)
{
    barCount = bars;
    FirstBar = 0;
    EndBar = tradedBars;
    // Divides the width by all the day's bars, not just the traded ones, so bars keep their place
    // as trading goes on.
    Spacing = BodyWidth = (PlotRight - PlotLeft + 1.0) / std::max(bars, 1);
}

void PaneGeometry::SetRange(const ValueRange& values)
{
    range = values;
    Scale = (PlotBottom - PlotTop) / (range.high > range.low ? range.high - range.low : 1);
}

int PaneGeometry::ValueToY(double value) const
{
    // A flat range has no scale to place values by, so they go out of sight.
    if (range.high == range.low)
        return ABOVE_THE_PANE;
    // Values below the range stay on the bottom row; those above it are not held back.
    return std::min(PlotBottom, PlotBottom - ToPixel((value - range.low) * Scale + 0.5));
}

int PaneGeometry::BarLeftX(int bar) const
{
    return ToPixel((bar - FirstBar) * Spacing + PlotLeft);
}

int PaneGeometry::BarCenterX(int bar) const
{
    if (!layout.timeShare)
        return BarLeftX(bar) + ToPixel(BodyWidth / 2);
    // The first bar lies 2 pixels inside the left edge and the last one 2 pixels inside the right.
    const double width = PlotRight - PlotLeft - 2 * TIME_SHARE_INSET;
    return PlotLeft + ToPixel(width * bar / std::max(barCount - 1, 1) + TIME_SHARE_INSET);
}

// The reverse of BarCenterX. The result is not limited to existing bars, so callers must check it.
int PaneGeometry::XToIndex(int x) const
{
    if (!layout.timeShare)
        return FirstBar + ToPixel(std::rint((x - ToPixel(BodyWidth / 2) - PlotLeft) / Spacing));
    const int width = std::max(PlotRight - PlotLeft - 2 * TIME_SHARE_INSET, 1);
    return ToPixel(std::rint((barCount - 1.0) * (x - PlotLeft - TIME_SHARE_INSET) / width));
}
