/*
 * Extends QLineEdit with letter case, a byte limit, a password character and one change signal. A
 * user's edit passes through CheckUserEdit, which may replace the text, and then ReportChange,
 * which fires OnChange if the text differs from the last one reported. Text set from code skips
 * the first step. The stored reported text serves both: it is the state to go back to and the test
 * for a real change.
 */
#include "controls/edits/edit.h"

#include "controls/input/handlers.h"

#include <QFocusEvent>
#include <QPainter>
#include <QProxyStyle>

#include <utility>

namespace {

class PasswordCharacterStyle : public QProxyStyle {
public:
    explicit PasswordCharacterStyle(QChar character)
        : character_(character)
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        return hint == SH_LineEdit_PasswordCharacter ? character_.unicode()
                                                     : QProxyStyle::styleHint(hint, option, widget, result);
    }

private:
    QChar character_;
};

} // namespace

void ShowPasswordAs(QLineEdit* edit, QChar character)
{
    // A widget does not own its style, so the edit holds it as a child and drops the one it had before.
    QStyle* earlier = dynamic_cast<PasswordCharacterStyle*>(edit->style());
    auto* style = new PasswordCharacterStyle(character);
    style->setParent(edit);
    // The new style is in place before the earlier one is deleted, so the edit does not point at a
    // dead style. The cast gives null for any other style, which is therefore left alone.
    edit->setStyle(style);
    delete earlier;
}

TQ7CustomEdit::TQ7CustomEdit(QWidget* parent)
    : QLineEdit(parent)
    , FieldControl(this, false)
{
    setFrame(false);
    setTextMargins(TEXT_MARGIN, 0, TEXT_MARGIN, 0);
    resize(TQ7CustomEdit::sizeHint());
    connect(this, &QLineEdit::textEdited, this, &TQ7CustomEdit::CheckUserEdit);
    connect(this, &QLineEdit::textChanged, this, &TQ7CustomEdit::ReportChange);
}

QString TQ7CustomEdit::GetText() const
{
    // With a mask, text() leaves out the blanks, while displayText() keeps each character at its
    // place in the mask.
    return inputMask().isEmpty() ? text() : displayText();
}

void TQ7CustomEdit::SetText(const QString& text)
{
    // Setting an equal text would still move the caret to the end, so it is skipped.
    if (const QString cased = InCase(text, charCase_); cased != GetText())
        setText(cased);
}

/// Every way in which a user changes the text ends here, before `OnChange`: keys, paste, drops and undo.
void TQ7CustomEdit::CheckUserEdit()
{
    // Qt emits textEdited before textChanged, so reported_ still holds the text from before this
    // edit.
    const EditState allowed =
        AllowsUserEdit() ? LimitEntry(reported_, {InCase(GetText(), charCase_), cursorPosition()}, GetMaxLength())
                         : EditState{reported_, reported_.size()};
    if (allowed.text == GetText())
        return;
    // setText can fire OnChange, and a handler may delete this edit.
    const QPointer<QObject> alive = this;
    setText(allowed.text);
    if (alive)
        setCursorPosition(static_cast<int>(allowed.caret));
}

void TQ7CustomEdit::ReportChange()
{
    // reported_ is updated before the signal, so a handler that sets the text again compares
    // against the right value.
    if (std::exchange(reported_, GetText()) != GetText())
        Fire(this, &TQ7CustomEdit::OnChange);
}

void TQ7CustomEdit::SetPasswordChar(QChar character)
{
    if (!character.isNull())
        ShowPasswordAs(this, character);
    setEchoMode(character.isNull() ? Normal : Password);
}

void TQ7CustomEdit::DoEnter(Qt::FocusReason reason)
{
    if (autoSelect_ && reason != Qt::MouseFocusReason)
        selectAll();
    FieldControl::DoEnter(reason);
}

bool TQ7CustomEdit::event(QEvent* event)
{
    FollowState(*event);
    return QLineEdit::event(event);
}

void TQ7CustomEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // Made after the base class has finished painting, so the frame lies on top and two painters
    // are not active at once.
    QPainter painter(this);
    DrawFieldFrame(painter);
}

void TQ7CustomEdit::focusInEvent(QFocusEvent* event)
{
    // Told of a Tab, Qt would replace the selection that `DoEnter` and the screen's handler have made.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(event->reason() == Qt::MouseFocusReason ? event : &plain);
}
