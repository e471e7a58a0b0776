/*
 * Answers each key itself: it edits `password_` and then rewrites the stars to the same length,
 * with the caret held at the end, where digits are added and removed.
 */
#include "fundrail/signing/bank_password_edit.h"

namespace fundrail {

BankPasswordEdit::BankPasswordEdit(QWidget* parent)
    : TQ7Edit(parent)
{
    setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    const auto caretToEnd = [this] { end(false); };
    Events()->onKeyUp.Add(this, [caretToEnd](KeyStroke&) { caretToEnd(); });
    connect(Events(), &ControlEvents::OnMouseUp, this, caretToEnd);
    // Emptying the text from code empties the digits too.
    connect(this, &TQ7Edit::OnChange, this, [this] { password_.truncate(text().size()); });
}

void BankPasswordEdit::KeyPress(QChar& key)
{
    const QChar typed = std::exchange(key, QChar());
    if (typed != CHAR_BACKSPACE && (typed < u'0' || typed > u'9'))
        return;
    // A selection of even one star drops all digits.
    if (hasSelectedText())
        password_.clear();
    if (typed == CHAR_BACKSPACE)
        password_.chop(1);
    else if (password_.size() < GetMaxLength())
        password_ += typed;
    setText(QString(password_.size(), u'*'));
}

} // namespace fundrail
