/*
 * Declares a panel whose setters fall into two groups. Those that only alter the picture use
 * `SetAndRepaint`, while those that alter the thickness or sides of the border go through
 * `Reshape`, which also renews the contents margins. A new field that `UpdateMargins` reads
 * belongs in the second group, or a layout inside the panel would keep its old place.
 */
#pragma once

#include "controls/drawing/frames.h"
#include "controls/drawing/gradient.h"
#include "controls/drawing/widget_look.h"

#include <optional>

// Consulted only while the panel is not flat, except that the gradient is painted on flat panels
// too.
enum TVisualStyle { vsClassic, vsGradient };
enum TPanelBevel { bvNone, bvLowered, bvRaised };
// Bits that can be combined: `rtTop | rtBottom` is 3 and rounds all four corners, provided that
// their sides are drawn.
enum TRoundStyle : unsigned { rtTop = 1, rtBottom = 2 };
using TRoundStyles = unsigned;

/// A panel with a caption: bevelled, flat or with a gradient. Its contents margins keep a layout inside its border.
class TQ7CustomPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(uint Color READ GetColor WRITE SetColor)

public:
    explicit TQ7CustomPanel(QWidget* parent = nullptr);

    const QString& GetCaption() const { return caption_; }
    void SetCaption(const QString& caption) { SetAndRepaint(this, caption_, caption); }
    void SetAlignment(Qt::Alignment alignment) { SetAndRepaint(this, alignment_, alignment); }

    /// The parent's until it is set.
    Color GetColor() const { return color_ ? *color_ : ParentColorOf(this, clBtnFace); }
    // Ends the following of the parent's colour for good, as no setter empties the field again.
    void SetColor(Color color) { SetAndRepaint(this, color_, color); }

    /// Switching it on makes the colour white.
    void SetFlated(bool on);
    // The margins do not depend on the style, so a repaint is enough.
    void SetVisualStyle(TVisualStyle style) { SetAndRepaint(this, visualStyle_, style); }

    Color GetGradientColorStart() const { return gradientColorStart_; }
    void SetGradientColorStart(Color color) { SetAndRepaint(this, gradientColorStart_, color); }
    Color GetGradientColorStop() const { return gradientColorStop_; }
    void SetGradientColorStop(Color color) { SetAndRepaint(this, gradientColorStop_, color); }
    TGradientDirection GetGradientDirection() const { return gradientDirection_; }
    void SetGradientDirection(TGradientDirection direction) { SetAndRepaint(this, gradientDirection_, direction); }

    // A flat or gradient panel draws its border lines only while it has a bevel.
    Color GetBorderColor() const { return borderColor_; }
    // Also colours the caption of a disabled panel that is flat or has a gradient.
    void SetBorderColor(Color color) { SetAndRepaint(this, borderColor_, color); }
    void SetBorderSides(TSides sides) { Reshape(borderSides_, sides); }
    // Has a visible effect only on a flat or gradient panel with a bevel, though the margins grow
    // by a pixel in any case.
    void SetRoundStyle(TRoundStyles corners) { Reshape(roundStyle_, corners); }
    // Insets the gradient and border lines from the panel's edge, or in the classic look separates
    // the outer bevel from the inner.
    void SetBorderWidth(int pixels) { Reshape(borderWidth_, pixels); }
    void SetBevelInner(TPanelBevel bevel) { Reshape(bevelInner_, bevel); }
    void SetBevelOuter(TPanelBevel bevel) { Reshape(bevelOuter_, bevel); }
    void SetBevelWidth(int pixels) { Reshape(bevelWidth_, pixels); }

    // With a layout, the hint comes from its contents; the fixed size serves a panel without one
    // and is also the initial size.
    QSize sizeHint() const override { return layout() ? QWidget::sizeHint() : QSize(185, 41); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Both arguments deduce `T`, so they must have exactly the same type. This is why the round
    // style is passed as `TRoundStyles` and not as a single `TRoundStyle`.
    template <typename T>
    void Reshape(T& field, T value)
    {
        if (SetAndRepaint(this, field, value))
            UpdateMargins();
    }

    void UpdateMargins();
    void DrawBevels(QPainter& painter) const;
    void DrawSkin(QPainter& painter) const;
    void DrawRoundCorners(QPainter& painter, const QRect& border) const;

    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    // Kept apart from any real colour, so that a panel can be set to its parent's present colour
    // and still stay at it when the parent changes.
    std::optional<Color> color_;
    Color borderColor_ = 0xC68A52;
    Color gradientColorStart_ = clWhite;
    Color gradientColorStop_ = 0xFFE3BD;
    TGradientDirection gradientDirection_ = gdHorizontalEnd;
    TVisualStyle visualStyle_ = vsClassic;
    TSides borderSides_ = ALL_SIDES;
    TRoundStyles roundStyle_ = 0;
    TPanelBevel bevelInner_ = bvNone;
    TPanelBevel bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    bool flated_ = false;
};

// Adds nothing but the class info, which can be read through the meta-object; the constructors are
// inherited.
class TQ7Panel : public TQ7CustomPanel {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "None")

public:
    using TQ7CustomPanel::TQ7CustomPanel;
};
