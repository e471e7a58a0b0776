/*
 * Draws frames out of one-pixel lines that all end in FillRect, where `clNone` and empty
 * rectangles are dropped. DrawSides gives back the rectangle inside the lines it drew, and the
 * bevels, thick sides and the stepped box feed that result into the next ring.
 */
#include "controls/drawing/frames.h"

#include "controls/drawing/colors.h"

#include <QPainter>

QMargins SideMargins(TSides sides, int width)
{
    const auto on = [=](TSide side) { return sides & side ? width : 0; };
    return {on(sdLeft), on(sdTop), on(sdRight), on(sdBottom)};
}

void FillRect(QPainter& painter, const QRect& rect, Color color)
{
    if (color != clNone && !rect.isEmpty())
        painter.fillRect(rect, ToQColor(color));
}

void DrawPixel(QPainter& painter, const QPoint& point, Color color)
{
    FillRect(painter, {point, QSize(1, 1)}, color);
}

QRect DrawSides(QPainter& painter, const QRect& rect, Color topLeft, Color bottomRight, TSides sides)
{
    const auto draw = [&](TSide side, const QRect& line, Color color) {
        // The whole rectangle is tested, not just the line: one of width 0 and height 10 would
        // still yield a left line of 1 by 10.
        if (sides & side && !rect.isEmpty())
            FillRect(painter, line, color);
    };
    // Right and bottom come last, so `bottomRight` wins the two corners where both colours meet.
    draw(sdLeft, {rect.x(), rect.y(), 1, rect.height()}, topLeft);
    draw(sdTop, {rect.x(), rect.y(), rect.width(), 1}, topLeft);
    draw(sdRight, {rect.right(), rect.y(), 1, rect.height()}, bottomRight);
    draw(sdBottom, {rect.x(), rect.bottom(), rect.width(), 1}, bottomRight);
    // The sides are taken off even if their colour was `clNone`, so the inner rectangle does not
    // depend on the colours.
    return rect - SideMargins(sides);
}

QRect DrawBorderSides(QPainter& painter, const QRect& rect, Color color, TSides sides)
{
    return DrawSides(painter, rect, color, color, sides);
}

QRect DrawBorder(QPainter& painter, const QRect& rect, Color color)
{
    return DrawBorderSides(painter, rect, color, ALL_SIDES);
}

QRect DrawBevelSides(QPainter& painter, const QRect& rect, Color topLeft, Color bottomRight, TSides sides, int count)
{
    QRect inner = rect;
    // A count of 0 gives `rect` back unchanged. Rings beyond the room draw nothing, since the
    // inner rectangle is empty by then.
    for (int ring = 0; ring < count; ++ring)
        inner = DrawSides(painter, inner, topLeft, bottomRight, sides);
    return inner;
}

void DrawControlFrame(QPainter& painter, const QSize& size, bool keepInner, TSides sides, Color frame, Color fill)
{
    const QRect rect({}, size);
    // Wiping comes first, because the frame lies on the outer of the two rings.
    if (!keepInner)
        DrawThickSides(painter, rect, fill, ALL_SIDES, 2);
    DrawBorderSides(painter, rect, frame, sides);
}

void DrawThickSides(QPainter& painter, const QRect& rect, Color color, TSides sides, int thickness)
{
    DrawBevelSides(painter, rect, color, color, sides, thickness);
}

QRect DrawDottedFrame(QPainter& painter, const QRect& rect, Color color)
{
    if (!rect.isEmpty()) {
        // Starts one pixel below the corner, so the top left pixel stays free: rows 0 to 4 get
        // dots in 1 and 3.
        for (int y = rect.top() + 1; y <= rect.bottom(); y += 2) {
            DrawPixel(painter, {rect.left(), y}, color);
            DrawPixel(painter, {rect.right(), y}, color);
        }
        for (int x = rect.left() + 1; x <= rect.right(); x += 2) {
            DrawPixel(painter, {x, rect.top()}, color);
            DrawPixel(painter, {x, rect.bottom()}, color);
        }
    }
    return Shrunk(rect, 1);
}

void DrawSteppedBox(QPainter& painter, const QRect& rect, Color fill, bool lighter, Color frame, Color line)
{
    FillRect(painter, rect, fill);
    QRect rest = DrawBorder(painter, Shrunk(rect, 1), frame);
    Color pen = lighter ? Lightened(line, 0x24) : line;
    // Each pass takes off one column and one row, which is what ends the loop.
    while (!rest.isEmpty()) {
        rest = DrawBorderSides(painter, rest, pen, sdLeft | sdTop);
        // Compared as whole numbers, so blue weighs most. The pen may pass `frame` by part of a
        // step and then stays: from 0x808080 towards 0xA0A0A0 it goes over 0x8C8C8C and 0x989898
        // to 0xA4A4A4.
        if (ColorToRgb(pen) < ColorToRgb(frame))
            pen = Lightened(pen, lighter ? 0x0E : 0x0C);
    }
}
