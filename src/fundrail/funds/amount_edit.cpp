#include "fundrail/funds/amount_edit.h"

#include "platform/format.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace fundrail {

namespace {

constexpr int MAX_LENGTH = 12;

} // namespace

AmountEdit::AmountEdit(Kind kind)
{
    setAlignment(Qt::AlignRight);
    setMaxLength(MAX_LENGTH);
    if (kind == Kind::Text)
        return;
    setValidator(new QRegularExpressionValidator(QRegularExpression(R"([0-9]*(\.[0-9]{0,2})?)"), this));
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (const auto value = Currency::Parse(text()))
            setText(FormatNumber("0.00", *value));
    });
}

void AmountEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    if (typed.isEmpty() || !typed.front().isPrint() || FilterAmountKey(text(), caret, hasSelectedText(), typed.front()))
        QLineEdit::keyPressEvent(event);
}

void AmountEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit Entered();
}

} // namespace fundrail
