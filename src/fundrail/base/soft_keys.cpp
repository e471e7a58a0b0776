#include "fundrail/base/soft_keys.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace fundrail {

namespace {

constexpr QStringView NORMAL_TEXTS = uR"(`1234567890-=qwertyuiop[]\asdfghjkl;'zxcvbnm,./)";
constexpr QStringView SECOND_TEXTS = uR"(~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:"ZXCVBNM<>?)";

constexpr int FIRST_DIGIT = 2;
constexpr int FIRST_AFTER_DIGITS = 12;
constexpr int KEY_WIDTH = 24;
constexpr int KEY_HEIGHT = 25;

/// Keys side by side, from `first` up to the next run's.
struct KeyRun {
    int first;
    int x;
    int row;
    int width = KEY_WIDTH;
};

constexpr std::array<KeyRun, 10> RUNS{{{1, 1, 0},
                                       {14, 37, 1},
                                       {27, 43, 2},
                                       {38, 56, 3},
                                       {KEY_SPACE, 88, 4, 175},
                                       {KEY_TAB, 1, 1, 36},
                                       {KEY_INSERT, 1, 4, 36},
                                       {KEY_DELETE, 53, 4, 35},
                                       {KEY_BACKSPACE, 313, 0, 36},
                                       {KEY_ENTER, 307, 2, 42}}};

} // namespace

TKey KeyOf(int number)
{
    if (number > NORMAL_TEXTS.size())
        return {};
    const QChar normal = NORMAL_TEXTS[number - 1];
    const QChar second = SECOND_TEXTS[number - 1];
    return normal.isLetter() ? TKey{.normal = normal, .caps = second} : TKey{.normal = normal, .shift = second};
}

QRect KeyRect(int number)
{
    const KeyRun& run = *std::prev(std::ranges::upper_bound(RUNS, number, {}, &KeyRun::first));
    return {run.x + (number - run.first) * KEY_WIDTH, 1 + run.row * KEY_HEIGHT, run.width, KEY_HEIGHT};
}

std::array<int, KEY_COUNT + 1> KeyNumbers(bool shuffle)
{
    std::array<int, KEY_COUNT + 1> numbers{};
    std::iota(numbers.begin(), numbers.end(), 0);
    if (shuffle) {
        std::shuffle(&numbers[FIRST_DIGIT], &numbers[FIRST_AFTER_DIGITS], *QRandomGenerator::system());
        std::shuffle(&numbers[FIRST_AFTER_DIGITS], &numbers[KEY_SPACE], *QRandomGenerator::system());
    }
    return numbers;
}

} // namespace fundrail
