/*
 * Declares a button that keeps its look in a few private fields and leaves pressing, releasing and
 * repeating to QAbstractButton. The colours can also be set as Qt properties, by name.
 */
#pragma once

#include "controls/drawing/glyph.h"
#include "controls/drawing/widget_look.h"

#include <QAbstractButton>

enum TQ7ControlButtonStyle { cbsNone, cbsLeft, cbsUp, cbsRight, cbsDown, cbsDropDown };

/// A small button that takes no focus and shows an arrow or, in the style `cbsNone`, only its glyph.
class TQ7ControlButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(uint Color READ GetColor WRITE SetColor)
    Q_PROPERTY(uint FrameColor READ GetFrameColor WRITE SetFrameColor)

public:
    explicit TQ7ControlButton(QWidget* parent = nullptr);

    Color GetColor() const { return color_; }
    void SetColor(Color color) { SetAndRepaint(this, color_, color); }
    Color GetFrameColor() const { return frameColor_; }
    void SetFrameColor(Color color) { SetAndRepaint(this, frameColor_, color); }
    void SetStyle(TQ7ControlButtonStyle style) { SetAndRepaint(this, style_, style); }

    /// A flat button has a frame only under the mouse or while pressed.
    void SetFlat(bool flat) { SetAndRepaint(this, flat_, flat); }

    const QImage& GetGlyph() const { return glyph_.Image(); }
    void SetGlyph(const QImage& image);
    int GetNumGlyphs() const { return glyph_.Cells(); }
    void SetNumGlyphs(int count);
    QSize GetGlyphSize() const { return glyph_.CellSize(); }

    // Qt leaves repeating off by default, so the two delays below matter only once this is on.
    // With the constructor's values, a held button clicks after 400 ms and then every 100 ms.
    void SetRepeatClicks(bool on) { setAutoRepeat(on); }
    void SetInitialDelay(int milliseconds) { setAutoRepeatDelay(milliseconds); }
    void SetDelay(int milliseconds) { setAutoRepeatInterval(milliseconds); }

    // Together with the constructor's fixed size policy this keeps a layout from stretching or
    // shrinking the button.
    QSize sizeHint() const override { return {17, 21}; }

signals:
    // Follows QAbstractButton::clicked, so it comes with each automatic repeat too.
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawArrowButton(QPainter& painter) const;

    // Fills only a flat arrow button; one that is not flat is filled with clBtnFace.
    Color color_ = clBtnFace;
    Color frameColor_ = clBtnShadow;
    TQ7ControlButtonStyle style_ = cbsNone;
    bool flat_ = false;
    Glyph glyph_;
};
