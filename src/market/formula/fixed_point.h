#pragma once

// The arithmetic of a run. A result is stored to the nearest 0.0001, halves to even; one that is undefined, infinite or
// too large is 0.

#include "platform/currency.h"

#include <cmath>

/// Wide enough to hold every stored value exactly.
using Real = long double;

/// A real number counted in ten-thousandths, as `Currency::Raw` counts, so that sums and halves of stored values are
/// exact.
using Scaled = Real;

inline constexpr Scaled ONE = Currency::SCALE;

/// The nearest integer, or 0 when there is none.
inline std::int64_t Nearest(Real value)
{
    return std::fabs(value) < 0x1p63L - 1 ? std::llrint(value) : 0;
}

inline Currency Store(Scaled value)
{
    return Currency::FromRaw(Nearest(value));
}

inline Currency StoreExact(Int128 raw)
{
    return Currency::TryFromRaw(raw).value_or(Currency());
}

/// The whole part of a value, or 0 when that is too large.
inline std::int64_t Trunc(Scaled value)
{
    return Nearest(std::trunc(value / ONE));
}

/// Rounds a value below 2^51 without a call: next to this constant a `double` has no room for a fraction.
inline Currency StoreSmall(double raw)
{
    constexpr double NO_FRACTION = 0x1.8p52;
    return Currency::FromRaw(static_cast<std::int64_t>(raw + NO_FRACTION - NO_FRACTION));
}

/// The exact quotient of a sum of stored values, rounded. The divisor is not 0.
inline Currency StoreQuotient(Int128 raw, std::int64_t divisor)
{
    // Up to here a division in floating point rounds to the same integer, and is many times faster.
    constexpr std::int64_t SMALL = std::int64_t(1) << 51;
    if (raw > -SMALL && raw < SMALL) [[likely]]
        return StoreSmall(static_cast<double>(static_cast<std::int64_t>(raw)) / static_cast<double>(divisor));
    return StoreExact(DivideHalfEven<Int128>(raw, divisor));
}
