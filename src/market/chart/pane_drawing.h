#pragma once

// The steps in which a pane is drawn.

#include "market/chart/canvas.h"
#include "market/chart/chart_content.h"
#include "market/chart/pane_geometry.h"
#include "market/formula/tech_class.h"

/// What every step draws from, and on.
struct PaneDrawing {
    Canvas& canvas;
    const PaneGeometry& geometry;
    const TTechClass& formula;
    const ChartContent& content;
};

// pane_range.cpp

/// The formula's entries, behind the price bars where the pane shows those.
std::vector<DrawEntry> EntriesToDraw(const TTechClass& formula, bool isMain);

/// The range that holds the entries' series on the shown bars.
ValueRange CalcRange(const PaneGeometry& geometry, const TTechClass& formula, const ChartContent& content);

// pane_axes.cpp

/// Large values and volumes have no decimals, unless the grid lines are less than one unit apart.
QString GridLabel(Currency value, double step, const ValueRange& range);

void DrawValueAxis(const PaneDrawing& pane);
void DrawTimeAxis(const PaneDrawing& pane);

// pane_entries.cpp

/// A colour word, or a constant that holds one. Anything else is white.
QColor ParseColor(const QString& word, const FormulaOutput& output);

/// The pen that a list of style words describes.
QPen ApplyStyle(const QString& style, const FormulaOutput& output);

void DrawPlotEntry(const PaneDrawing& pane, const DrawEntry& entry);

/// The colour of the entry's text in the title; none when it has no such text.
std::optional<QColor> TitleColorOf(const PaneDrawing& pane, const DrawEntry& entry);

// pane_cursor.cpp

/// The value at row `y` of a time-share pane. Gives the left edge of its box, or none when `y` is outside.
std::optional<int> DrawValueLabel(const PaneDrawing& pane, int y);
void DrawTimeLabel(const PaneDrawing& pane, int x, int bar);

// read_out.cpp

struct ReadOutRow {
    QString text;
    QColor color = Qt::white;
    Qt::AlignmentFlag side = Qt::AlignLeft;
};

/// The captions and figures of one bar: a K-line's, or a minute's of the time-share.
std::vector<ReadOutRow> ReadOutRows(const TTechClass& formula, const ChartContent& content, int bar);
void DrawInfoBox(const PaneDrawing& pane, int cursorBar);
