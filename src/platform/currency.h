#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

__extension__ using Int128 = __int128;

/// `numerator / denominator` with halves going to the even neighbour. The denominator is not 0.
template <typename Integer>
constexpr Integer DivideHalfEven(Integer numerator, Integer denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Integer quotient = numerator / denominator;
    const Integer remainder = numerator < 0 ? -(numerator % denominator) : numerator % denominator;
    const Integer missing = denominator - remainder;
    if (remainder > missing || (remainder == missing && quotient % 2 != 0))
        return numerator < 0 ? quotient - 1 : quotient + 1;
    return quotient;
}

/// The nearest integer, halves to even; none when the value is not finite or does not fit.
std::optional<std::int64_t> RoundHalfEven(double value);

/// A price, quantity or amount: fixed point with four decimals.
///
/// Results round halves to even. The operators stop at the ends of the range, and a division by zero gives zero;
/// where that must be noticed, compute in `Int128` and call `TryFromRaw`.
class Currency {
public:
    static constexpr std::int64_t SCALE = 10000;

    constexpr Currency() = default;

    /// A whole number. There is no conversion from floating point but `FromDouble`.
    template <std::integral Integer>
    constexpr Currency(Integer whole)
        : raw_(Clamp(Int128(whole) * SCALE))
    {
    }

    static constexpr Currency FromRaw(std::int64_t raw)
    {
        Currency value;
        value.raw_ = raw;
        return value;
    }

    static constexpr std::optional<Currency> TryFromRaw(Int128 raw)
    {
        return Clamp(raw) == raw ? std::optional(FromRaw(Clamp(raw))) : std::nullopt;
    }

    /// None when the value is not finite or does not fit.
    static std::optional<Currency> FromDouble(double value);

    /// Reads what `ParseFloat` reads, without passing through floating point.
    static std::optional<Currency> Parse(QStringView text);

    constexpr std::int64_t Raw() const { return raw_; }
    constexpr double ToDouble() const { return static_cast<double>(raw_) / SCALE; }
    constexpr std::int64_t Trunc() const { return raw_ / SCALE; }
    constexpr std::int64_t Round() const { return DivideHalfEven(raw_, SCALE); }
    constexpr Currency Abs() const { return raw_ < 0 ? -*this : *this; }

    /// Rounded to `decimals` places; more than four change nothing.
    Currency RoundTo(int decimals) const;

    /// The shortest exact text: "10.5", "-3", "0.0001".
    QString ToString() const;

    constexpr auto operator<=>(const Currency&) const = default;

    constexpr Currency operator-() const { return FromRaw(Clamp(-Int128(raw_))); }
    friend constexpr Currency operator+(Currency a, Currency b) { return FromRaw(Clamp(Int128(a.raw_) + b.raw_)); }
    friend constexpr Currency operator-(Currency a, Currency b) { return FromRaw(Clamp(Int128(a.raw_) - b.raw_)); }

    friend constexpr Currency operator*(Currency a, Currency b)
    {
        return FromRaw(Clamp(DivideHalfEven<Int128>(Int128(a.raw_) * b.raw_, SCALE)));
    }

    friend constexpr Currency operator/(Currency a, Currency b)
    {
        return b.raw_ == 0 ? Currency() : FromRaw(Clamp(DivideHalfEven<Int128>(Int128(a.raw_) * SCALE, b.raw_)));
    }

    constexpr Currency& operator+=(Currency other) { return *this = *this + other; }
    constexpr Currency& operator-=(Currency other) { return *this = *this - other; }

private:
    static constexpr std::int64_t Clamp(Int128 raw)
    {
        constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
        return raw > limit ? limit : raw < -limit ? -limit : static_cast<std::int64_t>(raw);
    }

    std::int64_t raw_ = 0;
};
