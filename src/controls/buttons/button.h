#pragma once

#include "controls/drawing/glyph.h"
#include "controls/drawing/widget_look.h"
#include "controls/input/control_events.h"
#include "controls/input/dialog_keys.h"
#include "controls/input/modal_form.h"
#include "controls/theme/frame_controller.h"

#include <QAbstractButton>

class TQ7PngImageList;

/// A push button with a gradient face, from `Color` at the top to `FlatButtonColor` at the bottom.
class TQ7CustomButton : public QAbstractButton, public FrameControlled, public DialogKeyTarget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(uint Color READ GetColor WRITE SetColor)
    Q_PROPERTY(uint FlatButtonColor READ GetFlatButtonColor WRITE SetFlatButtonColor)
    Q_PROPERTY(uint FrameColor READ GetFrameColor WRITE SetFrameColor)
    Q_PROPERTY(uint FrameHotColor READ GetFrameHotColor WRITE SetFrameHotColor)
    Q_PROPERTY(bool FrameHotTrack READ GetFrameHotTrack WRITE SetFrameHotTrack)

public:
    explicit TQ7CustomButton(QWidget* parent = nullptr);

    QString GetCaption() const { return text(); }
    void SetCaption(const QString& caption); ///< "&" marks the accelerator.
    void SetAlignment(Qt::Alignment alignment) { SetAndRepaint(this, alignment_, alignment); }

    /// Enter clicks it while no other button has the focus.
    void SetDefault(bool on) { default_ = on; }
    bool GetDefault() const { return default_; }

    /// Escape clicks it.
    void SetCancel(bool on) { cancel_ = on; }
    bool GetCancel() const { return cancel_; }

    /// What a click gives to the `ModalForm` that the button is on.
    void SetModalResult(int result) { modalResult_ = result; }
    int GetModalResult() const { return modalResult_; }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { SetAndRepaint(this, color_, color); }
    Color GetFlatButtonColor() const { return flatButtonColor_; }
    void SetFlatButtonColor(Color color) { SetAndRepaint(this, flatButtonColor_, color); }
    Color GetFrameColor() const { return frameColor_; }
    void SetFrameColor(Color color) { SetAndRepaint(this, frameColor_, color); }
    Color GetFrameHotColor() const { return frameHotColor_; }
    void SetFrameHotColor(Color color) { SetAndRepaint(this, frameHotColor_, color); }
    bool GetFrameHotTrack() const { return frameHotTrack_; }
    void SetFrameHotTrack(bool on) { SetAndRepaint(this, frameHotTrack_, on); }
    bool GetRoundStyle() const { return roundStyle_; }
    void SetRoundStyle(bool on) { SetAndRepaint(this, roundStyle_, on); }
    void SetTransparent(bool on) { SetAndRepaint(this, transparent_, on); }

    bool DialogKey(int key) override;
    bool DialogChar(QChar character) override;
    bool IsPushButton() const override { return true; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void OnClick();

protected:
    /// The room that the caption needs.
    virtual QSize ContentSize() const;
    virtual QRect GetCaptionRect() const;
    virtual void DrawCaption(QPainter& painter) const;

    QRect RestingCaptionRect() const { return rect().adjusted(1, 2, -1, -1); }
    QPoint PressShift() const { return isDown() ? QPoint(1, 1) : QPoint(); }

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DrawFace(QPainter& painter) const;
    void DrawFrame(QPainter& painter) const;

    Qt::Alignment alignment_ = Qt::AlignHCenter;
    Color color_ = clWhite;
    Color flatButtonColor_ = clSilver;
    Color frameColor_ = clGray;
    Color frameHotColor_ = clGray;
    int modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
    bool frameHotTrack_ = false;
    bool roundStyle_ = true;
    bool transparent_ = false;
};

class TQ7Button : public TQ7CustomButton {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "None")

public:
    using TQ7CustomButton::TQ7CustomButton;
};

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

/// A push button with an optional picture: an image of a list, or else its own glyph.
class TQ7BitBtn : public TQ7Button {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "Words")

public:
    static constexpr int AUTO_MARGIN = -1;

    using TQ7Button::TQ7Button;

    void SetGlyph(const QImage& image);
    int GetNumGlyphs() const { return glyph_.Cells(); }
    void SetNumGlyphs(int count);

    void SetImages(TQ7PngImageList* images);
    void SetImageIndex(int index) { Place(imageIndex_, index); }
    void SetDisabledIndex(int index) { SetAndRepaint(this, disabledIndex_, index); }

    void SetLayout(TButtonLayout layout) { Place(layout_, layout); }
    void SetSpacing(int pixels) { Place(spacing_, pixels); }
    void SetMargin(int pixels); ///< From the edge to the glyph, or `AUTO_MARGIN`.

    QSize GetGlyphSize() const;
    QRect GetGlyphRect() const;

protected:
    QSize ContentSize() const override;
    QRect GetCaptionRect() const override;
    void DrawCaption(QPainter& painter) const override;

private:
    template <typename T>
    void Place(T& field, T value)
    {
        if (SetAndRepaint(this, field, value))
            updateGeometry();
    }

    bool UsesImageList() const;
    bool IsSideBySide() const { return layout_ == blGlyphLeft || layout_ == blGlyphRight; }
    int CaptionHeight() const;
    int CenteredTop() const;
    void DrawImageListGlyph(QPainter& painter, const QRect& rect) const;

    Glyph glyph_;
    QPointer<TQ7PngImageList> images_;
    int imageIndex_ = -1;
    int disabledIndex_ = -1;
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = 2;
    int spacing_ = 4;
};
