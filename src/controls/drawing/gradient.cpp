/*
 * Fills a rectangle with a gradient between two colours along lines, a diagonal or nested boxes.
 * PaintGradient settles the plain cases and the band width, then hands over to one of three
 * painters. Each of them has MakeRamp compute a table of colours and maps positions to entries of
 * it. Strips are filled band by band, while diagonals and boxes are built pixel by pixel as an
 * image.
 */
#include "controls/drawing/gradient.h"

#include "controls/drawing/colors.h"
#include "controls/drawing/frames.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

using Ramp = std::vector<QRgb>;

struct Shades {
    Color start;
    Color stop;
    int band; ///< The least number of positions that share a colour.
};

int BandWidth(int colorSteps, bool box)
{
    // Above 8, `colorSteps` is a number of colours to spread the channel range over: 64 gives a
    // band of 255 / 64 + 1 = 4, or 5 for a box. Up to 8 it is the band width itself, at least 1.
    return colorSteps > 8 ? (box ? 256 : 255) / colorSteps + 1 : std::max(colorSteps, 1);
}

/// The colours of `steps` positions, stepped in 16.16 fixed point: the last one stops a step short of `to`.
Ramp MakeRamp(Color from, Color to, int steps, int band)
{
    const RgbParts first = ColorToRGBParts(from);
    const RgbParts last = ColorToRGBParts(to);
    Ramp ramp;
    int held = band;
    for (int step = 0; step < steps; ++step, ++held) {
        // From 0 to 255 in 4 steps this gives 0, 63, 127 and 191. Dividing before multiplying by
        // `step` keeps the product within an int; the other way round a full channel range would
        // overflow from step 129 on.
        const auto channel = [&](int a, int b) { return (a * 65536 + (b - a) * 65536 / steps * step) >> 16; };
        const QRgb color =
            qRgb(channel(first.red, last.red), channel(first.green, last.green), channel(first.blue, last.blue));
        // The colour changes only after `band` positions and only if it differs. With a band of 4,
        // position 4 is the first that can change; if its colour is still the same, the change
        // comes at the next one that differs.
        const bool newBand = ramp.empty() || (held >= band && color != ramp.back());
        ramp.push_back(newBand ? color : ramp.back());
        held = newBand ? 0 : held;
    }
    return ramp;
}

/// The colours of the rows or columns, from the last one back to the first.
Ramp LinearRamp(int length, bool centered, const Shades& shades)
{
    // Stop comes before start, as the caller reads the ramp backwards.
    if (!centered)
        return MakeRamp(shades.stop, shades.start, length, shades.band);
    // A length of 10 gives 4 entries from start to stop and then 6 back to start. Read backwards,
    // the first 6 positions run towards stop and the last 4 return. For a length of 1 or 2 the
    // shorter part is empty.
    const int firstHalf = length / 2 + 1;
    Ramp ramp = MakeRamp(shades.start, shades.stop, length - firstHalf, shades.band);
    const Ramp rest = MakeRamp(shades.stop, shades.start, firstHalf, shades.band);
    ramp.insert(ramp.end(), rest.begin(), rest.end());
    return ramp;
}

void PaintGradientStrip(QPainter& painter, const QRect& rect, bool rows, bool centered, const Shades& shades)
{
    const int length = rows ? rect.height() : rect.width();
    const Ramp ramp = LinearRamp(length, centered, shades);
    for (auto band = ramp.rbegin(); band != ramp.rend();) {
        // Finds the end of a run of equal colours, so that each run takes a single fillRect.
        const auto next = std::find_if(band, ramp.rend(), [&](QRgb color) { return color != *band; });
        const int offset = static_cast<int>(band - ramp.rbegin());
        const int width = static_cast<int>(next - band);
        painter.fillRect(rows ? QRect(rect.x(), rect.y() + offset, rect.width(), width)
                              : QRect(rect.x() + offset, rect.y(), width, rect.height()),
                         QColor(*band));
        band = next;
    }
}

template <typename ColorAt>
QImage MakeImage(const QSize& size, ColorAt colorAt)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = colorAt(x, y);
    }
    return image;
}

void PaintDiagonalGradient(QPainter& painter, const QRect& rect, bool up, const Shades& shades)
{
    // 64 bits are needed for the product in `colorAt`: at 2000 by 2000 it comes to over 20
    // thousand million.
    const std::int64_t width = rect.width();
    const std::int64_t height = rect.height();
    const int steps = static_cast<int>(std::hypot(width, height)) + 1;
    const Ramp ramp = up ? MakeRamp(shades.start, shades.stop, steps, shades.band)
                         : MakeRamp(shades.stop, shades.start, steps, shades.band);
    const auto colorAt = [&](int x, int y) {
        const std::int64_t across = up ? x : width - 1 - x;
        // The mean of the horizontal and vertical fractions, scaled to the ramp. It is 0 in the
        // bottom left corner for `up`, otherwise in the bottom right. Both distances stop one
        // short of the full size, so the index stays below `steps`: in 30 by 40 the far corner
        // gets 2330 * 51 / 2400 = 49 of 51 entries.
        return ramp[(across * height + (height - 1 - y) * width) * steps / (2 * width * height)];
    };
    painter.drawImage(rect.topLeft(), MakeImage(rect.size(), colorAt));
}

void PaintBoxGradient(QPainter& painter, const QRect& rect, TGradientDirection direction, const Shades& shades)
{
    const bool wide = direction == gdHorizontalBox || direction == gdBigSquareBox;
    const bool tall = direction == gdVerticalBox || direction == gdBigSquareBox;
    // The distance from the edge at which the flat centre begins. A width of 41 gives 20, or 10
    // when `wide` leaves a broader centre.
    const int insetX = (rect.width() - 1) / 2 - (wide ? rect.width() / 4 : 0);
    const int insetY = (rect.height() - 1) / 2 - (tall ? rect.height() / 4 : 0);
    const int lastStep = std::max(insetX, insetY);
    const Ramp ramp = MakeRamp(shades.stop, shades.start, lastStep + 1, shades.band);
    const auto step = [&](int position, int length, int inset) {
        const int fromEdge = std::min(position, length - 1 - position);
        // Stretches the shorter inset so that both axes reach `lastStep` at the edge: with an
        // inset of 10 and a last step of 20, a pixel 4 from the edge gets 6 * 20 / 10 = 12. An
        // inset of 0 returns before the division.
        return fromEdge >= inset ? 0 : (inset - fromEdge) * lastStep / inset;
    };
    const auto colorAt = [&](int x, int y) {
        // The larger step of the two axes wins, which makes the lines of equal colour rectangles.
        // Step 0, the centre, has the stop colour.
        return ramp[std::max(step(x, rect.width(), insetX), step(y, rect.height(), insetY))];
    };
    painter.drawImage(rect.topLeft(), MakeImage(rect.size(), colorAt));
}

} // namespace

void PaintGradient(QPainter& painter, const QRect& rect, TGradientDirection direction, Color start, Color stop,
                   int colorSteps)
{
    // Past this point width and height are at least 1, which the divisions in the painters rely
    // on.
    if (rect.isEmpty() || start == stop)
        return FillRect(painter, rect, start);

    const Shades shades{start, stop, BandWidth(colorSteps, false)};
    switch (direction) {
    case gdDiagonalUp:
    case gdDiagonalDown:
        return PaintDiagonalGradient(painter, rect, direction == gdDiagonalUp, shades);
    // Horizontal means the bands lie flat: the colour changes from row to row.
    case gdHorizontalEnd:
    case gdHorizontalCenter:
        return PaintGradientStrip(painter, rect, true, direction == gdHorizontalCenter, shades);
    case gdVerticalEnd:
    case gdVerticalCenter:
        return PaintGradientStrip(painter, rect, false, direction == gdVerticalCenter, shades);
    default:
        return PaintBoxGradient(painter, rect, direction, {start, stop, BandWidth(colorSteps, true)});
    }
}

void PaintGradientBasic(QPainter& painter, const QRect& rect, TBasicGradientDirection direction, Color start,
                        Color stop, int colorSteps)
{
    const int ordinal = static_cast<int>(direction);
    // The basic directions lack gdHorizontalBox, so ordinals from there on move up by one. This
    // holds only while both enums keep the same order otherwise.
    const auto full = static_cast<TGradientDirection>(ordinal < gdHorizontalBox ? ordinal : ordinal + 1);
    // Negative sizes are turned positive with the top left kept: a width of -20 paints 20 pixels
    // to the right of it.
    PaintGradient(painter, {rect.topLeft(), QSize(std::abs(rect.width()), std::abs(rect.height()))}, full, start, stop,
                  colorSteps);
}
