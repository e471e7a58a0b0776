#pragma once

#include <QImage>
#include <QMargins>

class QPainter;

/// Stretches the `source` piece of a picture over `target`: the corners keep their size and the edges their thickness.
/// Margins that do not fit count as 0 in their direction.
void DrawNineSlice(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source,
                   QMargins margins);
