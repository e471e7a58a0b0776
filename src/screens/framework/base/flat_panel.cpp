#include "screens/framework/base/flat_panel.h"

#include "controls/drawing/widget_look.h"

#include <QPainter>

namespace {

constexpr QSize CAPTION_PADDING(12, 8);

} // namespace

void FlatPanel::SetCaption(const QString& caption)
{
    if (SetAndRepaint(this, caption_, caption))
        updateGeometry();
}

void FlatPanel::SetAlignment(Qt::Alignment alignment)
{
    SetAndRepaint(this, alignment_, alignment);
}

void FlatPanel::SetColor(Color color)
{
    SetAndRepaint(this, color_, color);
}

void FlatPanel::SetBorder(PanelBorder border, TSides sides)
{
    border_ = border;
    sides_ = sides;
    setContentsMargins(SideMargins(sides, border == PanelBorder::Groove ? 2 : border == PanelBorder::Flat ? 1 : 0));
    update();
}

void FlatPanel::SetFlatColor(Color color)
{
    SetAndRepaint(this, flatColor_, color);
}

QSize FlatPanel::sizeHint() const
{
    return layout() || caption_.isEmpty() ? QWidget::sizeHint() : fontMetrics().size(0, caption_) + CAPTION_PADDING;
}

void FlatPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FillRect(painter, rect(), color_);
    if (border_ == PanelBorder::Flat) {
        DrawBorderSides(painter, rect(), flatColor_, sides_);
    } else if (border_ == PanelBorder::Groove) {
        const QRect inner = DrawSides(painter, rect(), clSilver, clBtnHighlight, sides_);
        DrawSides(painter, inner, clBtnHighlight, clSilver, sides_);
    }
    DrawText(painter, contentsRect(), static_cast<int>(alignment_ | Qt::AlignVCenter), caption_, FontColorOf(this));
}
