/*
 * Paints small triangles as four stacked lines, each a filled rectangle. The public functions
 * choose the tip, the colour and the shift of a pressed arrow, and FillTriangle does the painting
 * from there.
 */
#include "controls/drawing/arrows.h"

#include "controls/drawing/frames.h"

namespace {

constexpr int ARROW_LINES = 4;

Color ArrowColor(bool enabled)
{
    return enabled ? clBlack : clBtnShadow;
}

/// Line by line from the tip, since filled polygons of this size come out lopsided.
void FillTriangle(QPainter& painter, const QPoint& tip, const QPoint& towardBase, Color color)
{
    // The unit step at right angles to `towardBase`. Line n reaches n pixels to both sides of its
    // middle, so the lines are 1, 3, 5 and 7 pixels long.
    const QPoint across(std::abs(towardBase.y()), std::abs(towardBase.x()));
    for (int line = 0; line < ARROW_LINES; ++line) {
        const QPoint middle = tip + towardBase * line;
        FillRect(painter, QRect(middle - across * line, middle + across * line), color);
    }
}

QPoint Middle(const QRect& rect)
{
    // For even sizes x rounds up and y rounds down: 16 by 16 gives 8 and 7.
    return {rect.x() + rect.width() / 2, rect.y() + (rect.height() - 1) / 2};
}

} // namespace

void FillArrow(QPainter& painter, const QRect& rect, ArrowDirection direction, Color color)
{
    struct Shape {
        QPoint tip;
        QPoint towardBase;
    };
    // Indexed by the value of ArrowDirection, so the order must stay Up, Down, Left, Right.
    static constexpr Shape SHAPES[] = {{{0, -2}, {0, 1}}, {{0, 2}, {0, -1}}, {{-2, 0}, {1, 0}}, {{1, 0}, {-1, 0}}};
    const Shape& shape = SHAPES[static_cast<int>(direction)];
    if (!rect.isEmpty())
        FillTriangle(painter, Middle(rect) + shape.tip, shape.towardBase, color);
}

void DrawArrow(QPainter& painter, const QRect& rect, bool enabled, bool pressed, ArrowDirection direction)
{
    FillArrow(painter, enabled && pressed ? rect.translated(1, 1) : rect, direction, ArrowColor(enabled));
}

void DrawDropDownArrow(QPainter& painter, const QRect& rect, bool enabled, bool pressed)
{
    if (!rect.isEmpty())
        FillTriangle(painter, Middle(rect) + (pressed ? QPoint(1, 2) : QPoint(0, 1)), {0, -1}, ArrowColor(enabled));
}
