#pragma once

#include "platform/color.h"

#include <QRect>

class QPainter;

/// Numbered as skins number them. The names tell how the bands lie: `gdHorizontalEnd` runs from the top down.
enum TGradientDirection {
    gdDiagonalUp,
    gdDiagonalDown,
    gdHorizontalEnd,
    gdHorizontalCenter,
    gdHorizontalBox,
    gdVerticalEnd,
    gdVerticalCenter,
    gdVerticalBox,
    gdSquareBox,
    gdBigSquareBox,
};

/// Numbered as grid templates number them.
enum class TBasicGradientDirection {
    gdDiagonalUp,
    gdDiagonalDown,
    gdHorizontalEnd,
    gdHorizontalCenter,
    gdVerticalEnd,
    gdVerticalCenter,
};

/// `colorSteps` is the least width of a band when it is 1 to 8, and the number of shades when it is more.
void PaintGradient(QPainter& painter, const QRect& rect, TGradientDirection direction, Color start, Color stop,
                   int colorSteps = 1);

/// Also takes a rectangle of negative width or height.
void PaintGradientBasic(QPainter& painter, const QRect& rect, TBasicGradientDirection direction, Color start,
                        Color stop, int colorSteps = 1);
