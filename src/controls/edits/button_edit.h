#pragma once

#include "controls/buttons/control_button.h"
#include "controls/edits/button_glyphs.h"
#include "controls/edits/edit.h"

#include <array>

/// The two buttons inside a button edit: the main one, and to its right the alternate one.
class TQ7ButtonPair : public QWidget {
    Q_OBJECT

public:
    /// A press on a button gives the focus to `focusControl`, which is also the parent.
    explicit TQ7ButtonPair(QWidget* focusControl);

    TQ7ControlButton* Button() const { return button_; }
    TQ7ControlButton* AltButton() const { return altButton_; }

    /// Of the visible buttons together.
    int ButtonsWidth() const;

    void SetColor(Color color);
    void SetFrameColor(Color color);
    void LayoutButtons();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TQ7ControlButton* CreateButton();

    TQ7ControlButton* button_;
    TQ7ControlButton* altButton_;
};

/// An edit with up to two small buttons at its end. Index 1 is the alternate button, any other the main one.
class TQ7CustomButtonEdit : public TQ7CustomEdit {
    Q_OBJECT
    Q_PROPERTY(uint FlatButtonColor READ GetFlatButtonColor WRITE SetFlatButtonColor)

public:
    static constexpr int ALT_BUTTON = 1;
    static constexpr int MAIN_BUTTON = 2;

    explicit TQ7CustomButtonEdit(QWidget* parent = nullptr);

    TQ7ControlButton* GetButton(int index = MAIN_BUTTON) const;
    TButtonKind GetBtnKind(int index) const { return settings_[Slot(index)].kind; }
    void SetBtnKind(int index, TButtonKind kind);
    void SetBtnGlyph(int index, const QImage& glyph); ///< Makes the kind `bkCustom`.
    int GetBtnNumGlyphs(int index) const { return GetButton(index)->GetNumGlyphs(); }
    void SetBtnNumGlyphs(int index, int count) { GetButton(index)->SetNumGlyphs(count); }
    QString GetBtnHint(int index) const { return GetButton(index)->toolTip(); }
    void SetBtnHint(int index, const QString& hint) { GetButton(index)->setToolTip(hint); }
    KeyStroke GetBtnShortCut(int index) const { return settings_[Slot(index)].shortCut; }
    void SetBtnShortCut(int index, KeyStroke shortCut) { settings_[Slot(index)].shortCut = shortCut; }
    bool GetBtnVisible(int index) const { return !GetButton(index)->isHidden(); }
    void SetBtnVisible(int index, bool visible);
    int GetBtnWidth(int index) const { return GetButton(index)->width(); }
    void SetBtnWidth(int index, int width);

    void SetButtonKind(TButtonKind kind) { SetBtnKind(MAIN_BUTTON, kind); }

    /// While this is off only the buttons' handlers can change the text.
    bool GetAllowKeyEdit() const { return allowKeyEdit_; }
    void SetAllowKeyEdit(bool on) { allowKeyEdit_ = on; }

    /// Kept for the edit's user, such as the code of what the text names.
    const QString& GetValue() const { return value_; }
    void SetValue(const QString& value) { value_ = value; }

    Color GetFlatButtonColor() const { return flatButtonColor_; }
    void SetFlatButtonColor(Color color);
    void SetColor(Color color) override;
    void SetFrameColor(Color color) override;

    QSize minimumSizeHint() const override;

signals:
    void OnButtonClick();
    void OnAltBtnClick();

protected:
    virtual void DoButtonClick() { emit OnButtonClick(); }
    virtual void DoAltBtnClick() { emit OnAltBtnClick(); }

    bool AllowsUserEdit() const override { return allowKeyEdit_; }
    void UpdateColors() override;
    void KeyDown(KeyStroke& key) override;
    void KeyPress(QChar& key) override;

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct ButtonSettings {
        TButtonKind kind = bkCustom;
        KeyStroke shortCut;
    };

    static int Slot(int index) { return index == ALT_BUTTON ? 1 : 0; }
    void UpdateLayout();

    TQ7ButtonPair* pair_;
    std::array<ButtonSettings, 2> settings_;
    QString value_;
    Color flatButtonColor_ = clWindow;
    bool allowKeyEdit_ = true;
};

class TQ7ButtonEdit : public TQ7CustomButtonEdit {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "Words")

public:
    using TQ7CustomButtonEdit::TQ7CustomButtonEdit;
};
