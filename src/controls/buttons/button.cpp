#include "controls/buttons/button.h"

#include "controls/drawing/colors.h"
#include "controls/drawing/gradient.h"
#include "controls/drawing/png_image_list.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr QSize USUAL_SIZE(80, 25);
constexpr int CAPTION_FLAGS = Qt::TextSingleLine | Qt::TextShowMnemonic;

} // namespace

TQ7CustomButton::TQ7CustomButton(QWidget* parent)
    : QAbstractButton(parent)
    , FrameControlled(this)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(USUAL_SIZE);
    SetFontColor(this, clBtnText);
    connect(this, &QAbstractButton::clicked, this,
            [this] { ClickWithModalResult(this, modalResult_, [this] { emit OnClick(); }); });
}

void TQ7CustomButton::SetCaption(const QString& caption)
{
    setText(caption);
    // The window's key filter serves the accelerator; Qt's own would click a moment later.
    setShortcut({});
}

bool TQ7CustomButton::DialogKey(int key)
{
    const bool mine = key == Qt::Key_Return ? default_ || window()->focusWidget() == this : cancel_;
    if (mine)
        click();
    return mine;
}

bool TQ7CustomButton::DialogChar(QChar character)
{
    const bool mine = IsAccelerator(character, text());
    if (mine)
        click();
    return mine;
}

QSize TQ7CustomButton::sizeHint() const
{
    return (ContentSize() + QSize(20, 6)).expandedTo(USUAL_SIZE);
}

QSize TQ7CustomButton::minimumSizeHint() const
{
    return ContentSize() + QSize(8, 4);
}

QSize TQ7CustomButton::ContentSize() const
{
    return fontMetrics().size(CAPTION_FLAGS, text());
}

QRect TQ7CustomButton::GetCaptionRect() const
{
    return RestingCaptionRect().translated(PressShift());
}

void TQ7CustomButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawFace(painter);
    DrawFrame(painter);
    DrawCaption(painter);
}

void TQ7CustomButton::DrawFace(QPainter& painter) const
{
    if (roundStyle_ && !transparent_)
        FillRect(painter, rect(), ParentColorOf(this, clNone));
    PaintGradient(painter, Shrunk(rect(), 1), gdHorizontalEnd, color_, flatButtonColor_);
}

void TQ7CustomButton::DrawFrame(QPainter& painter) const
{
    const bool hot = isEnabled() && (underMouse() || hasFocus());
    const Color color = frameHotTrack_ && hot ? frameHotColor_ : frameColor_;
    if (!roundStyle_) {
        DrawBorder(painter, rect(), color);
        return;
    }
    DrawBorderSides(painter, rect().adjusted(0, 1, 0, -1), color, sdLeft | sdRight);
    DrawBorderSides(painter, rect().adjusted(1, 0, -1, 0), color, sdTop | sdBottom);
    const QRect inner = Shrunk(rect(), 1);
    for (const QPoint& corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
        DrawPixel(painter, corner, Lightened(color, 20));
}

void TQ7CustomButton::DrawCaption(QPainter& painter) const
{
    const int flags = CAPTION_FLAGS | Qt::AlignVCenter | alignment_.toInt();
    if (isEnabled())
        DrawText(painter, GetCaptionRect(), flags, text(), FontColorOf(this));
    else
        DrawEmbossedText(painter, GetCaptionRect(), flags, text(), frameColor_, clWhite);
}

void TQ7CustomButton::showEvent(QShowEvent*)
{
    JoinDialogKeys(this);
}

void TQ7CustomButton::mousePressEvent(QMouseEvent* event)
{
    if (!ControlEvents::IsLeaveRefused(window()))
        QAbstractButton::mousePressEvent(event);
}

void TQ7CustomButton::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::AltModifier)
        event->ignore();
    else
        QAbstractButton::keyPressEvent(event);
}

void TQ7BitBtn::SetGlyph(const QImage& image)
{
    glyph_.SetImage(image);
    updateGeometry();
    update();
}

void TQ7BitBtn::SetNumGlyphs(int count)
{
    glyph_.SetCells(count);
    updateGeometry();
    update();
}

void TQ7BitBtn::SetImages(TQ7PngImageList* images)
{
    if (images_)
        images_->disconnect(this);
    images_ = images;
    if (images)
        connect(images, &TQ7PngImageList::OnChange, this, qOverload<>(&QWidget::update));
    updateGeometry();
    update();
}

void TQ7BitBtn::SetMargin(int pixels)
{
    if (pixels >= AUTO_MARGIN)
        Place(margin_, pixels);
}

bool TQ7BitBtn::UsesImageList() const
{
    return images_ && imageIndex_ != -1;
}

QSize TQ7BitBtn::GetGlyphSize() const
{
    return UsesImageList() ? images_->Size() : glyph_.CellSize();
}

QSize TQ7BitBtn::ContentSize() const
{
    const QSize caption = TQ7Button::ContentSize();
    const QSize glyph = GetGlyphSize();
    if (glyph.isEmpty())
        return caption;
    const int gaps = margin_ + spacing_;
    return glyph.expandedTo(caption
                            + (IsSideBySide() ? QSize(glyph.width() + gaps, 0) : QSize(0, glyph.height() + gaps)));
}

int TQ7BitBtn::CaptionHeight() const
{
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    return fontMetrics().boundingRect(RestingCaptionRect(), flags, text()).height();
}

/// Where glyph and caption begin when they are centred one above the other.
int TQ7BitBtn::CenteredTop() const
{
    return (height() - CaptionHeight() - GetGlyphSize().height() - spacing_) / 2;
}

QRect TQ7BitBtn::GetCaptionRect() const
{
    const QRect base = TQ7Button::GetCaptionRect();
    const QSize glyph = GetGlyphSize();
    if (glyph.isEmpty())
        return base;
    if (margin_ == AUTO_MARGIN && !IsSideBySide()) {
        const int top = base.top() + CenteredTop() + (layout_ == blGlyphTop ? glyph.height() : 0);
        return {base.left(), top, base.width(), CaptionHeight()};
    }
    constexpr TSide GLYPH_SIDES[] = {sdLeft, sdRight, sdTop, sdBottom};
    const int taken = margin_ + (IsSideBySide() ? glyph.width() : glyph.height()) + spacing_;
    return base - SideMargins(GLYPH_SIDES[layout_], taken);
}

QRect TQ7BitBtn::GetGlyphRect() const
{
    const QRect base = RestingCaptionRect();
    const QSize glyph = GetGlyphSize();
    const bool automatic = margin_ == AUTO_MARGIN;
    const int margin = automatic ? 0 : margin_;
    QPoint at = base.topLeft() + QPoint((base.width() - glyph.width() + 1) / 2, (base.height() - glyph.height()) / 2);
    switch (layout_) {
    case blGlyphLeft:
        at.setX(base.left() + margin);
        break;
    case blGlyphRight:
        at.setX(RightEdge(base) - margin - glyph.width());
        break;
    case blGlyphTop:
        at.setY(automatic ? CenteredTop() : base.top() + margin);
        break;
    case blGlyphBottom:
        at.setY(automatic ? base.top() + CaptionHeight() + CenteredTop() : BottomEdge(base) - margin - glyph.height());
        break;
    }
    return {at + PressShift(), glyph};
}

void TQ7BitBtn::DrawCaption(QPainter& painter) const
{
    TQ7Button::DrawCaption(painter);
    if (UsesImageList())
        DrawImageListGlyph(painter, GetGlyphRect());
    else
        glyph_.Draw(painter, GetGlyphRect(), isEnabled());
}

void TQ7BitBtn::DrawImageListGlyph(QPainter& painter, const QRect& rect) const
{
    if (isEnabled() || disabledIndex_ == -1)
        images_->Draw(painter, imageIndex_, rect.topLeft(), isEnabled());
    else
        images_->Draw(painter, disabledIndex_, rect.topLeft());
}
