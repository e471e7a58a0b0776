#include "fundrail/base/password_edit.h"

#include "controls/edits/edit.h"
#include "platform/text.h"

#include <QValidator>

#include <algorithm>

namespace fundrail {

namespace {

/// Takes ASCII into the private use area, which tells a character that is masked from one that has just arrived.
constexpr char16_t MASK = 0xE000;
constexpr char16_t ASCII_END = 0x80;

bool IsMasked(QChar character)
{
    return (character.unicode() ^ MASK) < ASCII_END;
}

QChar Masked(QChar character)
{
    return character.unicode() < ASCII_END ? QChar(character.unicode() ^ MASK) : character;
}

bool IsAllowed(QChar character, PasswordCharacters allowed)
{
    if (allowed == PasswordCharacters::Any)
        return true;
    return character.unicode() < ASCII_END
           && (allowed == PasswordCharacters::Digits ? character.isDigit() : character.isLetterOrNumber());
}

class MaskingValidator : public QValidator {
public:
    MaskingValidator(PasswordCharacters allowed, QObject* parent)
        : QValidator(parent)
        , allowed_(allowed)
    {
    }

    State validate(QString& text, int& caret) const override
    {
        const qsizetype afterCaret = text.size() - caret;
        text.removeIf([this](QChar c) { return !IsMasked(c) && !IsAllowed(c, allowed_); });
        std::ranges::transform(text, text.begin(), Masked);
        caret = static_cast<int>(std::max<qsizetype>(text.size() - afterCaret, 0));
        return Acceptable;
    }

private:
    PasswordCharacters allowed_;
};

} // namespace

bool ConsistsOf(const QString& text, PasswordCharacters allowed)
{
    return std::ranges::all_of(text, [allowed](QChar c) { return IsAllowed(c, allowed); });
}

PasswordEdit::PasswordEdit(PasswordCharacters allowed)
{
    ShowPasswordAs(this, u'*');
    setEchoMode(QLineEdit::Password);
    setValidator(new MaskingValidator(allowed, this));
}

QString PasswordEdit::UnmaskPassword() const
{
    QString password = text();
    std::ranges::transform(password, password.begin(),
                           [](QChar c) { return IsMasked(c) ? QChar(c.unicode() ^ MASK) : c; });
    return password;
}

QString PasswordEdit::Password() const
{
    return Trim(UnmaskPassword());
}

void PasswordEdit::SetPassword(const QString& password)
{
    QString masked = password;
    std::ranges::transform(masked, masked.begin(), Masked);
    setText(masked);
}

} // namespace fundrail
