#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <vector>

/// The whole part of a coordinate, kept within what can be drawn.
int ToPixel(double coordinate);

/// The chart's font, or that of its titles and its quote board.
QFont ChartFont(int points = 9);
QFont CaptionFont(int points, bool bold = false);

/// Draws pixels into one area of a 32-bit image, with the area's corner as the origin. A line stops before its end
/// point, a rectangle before its right and bottom, and a text is placed by its top.
class Canvas {
public:
    /// `touched` receives the parts of the image that are drawn on.
    Canvas(QImage& image, const QRect& area, std::vector<QRect>* touched = nullptr);

    int Width() const { return area_.width(); }
    int Height() const { return area_.height(); }

    void Fill(const QRect& rect, const QColor& color);
    void Frame(const QRect& rect, const QColor& color);
    void HLine(int from, int to, int y, const QColor& color);
    void VLine(int x, int from, int to, const QColor& color);
    void DottedLine(int from, int to, int y); ///< Horizontal, in the grid's colour.
    void Polyline(const QPolygon& points, const QPen& pen);
    void Picture(QPoint corner, const QImage& picture);
    void Invert(const QRect& rect);

    const QFont& Font() const { return painter_.font(); }
    void SetFont(const QFont& font);
    int TextHeight() const { return metrics_.height(); }
    int TextWidth(const QString& text) const { return metrics_.horizontalAdvance(text); }
    void Text(int x, int top, const QString& text, const QColor& color);

    /// Centred on the cell's height and not clipped to it. At the right, a text ends one pixel before the cell.
    void CellText(const QRect& cell, Qt::AlignmentFlag side, const QString& text, const QColor& color);

    /// The same, with a font made smaller until the text fits the cell's width or has `minPoints`.
    void FittedText(const QRect& cell, Qt::AlignmentFlag side, const QString& text, const QColor& color, int minPoints);

private:
    void Touch(const QRect& rect);

    QImage& image_;
    QPainter painter_;
    QRect area_;
    QFontMetrics metrics_;
    std::vector<QRect>* touched_;
};

/// The rectangle up to, and without, `right` and `bottom`.
constexpr QRect Bounds(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}
