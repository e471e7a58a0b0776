#pragma once

// Fills and frames, exact to the pixel. `clNone` and an empty rectangle draw nothing; the painter is left as it was.

#include "controls/drawing/geometry.h"
#include "platform/color.h"

#include <QMargins>

class QPainter;

enum TSide : unsigned { sdLeft = 1, sdTop = 2, sdRight = 4, sdBottom = 8 };
using TSides = unsigned;
inline constexpr TSides ALL_SIDES = sdLeft | sdTop | sdRight | sdBottom;

/// `width` on the chosen sides and 0 on the others.
QMargins SideMargins(TSides sides, int width = 1);

void FillRect(QPainter& painter, const QRect& rect, Color color);
void DrawPixel(QPainter& painter, const QPoint& point, Color color);

// These give the rectangle inside the chosen sides.
QRect DrawSides(QPainter& painter, const QRect& rect, Color topLeft, Color bottomRight, TSides sides);
QRect DrawBorderSides(QPainter& painter, const QRect& rect, Color color, TSides sides);
QRect DrawBorder(QPainter& painter, const QRect& rect, Color color);
QRect DrawBevelSides(QPainter& painter, const QRect& rect, Color topLeft, Color bottomRight, TSides sides, int count);

/// An edit's frame. Unless `keepInner` is set, the two outer rings are first wiped with `fill`.
void DrawControlFrame(QPainter& painter, const QSize& size, bool keepInner, TSides sides, Color frame, Color fill);

void DrawThickSides(QPainter& painter, const QRect& rect, Color color, TSides sides, int thickness);

/// A focus frame: every second pixel of the edges. Gives the rectangle inside it.
QRect DrawDottedFrame(QPainter& painter, const QRect& rect, Color color = clBlack);

/// A framed box whose inside brightens from `line` towards `frame`, from the top left corner inward.
void DrawSteppedBox(QPainter& painter, const QRect& rect, Color fill, bool lighter, Color frame, Color line);
