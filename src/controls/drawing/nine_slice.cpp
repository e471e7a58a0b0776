/*
 * Draws a picture in nine pieces so that its frame is not distorted when it is stretched. Source
 * and target are cut with the same margins, and pieces of equal index are then drawn onto each
 * other, row by row.
 */
#include "controls/drawing/nine_slice.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

using Slices = std::array<QRect, 9>;

// The cuts are exclusive edges: x = 10, width 20 and side margins 3 and 4 give 10, 13, 26 and 30,
// so columns of 3, 13 and 4.
Slices Slice(const QRect& rect, const QMargins& margins)
{
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    const int xs[] = {rect.x(), rect.x() + margins.left(), right - margins.right(), right};
    const int ys[] = {rect.y(), rect.y() + margins.top(), bottom - margins.bottom(), bottom};
    Slices slices;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            slices[row * 3 + column] = {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    }
    return slices;
}

} // namespace

void DrawNineSlice(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source, QMargins margins)
{
    // The source must keep at least one pixel between its margins to stretch over the middle. The
    // target may have none, and its empty middle is skipped below.
    if (margins.left() + margins.right() > std::min(target.width(), source.width() - 1))
        margins = {0, margins.top(), 0, margins.bottom()};
    if (margins.top() + margins.bottom() > std::min(target.height(), source.height() - 1))
        margins = {margins.left(), 0, margins.right(), 0};

    const Slices from = Slice(source, margins);
    const Slices to = Slice(target, margins);
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (!from[i].isEmpty() && !to[i].isEmpty())
            painter.drawImage(to[i], picture, from[i]);
    }
}
