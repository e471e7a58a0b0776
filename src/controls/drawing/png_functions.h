#pragma once

// Pixel routines for pictures with alpha. Every result is a non-premultiplied 32-bit image.

#include "platform/color.h"

#include <QImage>

class QIcon;
class QPainter;

/// How a picture is drawn when it is disabled.
struct TPngOptions {
    bool blendOnDisabled = false;
    bool grayscaleOnDisabled = false;

    bool operator==(const TPngOptions&) const = default;
};

/// Scales the opacity: 255 keeps it and 127 halves it.
QImage BlendPng(const QImage& picture, int amount);

/// Mixes grey into the colours: 255 gives pure grey.
QImage GrayPng(const QImage& picture, int amount);

QImage DisabledPng(const QImage& picture, TPngOptions options);
void PaintPng(QPainter& painter, const QImage& picture, const QRect& rect, TPngOptions options = {});

/// A picture without alpha is opaque.
QImage GraphicToPng(const QImage& picture);
QImage GraphicToPng(const QIcon& icon, QSize size);

/// The alpha of each pixel is the red of the mask there, so white is opaque.
QImage PngFromMask(const QImage& bitmap, const QImage& mask);

/// The pixels of exactly that colour are transparent, all others opaque.
QImage PngFromMaskColor(const QImage& bitmap, Color maskColor);

/// For a bitmap without alpha, the colour of its bottom left pixel is transparent. Other pictures keep their own alpha.
QImage TransparentPng(const QImage& bitmap);
