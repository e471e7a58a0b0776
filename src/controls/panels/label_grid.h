/*
 * Declares a table row that stores its caption, value, colours and layout, and repaints through
 * `SetAndRepaint` when one is set. Its colour and frame properties bear the names that
 * `TQ7FrameController` writes, so a linked controller can restyle it without knowing the class.
 * `ParentColor` and the hot-tracking properties are not declared here, and the controller passes
 * over them.
 */
#pragma once

#include "controls/drawing/widget_look.h"
#include "controls/theme/frame_controller.h"

#include <optional>

// `DrawValue` uses these as indexes into its table of vertical flags, so the order and the start
// at 0 must stay in step with it.
enum TTextLayout { tlTop, tlCenter, tlBottom };

/// One row of a table of captions and values. The widget's font and font colour are the caption's.
class TQ7LabelGrid : public QWidget, public FrameControlled {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "Words")
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(QString Value READ GetValue WRITE SetValue)
    Q_PROPERTY(uint Color READ GetColor WRITE SetColor)
    Q_PROPERTY(uint DisabledColor READ GetDisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(uint FocusColor READ GetFocusColor WRITE SetFocusColor)
    Q_PROPERTY(uint FrameColor READ GetFrameColor WRITE SetFrameColor)
    Q_PROPERTY(uint FrameSides READ GetFrameSides WRITE SetFrameSides)

public:
    // `QWidget` is the first base, so it is destroyed last: the `FrameControlled` base unlinks the
    // row from its controller while the widget part still exists.
    explicit TQ7LabelGrid(QWidget* parent = nullptr);

    const QString& GetCaption() const { return caption_; }
    void SetCaption(const QString& caption) { SetAndRepaint(this, caption_, caption); }
    int GetCaptionWidth() const { return captionWidth_; }
    void SetCaptionWidth(int pixels); ///< 0 hides the caption.
    // Counts only on the side to which the caption is aligned, and so has no effect while it is
    // centred.
    void SetCaptionMargin(int pixels) { SetAndRepaint(this, captionMargin_, pixels); }
    void SetCaptionAlignMent(Qt::Alignment alignment) { SetAndRepaint(this, captionAlignment_, alignment); }

    const QString& GetValue() const { return value_; }
    void SetValue(const QString& value) { SetAndRepaint(this, value_, value); }
    void SetValueMargin(int pixels) { SetAndRepaint(this, valueMargin_, pixels); }
    // Takes the horizontal part only. The vertical flag comes from `SetValueLayout` and is
    // combined with this one when drawing.
    void SetValueAlignment(Qt::Alignment alignment) { SetAndRepaint(this, valueAlignment_, alignment); }
    void SetValueLayout(TTextLayout layout) { SetAndRepaint(this, valueLayout_, layout); }
    void SetWordWrap(bool on) { SetAndRepaint(this, wordWrap_, on); }

    /// The caption's until it is set.
    QFont GetValueFont() const { return valueFont_.value_or(font()); }
    // From then on the value no longer follows changes of the widget's font, and no setter here
    // brings that back.
    void SetValueFont(const QFont& font) { SetAndRepaint(this, valueFont_, font); }
    Color GetValueFontColor() const { return valueFontColor_; }
    void SetValueFontColor(Color color) { SetAndRepaint(this, valueFontColor_, color); }

    // Behind the value.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { SetAndRepaint(this, color_, color); }
    Color GetDisabledColor() const { return disabledColor_; }
    // Takes the place of `Color` behind the value while the widget is disabled. The caption's
    // background stays the same in both states.
    void SetDisabledColor(Color color) { SetAndRepaint(this, disabledColor_, color); }

    /// Behind the caption.
    Color GetFocusColor() const { return focusColor_; }
    void SetFocusColor(Color color) { SetAndRepaint(this, focusColor_, color); }

    Color GetFrameColor() const { return frameColor_; }
    // Colours the divider between caption and value as well as the frame.
    void SetFrameColor(Color color) { SetAndRepaint(this, frameColor_, color); }
    TSides GetFrameSides() const { return frameSides_; }
    void SetFrameSides(TSides sides);

    QSize sizeHint() const override { return {250, 28}; }
    // Leaves 40 pixels beside the caption: a caption width of 100 gives a minimum of 140.
    QSize minimumSizeHint() const override { return {captionWidth_ + 40, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateMargins();
    void DrawCaptionCell(QPainter& painter) const;
    void DrawValue(QPainter& painter) const;

    QString caption_;
    QString value_;
    // Empty means that the widget's font is used, looked up anew at each call of `GetValueFont`.
    std::optional<QFont> valueFont_;
    Color valueFontColor_ = clWindowText;
    Color color_ = clWhite;
    Color disabledColor_ = 0xF0F0F0;
    Color focusColor_ = 0xF0F0F0;
    Color frameColor_ = clGray;
    TSides frameSides_ = ALL_SIDES;
    // Goes into the contents margins together with `frameSides_`, so both should change only
    // through their setters, which call `UpdateMargins`.
    int captionWidth_ = 100;
    int captionMargin_ = 10;
    int valueMargin_ = 10;
    Qt::Alignment captionAlignment_ = Qt::AlignHCenter;
    Qt::Alignment valueAlignment_ = Qt::AlignLeft;
    TTextLayout valueLayout_ = tlCenter;
    bool wordWrap_ = false;
};
