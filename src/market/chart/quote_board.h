#pragma once

// The chart's two views of text.

#include "market/chart/canvas.h"
#include "market/chart/chart_button.h"
#include "market/chart/chart_content.h"

inline constexpr int INFO_WINDOW_WIDTH = 262;

/// The least width with room for one group of the tick list's columns.
inline constexpr int MIN_TICK_LIST_WIDTH = 310;

struct BoardFigure {
    QString caption;
    QString text;
    QColor color;
};

/// One row of the quote board: a figure on the left and one on the right.
struct BoardRow {
    BoardFigure left;
    BoardFigure right;
};

/// The rows between the board's title and its ticks, in the sections that lines separate.
std::vector<std::vector<BoardRow>> BoardSections(const ChartContent& content);

/// Draws the quote board but for its arrows, and gives its buttons in the canvas's coordinates.
std::vector<ChartButton> DrawInfoWindow(Canvas& canvas, const ChartContent& content);

struct TickPages {
    int current = -1; ///< From 1. Any number that is no page means the last.
    int count = 0;
};

/// Draws the current page of the day's ticks, and settles which of how many that is.
void DrawContDtl(Canvas& canvas, const ChartContent& content, TickPages& pages);
