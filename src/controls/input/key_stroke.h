#pragma once

#include <QChar>
#include <Qt>

class QKeyEvent;

inline constexpr QChar CHAR_BACKSPACE = u'\b';
inline constexpr QChar CHAR_ENTER = u'\r';
inline constexpr QChar CHAR_ESCAPE = u'\x1B';

/// A key on its way to a control. A handler may change it or swallow it.
struct KeyStroke {
    int key = 0;                     ///< A `Qt::Key`. Both Enter keys are `Qt::Key_Return`.
    Qt::KeyboardModifiers modifiers; ///< Shift, Ctrl and Alt only.

    static KeyStroke Of(const QKeyEvent& event);

    /// That key with exactly those modifiers.
    bool Is(Qt::Key wanted, Qt::KeyboardModifiers held = {}) const { return key == wanted && modifiers == held; }

    void Swallow() { key = 0; }
    bool operator==(const KeyStroke&) const = default;
};

/// What the key types, control characters included; null for Tab, Delete, Alt combinations and keys without text.
QChar TypedCharacter(const QKeyEvent& event);

inline bool IsPrintable(QChar character)
{
    return character >= u' ';
}
