#pragma once

#include "controls/edits/field_control.h"

#include <QLineEdit>

/// Has `edit` show `character` in place of each character of a password, where the style would show its own.
void ShowPasswordAs(QLineEdit* edit, QChar character);

/// The single-line edit with a bound label.
class TQ7CustomEdit : public QLineEdit, public FieldControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(uint Color READ GetColor WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ GetParentColor WRITE SetParentColor)
    Q_PROPERTY(uint DisabledColor READ GetDisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(uint FocusColor READ GetFocusColor WRITE SetFocusColor)
    Q_PROPERTY(uint FrameColor READ GetFrameColor WRITE SetFrameColor)
    Q_PROPERTY(uint FrameHotColor READ GetFrameHotColor WRITE SetFrameHotColor)
    Q_PROPERTY(bool FrameHotTrack READ GetFrameHotTrack WRITE SetFrameHotTrack)
    Q_PROPERTY(uint FrameSides READ GetFrameSides WRITE SetFrameSides)

public:
    explicit TQ7CustomEdit(QWidget* parent = nullptr);

    /// A masked edit's text has its literals and blanks.
    QString GetText() const;
    virtual void SetText(const QString& text);
    void Clear() { SetText({}); }

    bool GetReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    void SetAlignment(Qt::Alignment alignment) { setAlignment(alignment | Qt::AlignVCenter); }
    void SetCharCase(TCharCase charCase) { charCase_ = charCase; }

    /// Any character but the null one hides the text, showing that character for each of its own.
    void SetPasswordChar(QChar character);

    /// Entering other than by the mouse selects the text.
    bool GetAutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool on) { autoSelect_ = on; }

    QSize sizeHint() const override { return FieldSize(121); }
    QSize minimumSizeHint() const override { return FieldSize(40); }

signals:
    /// The text has changed, by the user or from code.
    void OnChange();

protected:
    static constexpr int TEXT_MARGIN = 2;

    /// False undoes whatever the user does to the text.
    virtual bool AllowsUserEdit() const { return true; }

    void DoEnter(Qt::FocusReason reason) override;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void CheckUserEdit();
    void ReportChange();

    QString reported_;
    TCharCase charCase_ = ecNormal;
    bool autoSelect_ = true;
};

class TQ7Edit : public TQ7CustomEdit {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "Words")

public:
    using TQ7CustomEdit::TQ7CustomEdit;
};
