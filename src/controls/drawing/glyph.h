#pragma once

#include "platform/color.h"

#include <QImage>

class QPainter;

/// Stretches a part of `bitmap` over `target`, leaving out the pixels of the transparent colour.
void DrawTransparentBitmap(QPainter& painter, const QImage& bitmap, const QRect& target, Color transparent,
                           const QRect& source);

/// A button's picture: up to four cells side by side, the first for the enabled button and the second for the disabled.
/// A picture without alpha is transparent where it has the colour of its bottom left pixel.
class Glyph {
public:
    static constexpr int MAX_CELLS = 4;

    const QImage& Image() const { return image_; }

    /// A width that is a multiple of the height also sets the number of cells.
    void SetImage(const QImage& image);

    int Cells() const { return cells_; }
    void SetCells(int cells);

    QSize CellSize() const { return {image_.width() / cells_, image_.height()}; }
    void Draw(QPainter& painter, const QRect& target, bool enabled) const;

private:
    QImage image_;
    int cells_ = 1;
};
