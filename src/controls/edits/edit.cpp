#include "controls/edits/edit.h"

#include "controls/input/handlers.h"

#include <QFocusEvent>
#include <QPainter>

#include <utility>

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
    return inputMask().isEmpty() ? text() : displayText();
}

void TQ7CustomEdit::SetText(const QString& text)
{
    if (const QString cased = InCase(text, charCase_); cased != GetText())
        setText(cased);
}

/// Every way in which a user changes the text ends here, before `OnChange`: keys, paste, drops and undo.
void TQ7CustomEdit::CheckUserEdit()
{
    const EditState allowed =
        AllowsUserEdit() ? LimitEntry(reported_, {InCase(GetText(), charCase_), cursorPosition()}, GetMaxLength())
                         : EditState{reported_, reported_.size()};
    if (allowed.text == GetText())
        return;
    const QPointer<QObject> alive = this;
    setText(allowed.text);
    if (alive)
        setCursorPosition(static_cast<int>(allowed.caret));
}

void TQ7CustomEdit::ReportChange()
{
    if (std::exchange(reported_, GetText()) != GetText())
        Fire(this, &TQ7CustomEdit::OnChange);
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
    QPainter painter(this);
    DrawFieldFrame(painter);
}

void TQ7CustomEdit::focusInEvent(QFocusEvent* event)
{
    // Told of a Tab, Qt would replace the selection that `DoEnter` and the screen's handler have made.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(event->reason() == Qt::MouseFocusReason ? event : &plain);
}
