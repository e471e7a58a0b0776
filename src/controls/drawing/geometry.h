#pragma once

// Rectangles by their exclusive right and bottom edges, which QRect's own accessors do not give.

#include <QRect>

inline QRect RectOfEdges(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

inline int RightEdge(const QRect& rect)
{
    return rect.x() + rect.width();
}

inline int BottomEdge(const QRect& rect)
{
    return rect.y() + rect.height();
}

/// Moved in on every side; a negative amount grows it.
inline QRect Shrunk(const QRect& rect, int pixels)
{
    return rect.adjusted(pixels, pixels, -pixels, -pixels);
}

/// The rectangle of that size in the middle of `rect`.
inline QRect CenterRect(const QRect& rect, const QSize& size)
{
    return {QPoint((rect.x() + RightEdge(rect) - size.width()) / 2, (rect.y() + BottomEdge(rect) - size.height()) / 2),
            size};
}
