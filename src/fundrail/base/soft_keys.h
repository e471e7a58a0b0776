#pragma once

// The soft keyboard's 53 keys, numbered from 1 row by row.

#include <QRect>
#include <QString>

#include <array>

namespace fundrail {

inline constexpr int KEY_COUNT = 53;
enum SpecialKey { KEY_SPACE = 48, KEY_TAB, KEY_INSERT, KEY_DELETE, KEY_BACKSPACE, KEY_ENTER };

/// A null character is a text that the key does not have.
struct TKey {
    QChar normal;
    QChar caps;
    QChar shift;
};

TKey KeyOf(int number);

/// Where the button of that number lies.
QRect KeyRect(int number);

/// For each button from index 1 on, the number of the key that it stands for. Shuffled, the digits change places among
/// themselves, and so do the keys 12 to 47.
std::array<int, KEY_COUNT + 1> KeyNumbers(bool shuffle);

} // namespace fundrail
