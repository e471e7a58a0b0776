/*
 * Paints a horizontal bar that shortens as progress nears the maximum.
 */
#include "screens/trading/orders/volume_gauge.h"

#include <QPainter>

namespace {

constexpr int BAR_HEIGHT = 8;

} // namespace

void VolumeGauge::SetProgress(std::int64_t progress, std::int64_t maximum)
{
    progress_ = progress;
    maximum_ = maximum;
    update();
}

void VolumeGauge::paintEvent(QPaintEvent*)
{
    // Nothing is drawn without a positive maximum, which also avoids dividing by zero.
    if (maximum_ <= 0)
        return;
    // Progress 30 of 120 in a width of 200 gives 1 - 0.25, so 150 pixels.
    const int length = qRound(width() * std::clamp(1 - double(progress_) / double(maximum_), 0.0, 1.0));
    QPainter(this).fillRect(0, (height() - BAR_HEIGHT) / 2, length, BAR_HEIGHT, ToQColor(color_));
}
