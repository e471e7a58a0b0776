#pragma once

#include "platform/color.h"

struct RgbParts {
    int red = 0;
    int green = 0;
    int blue = 0;
};

/// Each on the scale 0 to 240.
struct HslParts {
    int hue = 0;
    int saturation = 0;
    int luminance = 0;

    bool operator==(const HslParts&) const = default;
};

RgbParts ColorToRGBParts(Color color);
HslParts ColorToHSL(Color color);

/// Close in hue and luminance, whatever the saturation.
bool ColorsAlike(Color first, Color second);

/// With `amount` added to each channel, up to 255.
Color Lightened(Color color, int amount);
