#pragma once

#include <QLineEdit>

namespace fundrail {

enum class PasswordCharacters { Digits, DigitsAndLetters, Any };

/// The letters are those of ASCII. True for an empty text.
bool ConsistsOf(const QString& text, PasswordCharacters allowed);

/// Shows stars, and holds what is entered masked, whether it comes from a key, the clipboard or an input method.
class PasswordEdit : public QLineEdit {
public:
    /// Other characters are dropped as they are entered.
    explicit PasswordEdit(PasswordCharacters allowed = PasswordCharacters::Any);

    /// As it was typed.
    QString UnmaskPassword() const;

    /// The same, trimmed.
    QString Password() const;

    /// A stored password is kept whatever its characters are.
    void SetPassword(const QString& password);
};

} // namespace fundrail
