/*
 * Draws lines, texts and pictures into one area of an image and notes where. The constructor clips
 * the painter to the area and moves its origin to the area's corner. Straight lines end in `Fill`
 * and cell texts in `Text`; `Touch` then turns what was drawn into image coordinates for the
 * caller's list, if there is one. Texts are measured by `metrics_`, so a font has to be changed
 * through `SetFont`.
 */
#include "market/chart/canvas.h"

#include "market/chart/chart_captions.h"
#include "market/chart/draw_color.h"
#include "platform/font.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr double FAR_OUTSIDE = 30000;

/// A glyph may reach this far out of its text's box.
constexpr QMargins OVERHANG(2, 2, 2, 2);

/// The first pixel and the length of a line that leaves out `to`.
std::pair<int, int> Span(int from, int to)
{
    // From 2 to 5 gives pixel 2 and length 3; from 5 to 2 gives pixel 3 and length 3. Equal ends
    // give length 0, which `Fill` skips.
    return from <= to ? std::pair(from, to - from) : std::pair(to + 1, from - to);
}

} // namespace

int ToPixel(double coordinate)
{
    // The clamp comes before the cast, since converting a double that an int cannot hold is
    // undefined. NaN would pass through the clamp.
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::clamp(coordinate, -FAR_OUTSIDE, FAR_OUTSIDE));
}

QFont ChartFont(int points)
{
    return MakeFont("Tahoma", points);
}

QFont CaptionFont(int points, bool bold)
{
    return MakeFont(MarketCaptions().TextFont, points, {.bold = bold});
}

Canvas::Canvas(QImage& image, const QRect& area, std::vector<QRect>* touched)
    : image_(image)
    , painter_(&image)
    , area_(area)
    , metrics_(painter_.fontMetrics())
    , touched_(touched)
{
    // The clip is set before the origin moves; afterwards the area's corner would count twice.
    painter_.setClipRect(area);
    painter_.translate(area.topLeft());
    SetFont(ChartFont());
}

void Canvas::Touch(const QRect& rect)
{
    if (touched_)
        touched_->push_back(rect.translated(area_.topLeft()) & area_);
}

void Canvas::Fill(const QRect& rect, const QColor& color)
{
    if (rect.isEmpty())
        return;
    painter_.fillRect(rect, color);
    Touch(rect);
}

void Canvas::Frame(const QRect& rect, const QColor& color)
{
    if (rect.isEmpty())
        return;
    for (const int y : {rect.top(), rect.bottom()})
        Fill({rect.left(), y, rect.width(), 1}, color);
    for (const int x : {rect.left(), rect.right()})
        Fill({x, rect.top(), 1, rect.height()}, color);
}

void Canvas::HLine(int from, int to, int y, const QColor& color)
{
    const auto [x, length] = Span(from, to);
    Fill({x, y, length, 1}, color);
}

void Canvas::VLine(int x, int from, int to, const QColor& color)
{
    const auto [y, length] = Span(from, to);
    Fill({x, y, 1, length}, color);
}

void Canvas::DottedLine(int from, int to, int y)
{
    QPolygon dots;
    // From 0 to 10 the dots fall on 1, 3, 5 and 7.
    for (int x = from + 1; x <= to - 2; x += 2)
        dots.append({x, y});
    painter_.setPen(DrawColor.DotColor);
    painter_.drawPoints(dots);
    Touch(Bounds(from, y, to, y + 1));
}

void Canvas::Polyline(const QPolygon& points, const QPen& pen)
{
    painter_.setPen(pen);
    painter_.drawPolyline(points);
    Touch(points.boundingRect() + OVERHANG * pen.width());
}

void Canvas::Picture(QPoint corner, const QImage& picture)
{
    painter_.drawImage(corner, picture);
    Touch({corner, picture.size()});
}

// A raster operation would hand the thousand pixels of a line to Qt's thread pool, and wait for it.
void Canvas::Invert(const QRect& rect)
{
    // Writing to the image's memory bypasses the painter's origin and clip, so both are applied
    // here.
    const QRect pixels = rect.translated(area_.topLeft()) & area_ & image_.rect();
    if (rect.isEmpty() || pixels.isEmpty())
        return;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        // Alpha stays as it is, and inverting the same pixels again restores them.
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image_.scanLine(y)) + pixels.left(), pixels.width()))
            pixel ^= RGB_MASK;
    }
    Touch(rect);
}

void Canvas::SetFont(const QFont& font)
{
    painter_.setFont(font);
    metrics_ = painter_.fontMetrics();
}

void Canvas::Text(int x, int top, const QString& text, const QColor& color)
{
    painter_.setPen(color);
    painter_.drawText(x, top + metrics_.ascent(), text);
    if (touched_)
        Touch(QRect(x, top, TextWidth(text), TextHeight()) + OVERHANG);
}

void Canvas::CellText(const QRect& cell, Qt::AlignmentFlag side, const QString& text, const QColor& color)
{
    const int spare = side == Qt::AlignLeft ? 0 : cell.width() - TextWidth(text);
    // In a cell of 50, a text of 30 is indented by 19 at the right and by 10 in the centre.
    const int indent = side == Qt::AlignRight ? spare - 1 : spare / 2;
    Text(cell.left() + indent, cell.top() + ToPixel(std::ceil((cell.height() - TextHeight()) / 2.0)), text, color);
}

void Canvas::FittedText(const QRect& cell, Qt::AlignmentFlag side, const QString& text, const QColor& color,
                        int minPoints)
{
    if (TextWidth(text) <= cell.width())
        return CellText(cell, side, text, color);
    const QFont usual = Font();
    const int minPixels = ChartFont(minPoints).pixelSize();
    // Each step goes through `SetFont`, because `TextWidth` measures with the current font. At the
    // minimum the loop ends even if the text is still too wide.
    for (QFont smaller = usual; TextWidth(text) > cell.width() && smaller.pixelSize() > minPixels;) {
        smaller.setPixelSize(smaller.pixelSize() - 1);
        SetFont(smaller);
    }
    CellText(cell, side, text, color);
    SetFont(usual);
}
