/*
 * Paints a panel in one of two ways and then puts the caption on top. The classic way draws nested
 * bevels; a flat or gradient panel gets an optional gradient, border lines and rounded corners
 * instead. The contents margins are worked out from the same fields as the border, whichever way
 * is in use.
 */
#include "controls/panels/panel.h"

#include <QPainter>

TQ7CustomPanel::TQ7CustomPanel(QWidget* parent)
    : QWidget(parent)
{
    resize(TQ7CustomPanel::sizeHint());
    UpdateMargins();
}

void TQ7CustomPanel::SetFlated(bool on)
{
    SetAndRepaint(this, flated_, on);
    // Runs even if the panel was flat already, replacing a colour set in between. Switching off
    // leaves the colour white.
    if (on)
        SetColor(clWhite);
}

void TQ7CustomPanel::UpdateMargins()
{
    const int bevels = ((bevelInner_ != bvNone) + (bevelOuter_ != bvNone)) * bevelWidth_;
    // The default single bevel of width 1 adds 0 + 1 - 1 + 0 = 0 to each side. With no bevel,
    // border or rounding the sum is -1, and the union with empty margins below keeps a side from
    // going under zero.
    const QMargins margins = SideMargins(borderSides_) + (borderWidth_ + bevels - 1 + (roundStyle_ != 0));
    setContentsMargins(margins | QMargins());
}

void TQ7CustomPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FillRect(painter, rect(), GetColor());
    // Being flat outranks the visual style, but `DrawSkin` still paints the gradient if that style
    // is chosen.
    const bool classic = !flated_ && visualStyle_ == vsClassic;
    if (classic)
        DrawBevels(painter);
    else
        DrawSkin(painter);

    const int flags = Qt::TextSingleLine | Qt::AlignVCenter | alignment_.toInt();
    if (classic || isEnabled())
        DrawText(painter, rect(), flags, caption_, FontColorOf(this));
    else
        DrawEmbossedText(painter, rect(), flags, caption_, borderColor_, borderColor_);
}

void TQ7CustomPanel::DrawBevels(QPainter& painter) const
{
    const auto draw = [&](const QRect& rect, TPanelBevel bevel) {
        const bool raised = bevel == bvRaised;
        // A lowered bevel is a raised one with its two colours swapped. `bvNone` passes a width of
        // 0.
        return DrawBevelSides(painter, rect, raised ? clBtnHighlight : clBtnShadow,
                              raised ? clBtnShadow : clBtnHighlight, ALL_SIDES, bevel == bvNone ? 0 : bevelWidth_);
    };
    // Works from the outside in: with a bevel width of 1 and a border width of 3, the inner bevel
    // starts 4 pixels from the edge.
    draw(Shrunk(draw(rect(), bevelOuter_), borderWidth_), bevelInner_);
}

void TQ7CustomPanel::DrawSkin(QPainter& painter) const
{
    const QRect border = Shrunk(rect(), borderWidth_);
    if (visualStyle_ == vsGradient)
        PaintGradient(painter, border, gradientDirection_, gradientColorStart_, gradientColorStop_);
    if (bevelInner_ == bvNone && bevelOuter_ == bvNone)
        return;
    DrawBorderSides(painter, border, borderColor_, borderSides_);
    DrawRoundCorners(painter, border);
}

void TQ7CustomPanel::DrawRoundCorners(QPainter& painter, const QRect& border) const
{
    const auto round = [&](TRoundStyle end, TSides sides, const QPoint& corner, const QPoint& inward) {
        // A corner is rounded only where both of its sides have a line.
        if (!(roundStyle_ & end) || (borderSides_ & sides) != sides)
            return;
        // At the top right corner (x, y), the pixels (x, y), (x - 1, y) and (x, y + 1) take the
        // parent's colour, and (x - 1, y + 1) joins the two lines. This must follow the border
        // lines, which it paints over.
        for (const QPoint& offset : {QPoint(), QPoint(inward.x(), 0), QPoint(0, inward.y())})
            DrawPixel(painter, corner + offset, ParentColorOf(this, GetColor()));
        DrawPixel(painter, corner + inward, borderColor_);
    };
    round(rtTop, sdLeft | sdTop, border.topLeft(), {1, 1});
    round(rtTop, sdRight | sdTop, border.topRight(), {-1, 1});
    round(rtBottom, sdLeft | sdBottom, border.bottomLeft(), {1, -1});
    round(rtBottom, sdRight | sdBottom, border.bottomRight(), {-1, -1});
}
