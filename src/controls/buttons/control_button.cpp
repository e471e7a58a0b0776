/*
 * Draws a small push button by hand and turns Qt's clicked signal into OnClick. paintEvent chooses
 * by style_ between a glyph and, through DrawArrowButton, an arrow on a filled face. The setters
 * for the look ask for a repaint, so painting only reads state.
 */
#include "controls/buttons/control_button.h"

#include "controls/drawing/arrows.h"
#include "controls/drawing/frames.h"
#include "controls/input/handlers.h"

#include <QPainter>

namespace {

ArrowDirection DirectionOf(TQ7ControlButtonStyle style)
{
    switch (style) {
    case cbsLeft:
        return ArrowDirection::Left;
    case cbsUp:
        return ArrowDirection::Up;
    case cbsRight:
        return ArrowDirection::Right;
    default:
        // cbsDown ends here. cbsNone and cbsDropDown never ask for a direction, because the
        // painting code handles them first.
        return ArrowDirection::Down;
    }
}

} // namespace

TQ7ControlButton::TQ7ControlButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Hover makes Qt repaint when the mouse enters or leaves; without it the frame of a flat
    // button would not follow the mouse.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetInitialDelay(400);
    SetDelay(100);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Letting go stops a repeating button from failing ten times a second.
        if (!Fire(this, &TQ7ControlButton::OnClick))
            setDown(false);
    });
}

void TQ7ControlButton::SetGlyph(const QImage& image)
{
    glyph_.SetImage(image);
    update();
}

void TQ7ControlButton::SetNumGlyphs(int count)
{
    glyph_.SetCells(count);
    update();
}

void TQ7ControlButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (style_ != cbsNone)
        return DrawArrowButton(painter);
    // A pressed glyph moves one pixel right and down.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint();
    glyph_.Draw(painter, CenterRect(Shrunk(rect(), 1), GetGlyphSize()).translated(shift), isEnabled());
}

void TQ7ControlButton::DrawArrowButton(QPainter& painter) const
{
    QRect face = rect();
    if (!flat_)
        face = DrawBorder(painter, face, isDown() ? clBtnShadow : frameColor_);
    else if (isDown() || (underMouse() && isEnabled()))
        face = DrawBorder(painter, face, frameColor_);
    // The border comes first, because DrawBorder returns the area that is left to fill.
    FillRect(painter, face, flat_ ? color_ : clBtnFace);

    if (style_ == cbsDropDown)
        DrawDropDownArrow(painter, face, isEnabled(), isDown());
    else
        DrawArrow(painter, face, isEnabled(), isDown(), DirectionOf(style_));
}
