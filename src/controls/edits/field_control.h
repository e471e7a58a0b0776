#pragma once

#include "controls/drawing/widget_look.h"
#include "controls/edits/bound_label.h"
#include "controls/input/control_events.h"
#include "controls/theme/frame_controller.h"

enum TCharCase { ecNormal, ecUpperCase, ecLowerCase };

/// What the edits, the memo and the combo box share: a bound label, a flat frame, a background that follows their
/// state, and Enter as Tab.
class FieldControl : public ControlInput, public FrameControlled {
public:
    TBoundLabel* GetLabel() const { return label_; }

    /// The label's text.
    QString GetCaption() const { return label_->text(); }
    void SetCaption(const QString& caption) { label_->SetCaption(caption); }
    void SetLabelPosition(TLabelPosition position) { label_->SetPosition(position); }
    void SetLabelSpacing(int pixels) { label_->SetSpacing(pixels); }
    bool GetLabelVisible() const { return label_->IsWanted(); }
    void SetLabelVisible(bool visible) { label_->SetWanted(visible); }
    QFont GetLabelFont() const { return label_->font(); }
    void SetLabelFont(const QFont& font) { label_->setFont(font); }
    void SetTransparent(bool on) { label_->setAutoFillBackground(!on); }

    /// The background of the present state.
    Color GetColor() const;

    /// The background while enabled. `FocusColor` follows unless it has been set apart.
    virtual void SetColor(Color color);

    bool GetParentColor() const { return parentColor_; }
    void SetParentColor(bool on);
    Color GetDisabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color color);
    Color GetFocusColor() const { return focusColor_; }
    void SetFocusColor(Color color);

    Color GetFrameColor() const { return frameColor_; }
    virtual void SetFrameColor(Color color) { SetAndRepaint(Control(), frameColor_, color); }
    Color GetFrameHotColor() const { return frameHotColor_; }
    void SetFrameHotColor(Color color) { SetAndRepaint(Control(), frameHotColor_, color); }
    bool GetFrameHotTrack() const { return frameHotTrack_; }
    void SetFrameHotTrack(bool on);
    TSides GetFrameSides() const { return frameSides_; }
    void SetFrameSides(TSides sides) { SetAndRepaint(Control(), frameSides_, sides); }

    void SetTabOnEnter(bool on) { tabOnEnter_ = on; }

    /// The most code page bytes that the user can enter; 0 is no limit.
    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(int bytes) { maxLength_ = bytes; }

protected:
    FieldControl(QWidget* control, bool severalLines);
    ~FieldControl() override;

    virtual void UpdateColors();

    /// To be called with each of the control's events, before it handles them.
    void FollowState(const QEvent& event);

    bool IsHot() const { return focused_ || mouseInside_; }
    bool GetTabOnEnter() const { return tabOnEnter_; }
    void DrawFieldFrame(QPainter& painter) const;
    QSize FieldSize(int width) const;

    void KeyPress(QChar& key) override;

private:
    void SetNormalColor(Color color);

    QPointer<TBoundLabel> label_;
    Color normalColor_ = clWindow;
    Color disabledColor_ = clBtnFace;
    Color focusColor_ = clWindow;
    Color frameColor_ = clBtnShadow;
    Color frameHotColor_ = clBtnShadow;
    TSides frameSides_ = ALL_SIDES;
    int maxLength_ = 0;
    bool parentColor_ = false;
    bool frameHotTrack_ = false;
    bool tabOnEnter_ = false;
    bool focused_ = false;
    bool mouseInside_ = false;
};

/// A text and the caret in it.
struct EditState {
    QString text;
    qsizetype caret = 0;
};

/// `edited` without as much of what was just entered before its caret as exceeds `maxBytes` (0: no limit).
EditState LimitEntry(const QString& before, EditState edited, int maxBytes);

QString InCase(const QString& text, TCharCase charCase);
