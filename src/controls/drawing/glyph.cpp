/*
 * Draws one cell of a button's picture, stretched over a target, with one colour made transparent.
 * SetImage guesses the number of cells from the picture's shape, SetCells overrides that, and Draw
 * picks the cell.
 */
#include "controls/drawing/glyph.h"

#include <QPainter>

#include <algorithm>

void DrawTransparentBitmap(QPainter& painter, const QImage& bitmap, const QRect& target, Color transparent,
                           const QRect& source)
{
    if (target.isEmpty() || source.isEmpty())
        return;
    // Scaling uses Qt's default fast mode, which does not blend pixels, so the transparent colour
    // still matches exactly. ARGB32 has no padding between rows, so the pixels can be walked as
    // one array.
    QImage copy = bitmap.copy(source).scaled(target.size()).convertToFormat(QImage::Format_ARGB32);
    auto* pixels = reinterpret_cast<QRgb*>(copy.bits());
    std::replace(pixels, pixels + qsizetype(copy.width()) * copy.height(), ToQColor(transparent).rgba(),
                 qRgba(0, 0, 0, 0));
    painter.drawImage(target.topLeft(), copy);
}

void Glyph::SetImage(const QImage& image)
{
    image_ = image;
    // 64 by 16 gives 4 cells and 96 by 16 gives 1, as 6 are too many. A width of 20 keeps the
    // former count.
    if (image.height() != 0 && image.width() % image.height() == 0) {
        const int cells = image.width() / image.height();
        cells_ = cells <= MAX_CELLS ? cells : 1;
    }
}

void Glyph::SetCells(int cells)
{
    cells_ = std::clamp(cells, 1, MAX_CELLS);
}

void Glyph::Draw(QPainter& painter, const QRect& target, bool enabled) const
{
    if (image_.isNull())
        return;
    // With a single cell the disabled button shows the same one as the enabled.
    const QRect cell(QPoint(!enabled && cells_ > 1 ? CellSize().width() : 0, 0), CellSize());
    const Color transparent = image_.hasAlphaChannel() ? clNone : FromQColor(image_.pixelColor(0, image_.height() - 1));
    DrawTransparentBitmap(painter, image_, target, transparent, cell);
}
