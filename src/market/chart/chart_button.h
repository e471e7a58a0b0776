#pragma once

#include <QRect>

class Canvas;

enum class ChartButtonKind { PreviousWare, NextWare, WareTitle, InfoToggle, InfoTicks, CqcxSwitch };

/// A part of the chart that answers to a click.
struct ChartButton {
    ChartButtonKind kind = ChartButtonKind::PreviousWare;
    QRect rect;
    Qt::CursorShape cursor = Qt::ArrowCursor;
};

/// The toggle of the quote board, in the top right corner of panes `chartWidth` wide.
ChartButton InfoToggleButton(int chartWidth);

/// The ex-rights switch, left of that toggle.
ChartButton CqcxSwitchButton(int chartWidth);

/// Draws a button that has a face of its own. `adjusted` chooses the caption of the ex-rights switch.
void DrawButton(Canvas& canvas, const ChartButton& button, bool hot, bool adjusted);
