#include "controls/lists/image_button.h"

#include "controls/drawing/frames.h"
#include "controls/drawing/nine_slice.h"
#include "controls/drawing/png_functions.h"
#include "controls/input/modal_form.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr QSize USUAL_SIZE(75, 21);

enum Image { Normal, Hot, Pressed, Disabled };

} // namespace

THbImage::THbImage(QWidget* parent)
    : QWidget(parent)
{
    resize(USUAL_SIZE);
    setMouseTracking(true);
}

void THbImage::SetGlyph(const QImage& strip)
{
    glyph_ = strip;
    if (strip.width() > 0)
        numGlyphs_ = strip.width() == strip.height() || strip.width() % MAX_GLYPHS != 0 ? 1 : MAX_GLYPHS;
    Remeasure();
}

void THbImage::SetNumGlyphs(int count)
{
    numGlyphs_ = std::clamp(count, 1, MAX_GLYPHS);
    Remeasure();
}

void THbImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    const QSizePolicy::Policy policy = autoSize ? QSizePolicy::Fixed : QSizePolicy::Preferred;
    setSizePolicy(policy, policy);
    Remeasure();
}

void THbImage::SetDown(bool down)
{
    down = down && groupIndex_ != 0;
    if ((!down_ || allowAllUp_) && SetAndRepaint(this, down_, down) && down)
        TellGroup();
}

void THbImage::SetGroupIndex(int index)
{
    if (std::exchange(groupIndex_, index) != index)
        TellGroup();
}

void THbImage::SetAllowAllUp(bool allow)
{
    if (std::exchange(allowAllUp_, allow) != allow)
        TellGroup();
}

void THbImage::Click()
{
    ClickWithModalResult(this, modalResult_, [this] { emit OnClick(); });
}

QSize THbImage::sizeHint() const
{
    return autoSize_ ? ImageSize() : USUAL_SIZE;
}

bool THbImage::DialogKey(int key)
{
    const bool answers = key == Qt::Key_Escape ? cancel_ : default_;
    if (answers)
        Click();
    return answers;
}

bool THbImage::DialogChar(QChar character)
{
    const bool answers = IsAccelerator(character, caption_);
    if (answers)
        Click();
    return answers;
}

void THbImage::showEvent(QShowEvent*)
{
    JoinDialogKeys(this);
}

void THbImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        FillRect(painter, rect(), color_.value_or(ParentColorOf(this, clBtnFace)));
    if (!glyph_.isNull())
        PaintImage(painter);
    else if (visibleBorder_)
        PaintFrame(painter);

    const int shift = LooksPressed() ? 1 : 0;
    DrawText(painter, rect().translated(shift, shift), Qt::AlignCenter | Qt::TextShowMnemonic, caption_,
             FontColorOf(this));
}

void THbImage::leaveEvent(QEvent*)
{
    SetAndRepaint(this, hot_, false);
}

void THbImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressed_ = hot_ = true;
    update();
}

void THbImage::mouseMoveEvent(QMouseEvent* event)
{
    SetAndRepaint(this, hot_, rect().contains(event->position().toPoint()));
}

void THbImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !std::exchange(pressed_, false))
        return;

    const QPoint at = event->position().toPoint();
    hot_ = rect().contains(at);
    update();
    // For a group, the row just below the button still counts as inside.
    if (groupIndex_ != 0 && rect().adjusted(0, 0, 0, 1).contains(at))
        SetDown(!down_);
    if (hot_)
        Click();
}

int THbImage::ImageIndex() const
{
    const int index = !isEnabled() ? Disabled : LooksPressed() ? Pressed : hot_ ? Hot : Normal;
    return index < numGlyphs_ ? index : Normal;
}

void THbImage::Remeasure()
{
    if (autoSize_)
        resize(ImageSize());
    updateGeometry();
    update();
}

void THbImage::TellGroup()
{
    if (groupIndex_ == 0 || !parentWidget())
        return;
    for (THbImage* other : parentWidget()->findChildren<THbImage*>(Qt::FindDirectChildrenOnly)) {
        if (other == this || other->groupIndex_ != groupIndex_)
            continue;
        if (down_)
            SetAndRepaint(other, other->down_, false);
        other->allowAllUp_ = allowAllUp_;
    }
}

void THbImage::PaintFrame(QPainter& painter) const
{
    const qreal radius = roundCorner_ ? cornerWidth_ / 2.0 : 0;
    painter.setPen(ToQColor(borderColor_));
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), radius, radius);
}

void THbImage::PaintImage(QPainter& painter) const
{
    const QRect source(QPoint(ImageIndex() * ImageSize().width(), 0), ImageSize());
    const int edge = stretch_ && !autoSize_ ? std::max(limitWidth_, 0) : 0;
    DrawNineSlice(painter, rect(), transparent_ ? TransparentPng(glyph_) : glyph_, source, {edge, edge, edge, edge});
}
