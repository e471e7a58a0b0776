/*
 * Fills itself with a colour, stretches a picture over it and lets onPaint draw on top, while the
 * frame's width and sides become contents margins.
 */
#include "controls/panels/container.h"

#include "controls/input/handlers.h"

#include <QPainter>

TQ7Container::TQ7Container(QWidget* parent)
    : QWidget(parent)
{
    // No layout exists yet, so this gives 250 by 150.
    resize(TQ7Container::sizeHint());
    setContentsMargins(SideMargins(frameSides_, frameWidth_));
}

void TQ7Container::SetFrameWidth(int pixels)
{
    frameWidth_ = pixels;
    setContentsMargins(SideMargins(frameSides_, frameWidth_));
}

void TQ7Container::SetFrameSides(TSides sides)
{
    frameSides_ = sides;
    setContentsMargins(SideMargins(frameSides_, frameWidth_));
}

void TQ7Container::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FillRect(painter, rect(), GetColor());
    painter.drawImage(rect(), picture_);
    if (onPaint)
        RunHandler([&] { onPaint(painter); });
}
