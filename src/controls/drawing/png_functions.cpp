/*
 * Converts pictures to 32-bit ARGB and changes their opacity or colours pixel by pixel. The
 * effects and masks run through `MapPixels`, which hands each pixel and its position to a small
 * function and writes back the answer. `DisabledPng` chains the effects that the options ask for,
 * and `PaintPng` draws its result scaled to a rectangle.
 */
#include "controls/drawing/png_functions.h"

#include "platform/currency.h"

#include <QIcon>
#include <QPainter>

namespace {

constexpr int OPAQUE = 255;
constexpr int HALF_OPAQUE = 127;
constexpr int PURE_GRAY = 255;

template <typename Change>
QImage MapPixels(const QImage& picture, Change change)
{
    // The conversion makes the cast to `QRgb` below valid. The work is done on a copy, so the
    // caller's picture stays as it is; a null picture has no rows and comes back null.
    QImage result = GraphicToPng(picture);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = change(line[x], QPoint(x, y));
    }
    return result;
}

QRgb WithAlpha(QRgb pixel, int alpha)
{
    return qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), alpha);
}

/// `weight` 256ths of a channel.
int Share(int channel, int weight)
{
    return DivideHalfEven(channel * weight, 256);
}

} // namespace

QImage BlendPng(const QImage& picture, int amount)
{
    // Has to be read from the original picture, because the converted one is 32 bits deep with an
    // alpha channel. Flat pictures get `amount` itself as their alpha.
    const bool flat = !picture.hasAlphaChannel() && picture.depth() <= 8;
    return MapPixels(picture, [=](QRgb pixel, QPoint) {
        // The added 1 makes 255 a full 256/256. With 127, an alpha of 200 becomes 200 * 128 / 256
        // = 100.
        return WithAlpha(pixel, flat ? amount : Share(qAlpha(pixel), amount + 1));
    });
}

QImage GrayPng(const QImage& picture, int amount)
{
    return MapPixels(picture, [=](QRgb pixel, QPoint) {
        // The weights add up to 100: a pixel of red 200 and no green or blue gives a grey of 60.
        const int gray = DivideHalfEven(30 * qRed(pixel) + 59 * qGreen(pixel) + 11 * qBlue(pixel), 100);
        // The two weights always add up to 256. At 255 the channel's own weight is 0.
        const auto mix = [=](int channel) { return Share(channel, PURE_GRAY - amount) + Share(gray, amount + 1); };
        return qRgba(mix(qRed(pixel)), mix(qGreen(pixel)), mix(qBlue(pixel)), qAlpha(pixel));
    });
}

QImage DisabledPng(const QImage& picture, TPngOptions options)
{
    // Blending comes first because `BlendPng` looks at the depth of the picture, which `GrayPng`
    // would have raised to 32 bits.
    const QImage blended = options.blendOnDisabled ? BlendPng(picture, HALF_OPAQUE) : picture;
    return options.grayscaleOnDisabled ? GrayPng(blended, PURE_GRAY) : blended;
}

void PaintPng(QPainter& painter, const QImage& picture, const QRect& rect, TPngOptions options)
{
    painter.drawImage(rect, DisabledPng(picture, options));
}

QImage GraphicToPng(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_ARGB32);
}

QImage GraphicToPng(const QIcon& icon, QSize size)
{
    return GraphicToPng(icon.pixmap(size).toImage());
}

QImage PngFromMask(const QImage& bitmap, const QImage& mask)
{
    return MapPixels(bitmap, [&](QRgb pixel, QPoint at) {
        // Pixels that lie outside a smaller mask stay opaque. The bitmap's own alpha is replaced.
        return WithAlpha(pixel, mask.valid(at) ? qRed(mask.pixel(at)) : OPAQUE);
    });
}

QImage PngFromMaskColor(const QImage& bitmap, Color maskColor)
{
    const QRgb transparent = ToQColor(maskColor).rgba();
    return MapPixels(bitmap, [=](QRgb pixel, QPoint) {
        // The comparison ignores the alpha that the pixel had.
        return WithAlpha(pixel, WithAlpha(pixel, OPAQUE) == transparent ? 0 : OPAQUE);
    });
}

QImage TransparentPng(const QImage& bitmap)
{
    // A null picture must leave here, as it has no bottom left pixel to read.
    if (bitmap.isNull() || bitmap.hasAlphaChannel())
        return GraphicToPng(bitmap);
    return PngFromMaskColor(bitmap, FromQColor(bitmap.pixelColor(0, bitmap.height() - 1)));
}
