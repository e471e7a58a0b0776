/*
 * Paints one row made of a caption cell, a dividing line and a value cell, with a frame around the
 * whole. The contents margins are kept equal to everything outside the value's cell, so drawing
 * the value starts from `contentsRect()`. For that reason the setters of the caption width and the
 * frame sides, on which the margins depend, must recompute them.
 */
#include "controls/panels/label_grid.h"

#include <QPainter>

namespace {

constexpr int PADDING = 2;

/// Inside the padding, and the margin on the side to which the text is aligned.
QRect TextArea(const QRect& cell, Qt::Alignment alignment, int margin)
{
    // A cell 100 pixels wide with a margin of 10 and left alignment has its text start 12 pixels
    // in and end 2 before the right edge. Centred text gets no margin, only the padding.
    return Shrunk(cell, PADDING)
        .adjusted(alignment & Qt::AlignLeft ? margin : 0, 0, alignment & Qt::AlignRight ? -margin : 0, 0);
}

} // namespace

TQ7LabelGrid::TQ7LabelGrid(QWidget* parent)
    : QWidget(parent)
    , FrameControlled(this)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The qualified call makes it plain that no override in a derived class can be reached from a
    // constructor.
    resize(TQ7LabelGrid::sizeHint());
    SetFontColor(this, clWindowText);
    UpdateMargins();
}

void TQ7LabelGrid::SetCaptionWidth(int pixels)
{
    if (SetAndRepaint(this, captionWidth_, pixels))
        UpdateMargins();
}

void TQ7LabelGrid::SetFrameSides(TSides sides)
{
    if (SetAndRepaint(this, frameSides_, sides))
        UpdateMargins();
}

/// The contents are the value's cell.
void TQ7LabelGrid::UpdateMargins()
{
    setContentsMargins(SideMargins(frameSides_) + SideMargins(sdLeft, captionWidth_ + 1));
}

void TQ7LabelGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FillRect(painter, rect(), isEnabled() ? color_ : disabledColor_);
    // The caption is drawn before `DrawValue`, which changes the painter's font. The frame comes
    // last, so that no fill covers it.
    if (captionWidth_ != 0)
        DrawCaptionCell(painter);
    FillRect(painter, {captionWidth_ + 1, 0, 1, height()}, frameColor_);
    DrawValue(painter);
    DrawThickSides(painter, rect(), frameColor_, frameSides_, 1);
}

void TQ7LabelGrid::DrawCaptionCell(QPainter& painter) const
{
    // The cell covers x 0 to `captionWidth_`, so with a width of 100 the divider stands at 101.
    // The right side is left out of the margins because the divider, not the frame, bounds the
    // cell there.
    const QRect cell = QRect(0, 0, captionWidth_ + 1, height()) - SideMargins(frameSides_ & ~sdRight);
    FillRect(painter, cell, focusColor_);
    DrawText(painter, TextArea(cell.adjusted(0, 0, -1, 0), captionAlignment_, captionMargin_),
             Qt::TextSingleLine | Qt::AlignVCenter | captionAlignment_.toInt(), caption_, FontColorOf(this));
}

void TQ7LabelGrid::DrawValue(QPainter& painter) const
{
    constexpr Qt::AlignmentFlag VERTICAL[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    const int flags = Qt::TextExpandTabs | (wordWrap_ ? Qt::TextWordWrap : 0) | valueAlignment_.toInt();
    QRect area = TextArea(contentsRect(), valueAlignment_, valueMargin_);
    // Centred and bottom layouts use the full height of the row, without frame or padding, and
    // keep only the horizontal limits.
    if (valueLayout_ != tlTop)
        area = {area.left(), 0, area.width(), height()};
    painter.setFont(GetValueFont());
    DrawText(painter, area, flags | VERTICAL[valueLayout_], value_, valueFontColor_);
}
