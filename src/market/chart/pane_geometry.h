#pragma once

#include "platform/currency.h"

#include <QSize>

inline constexpr int AXIS_WIDTH = 60;

/// The width of a candle's body: the spacing less a gap of a quarter, which is 8 pixels at most.
int CalcBarWidth(int spacing);

/// What a pane has around its plot.
struct PaneLayout {
    bool isMain = false;
    bool timeShare = false;
    bool showTitle = true;
    bool showLeftAxis = true;
    bool showRightAxis = false;
    bool showBottomAxis = false;
};

struct ValueRange {
    double low = 0;
    double high = 0;
    bool hasSticks = false; ///< Something is drawn from zero, as volumes are.
};

/// Where a pane's bars and values lie, in its own pixels. Bars are given by their index in the series.
struct PaneGeometry {
    PaneGeometry() = default;
    PaneGeometry(const PaneLayout& layout, QSize size, int textHeight);

    void ShowKLines(int leftBar, int spacing, int bars);
    void ShowTimeShare(int tradedBars, int bars);
    void SetRange(const ValueRange& values);

    int ValueToY(double value) const;
    int ValueToY(Currency value) const { return ValueToY(value.ToDouble()); }
    int BarLeftX(int bar) const;
    int BarCenterX(int bar) const;
    int XToIndex(int x) const;
    int BaseLine() const { return size.height() - BottomHeight; }

    PaneLayout layout;
    QSize size;
    bool hasRoom = false; ///< For more than the margins.
    int TitleHeight = 0;
    int TitleTop = 0;
    int PlotLeft = 0;
    int PlotRight = 0;
    int PlotTop = 0;
    int PlotBottom = 0;
    int BottomHeight = 0;

    int barCount = 0;
    int FirstBar = 0;
    int EndBar = 0; ///< The one after the last that is shown.
    double Spacing = 1;
    double BodyWidth = 1;

    ValueRange range;
    double Scale = 1; ///< Pixels a unit.
};
