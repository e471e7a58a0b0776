#pragma once

#include <QPoint>

inline constexpr QPoint NO_CURSOR(-1, -1);

/// Which bars are in sight, and where the cross cursor is among them.
struct ChartView {
    int leftBar = 0;
    int spacing = 12; ///< Pixels from bar to bar.
    int visibleBars = 0;

    bool showCursor = false;
    QPoint cursor = NO_CURSOR;
    int cursorBar = 0;

    int fittedWidth = 0;
    int fittedSpacing = spacing;

    /// Adapts to a plot from `plotLeft` that is `plotWidth` wide. The newest bar in sight stays in place, except that
    /// a zoom goes around the cursor.
    void Fit(int plotLeft, int plotWidth, int barCount);

    /// Leaves no room unused on the right while there are older bars.
    void KeepWithin(int barCount);

    /// Centres the bar under the cursor, now that `added` bars have been put in front of it.
    void ShiftCursor(int added, int plotLeft, int barCount);

private:
    bool HasCursor() const { return showCursor && cursor.x() > 0; }
    void CenterOn(int bar, int plotLeft, int barCount);
};
