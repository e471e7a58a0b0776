/*
 * Splits colours into channels and into hue, saturation and luminance in whole numbers, and
 * compares or brightens them on that basis. Red sits in the lowest byte and blue in the highest of
 * the three.
 */
#include "controls/drawing/colors.h"

#include "platform/currency.h"

#include <algorithm>

namespace {

constexpr int HSL_SCALE = 240;
constexpr int CHANNEL_MAX = 255;

} // namespace

RgbParts ColorToRGBParts(Color color)
{
    const int rgb = static_cast<int>(ColorToRgb(color));
    return {rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16};
}

HslParts ColorToHSL(Color color)
{
    const auto [red, green, blue] = ColorToRGBParts(color);
    const auto [low, high] = std::minmax({red, green, blue});
    const int sum = high + low;
    const int spread = high - low;
    const int luminance = DivideHalfEven(sum * HSL_SCALE, 2 * CHANNEL_MAX);
    // Greys leave here, as `circle` would be 0. Black and white are among them, so the divisor of
    // the saturation is not 0 either.
    if (spread == 0)
        return {0, 0, luminance};

    const int circle = 6 * spread;
    // The angle counts in units of a sixth of the circle divided by `spread`. It can be negative,
    // hence the added `circle` below: red 255, green 0, blue 51 gives -51, then 1479 of 1530,
    // which is hue 232.
    const int angle = red == high ? green - blue : green == high ? blue - red + 2 * spread : red - green + 4 * spread;
    return {DivideHalfEven((angle + circle) % circle * HSL_SCALE, circle),
            DivideHalfEven(spread * HSL_SCALE, std::min(sum, 2 * CHANNEL_MAX - sum)), luminance};
}

bool ColorsAlike(Color first, Color second)
{
    const HslParts a = ColorToHSL(first);
    const HslParts b = ColorToHSL(second);
    return std::abs(a.hue - b.hue) < 20 && std::abs(a.luminance - b.luminance) < 60;
}

Color Lightened(Color color, int amount)
{
    const auto [red, green, blue] = ColorToRGBParts(color);
    const auto raised = [=](int channel) { return std::min(channel + amount, CHANNEL_MAX); };
    // Only the upper end is limited, so `amount` must not take a channel below 0.
    return raised(blue) << 16 | raised(green) << 8 | raised(red);
}
