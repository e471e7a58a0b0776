/*
 * Makes, rounds and prints amounts that are held as whole ten-thousandths in a 64-bit integer.
 * Ties go to the even neighbour, and text is read digit by digit, not through a double, so it
 * picks up no binary error.
 */
#include "platform/currency.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int DECIMALS = 4;
constexpr int MAX_DIGITS = 19;

} // namespace

std::optional<std::int64_t> RoundHalfEven(double value)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::fabs(value) < 0x1p63))
        return std::nullopt;
    return std::llrint(value);
}

std::optional<Currency> Currency::FromDouble(double value)
{
    const auto raw = RoundHalfEven(value * SCALE);
    return raw ? std::optional(FromRaw(*raw)) : std::nullopt;
}

std::optional<Currency> Currency::Parse(QStringView text)
{
    const auto number = ParseDecimal(text);
    if (!number)
        return std::nullopt;

    const QByteArray& digits = number->digits;
    // The number of digits down to the fourth decimal: 1.23456 has six digits and exponent -5, so
    // five are kept.
    const qsizetype kept = digits.size() + number->exponent + DECIMALS;
    if (digits.isEmpty() || kept < 0)
        return Currency();
    if (kept > MAX_DIGITS)
        return std::nullopt;

    Int128 raw = 0;
    for (qsizetype i = 0; i < kept; ++i)
        raw = raw * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    if (kept < digits.size()) {
        const bool moreFollows = std::any_of(digits.begin() + kept + 1, digits.end(), [](char c) { return c != '0'; });
        // The dropped digits shrink to two: the first, and whether anything but zeros follows.
        // 1.00005 gives 1000050, a tie that rounds to 10000; 1.000051 gives 1000051 and rounds to
        // 10001.
        raw = DivideHalfEven<Int128>(raw * 100 + Int128(digits[kept] - '0') * 10 + moreFollows, 100);
    }
    return TryFromRaw(number->negative ? -raw : raw);
}

Currency Currency::RoundTo(int decimals) const
{
    Int128 step = 1;
    for (int place = std::max(decimals, DECIMALS - MAX_DIGITS); place < DECIMALS; ++place)
        step *= 10;
    // Rounding up near the limit can leave the 64-bit range, hence the clamp.
    return FromRaw(Clamp(DivideHalfEven<Int128>(raw_, step) * step));
}

QString Currency::ToString() const
{
    // What FormatNumber("0.####") prints, without reading the pattern again for every price of a quote.
    const bool negative = raw_ < 0;
    // Unsigned subtraction also gives the magnitude of the lowest value, whose negation would
    // overflow.
    auto magnitude = negative ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
    auto fraction = magnitude % SCALE;
    int places = DECIMALS;
    for (; places > 0 && fraction % 10 == 0; --places)
        fraction /= 10;

    char text[MAX_DIGITS + 3];
    char* start = std::end(text);
    for (int place = 0; place < places; ++place, fraction /= 10)
        *--start = static_cast<char>('0' + fraction % 10);
    if (places > 0)
        *--start = '.';
    magnitude /= SCALE;
    do {
        *--start = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--start = '-';
    return QString::fromLatin1(start, std::end(text) - start);
}
