// The operators, and the functions whose operands may be series or numbers alike.

#include "market/formula/formula_call.h"
#include "market/formula/function_table.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <tuple>

namespace {

constexpr Real RADIANS_A_DEGREE = std::numbers::pi_v<Real> / 180;

// Values are carried multiplied by ONE, so a condition yields ONE or 0, which a formula reads as 1
// or 0.
constexpr Scaled Truth(bool holds)
{
    return holds ? ONE : 0;
}

/// Stores `rule(bar, operands...)` for every bar in turn.
template <int OperandCount, typename Rule>
bool ForEachBar(FormulaCall& call, Rule rule)
{
    // All operands are fetched before Result is called, so a missing one returns false with no bar
    // stored.
    std::array<Operand, OperandCount> operands;
    for (int index = 0; index < OperandCount; ++index) {
        const std::optional<Operand> operand = call.SeriesOrNumber(index);
        if (!operand)
            return false;
        operands[index] = *operand;
    }
    int bar = 0;
    // One rule object sees the bars once each, from 0 upward; BarsLast and BarsSince keep state in
    // it and depend on that order.
    for (Currency& value : call.Result(call.BarCount())) {
        value = Store(std::apply([&](const auto&... each) { return rule(bar, each...); }, operands));
        ++bar;
    }
    return true;
}

/// A rule on the scaled values of one bar.
template <int OperandCount, auto rule>
bool Elementwise(FormulaCall& call)
{
    return ForEachBar<OperandCount>(call, [](int bar, const auto&... operands) { return rule(operands[bar]...); });
}

/// A function of one real number.
template <auto function>
bool Math(FormulaCall& call)
{
    // The scale is taken off first and put back after: the root of 9 * ONE is 3 times the root of
    // ONE, not 3 * ONE.
    return ForEachBar<1>(call, [](int bar, const Operand& x) { return function(x[bar] / ONE) * ONE; });
}

template <typename Comparison>
bool Compare(FormulaCall& call)
{
    return ForEachBar<2>(call, [](int bar, auto& a, auto& b) { return Truth(Comparison()(a[bar], b[bar])); });
}

template <typename Operation>
bool Bitwise(FormulaCall& call)
{
    // Works on the bits of the whole parts: 6 & 3 gives 2. With operands of 0 or 1 the signs act
    // as logical and/or, but 2 & 1 gives 0 though neither is zero.
    return ForEachBar<2>(call,
                         [](int bar, auto& a, auto& b) { return Operation()(Trunc(a[bar]), Trunc(b[bar])) * ONE; });
}

Scaled Product(Scaled a, Scaled b)
{
    return a * b / ONE;
}

Scaled Quotient(Scaled a, Scaled b)
{
    // ONE cancels out in a plain division, hence the extra factor: 3 / 2 gives 1.5 * ONE. A zero
    // divisor gives 0.
    return b == 0 ? 0 : a * ONE / b;
}

Scaled Remainder(Scaled a, Scaled b)
{
    // The divisor is tested after truncation, as 0.5 becomes 0 and an integer % by 0 is undefined.
    // 7.9 mod 3.2 gives 1.
    return Trunc(b) == 0 ? 0 : Trunc(a) % Trunc(b) * ONE;
}

Scaled Power(Scaled a, Scaled b)
{
    return std::pow(a / ONE, b / ONE) * ONE;
}

Scaled Between(Scaled a, Scaled b, Scaled c)
{
    // The limits may come in either order and are themselves excluded: 5 lies between 9 and 1, but
    // 9 does not.
    return Truth((b < a && a < c) || (c < a && a < b));
}

/// At a pole the tangent of the nearest number would be huge instead of undefined.
Real Tangent(Real degrees)
{
    return std::fabs(std::fmod(degrees, 180)) == 90 ? 0 : std::tan(degrees * RADIANS_A_DEGREE);
}

bool BarsCount(FormulaCall& call)
{
    return ForEachBar<1>(call, [](int bar, const Operand&) { return (bar + 1) * ONE; });
}

bool BarsLast(FormulaCall& call)
{
    // A hit counts from the following bar on: if only x[4] is positive, bars 0 to 4 give 0, bar 5
    // gives 1 and bar 6 gives 2.
    return ForEachBar<1>(call, [latest = -1](int bar, const Operand& x) mutable {
        if (bar > 0 && x[bar - 1] > 0)
            latest = bar - 1;
        return latest < 0 ? 0 : (bar - latest) * ONE;
    });
}

bool BarsSince(FormulaCall& call)
{
    return ForEachBar<1>(call, [earliest = -1](int bar, const Operand& x) mutable {
        if (earliest < 0 && bar > 0 && x[bar - 1] > 0)
            earliest = bar - 1;
        return std::max(earliest, 0) * ONE;
    });
}

bool Cross(FormulaCall& call)
{
    // Strict on both bars: when a first touches b and rises above it one bar later, the bar before
    // is no longer below, and no cross is reported. Bar 0 has no predecessor and gives 0.
    return ForEachBar<2>(call, [](int bar, const Operand& a, const Operand& b) {
        return Truth(bar > 0 && a[bar - 1] < b[bar - 1] && a[bar] > b[bar]);
    });
}

bool If(FormulaCall& call)
{
    // The condition has to be a series, while the branches may be plain numbers. Any value other
    // than 0, a negative one too, selects a.
    return call.Series(0) && ForEachBar<3>(call, [](int bar, auto& condition, auto& a, auto& b) {
               return condition[bar] != 0 ? a[bar] : b[bar];
           });
}

// clang-format off
constexpr NamedRoutine OPERATORS[] = {
    {">=", Compare<std::greater_equal<>>},
    {"<=", Compare<std::less_equal<>>},
    {"+",  Elementwise<2, std::plus{}>},
    {"*",  Elementwise<2, Product>},
    {"/",  Elementwise<2, Quotient>},
    {"<",  Compare<std::less<>>},
    {">",  Compare<std::greater<>>},
    {"=",  Compare<std::equal_to<>>},
    {"|",  Bitwise<std::bit_or<>>},
    {"&",  Bitwise<std::bit_and<>>},
    {"-",  Elementwise<2, std::minus{}>},
};

// Functions that keep the scale, such as max, go through Elementwise. Those that need the real
// number go through Math: ceil must see 2.5, not 2.5 * ONE, to give 3.
constexpr NamedRoutine FUNCTIONS[] = {
    {"abs",       Elementwise<1, [](Scaled x) { return std::fabs(x); }>},
    {"reverse",   Elementwise<1, std::negate{}>},
    {"sgn",       Elementwise<1, [](Scaled x) { return Truth(x > 0) - Truth(x < 0); }>},
    {"not",       Elementwise<1, [](Scaled x) { return Truth(x == 0); }>},
    {"sqrt",      Math<[](Real x) { return std::sqrt(x); }>},
    {"sin",       Math<[](Real x) { return std::sin(x * RADIANS_A_DEGREE); }>},
    {"cos",       Math<[](Real x) { return std::cos(x * RADIANS_A_DEGREE); }>},
    {"tan",       Math<Tangent>},
    // The inverse functions scale their argument as the others do, and formulas in use rely on that.
    {"asin",      Math<[](Real x) { return std::asin(x * RADIANS_A_DEGREE); }>},
    {"acos",      Math<[](Real x) { return std::acos(x * RADIANS_A_DEGREE); }>},
    {"atan",      Math<[](Real x) { return std::atan(x * RADIANS_A_DEGREE); }>},
    {"log",       Math<[](Real x) { return std::log10(x); }>},
    {"ln",        Math<[](Real x) { return std::log10(x); }>}, // The same as LOG: formulas rely on it.
    {"exp",       Math<[](Real x) { return std::exp(x); }>},
    {"ceiling",   Math<[](Real x) { return std::ceil(x); }>},
    {"floor",     Math<[](Real x) { return std::floor(x); }>},
    {"intpart",   Math<[](Real x) { return std::trunc(x); }>},
    {"barscount", BarsCount},
    {"barslast",  BarsLast},
    {"barssince", BarsSince},
    {"max",       Elementwise<2, [](Scaled a, Scaled b) { return std::max(a, b); }>},
    {"min",       Elementwise<2, [](Scaled a, Scaled b) { return std::min(a, b); }>},
    {"pow",       Elementwise<2, Power>},
    {"mod",       Elementwise<2, Remainder>},
    {"cross",     Cross},
    {"if",        If},
    {"between",   Elementwise<3, Between>},
};
// clang-format on

} // namespace

std::span<const NamedRoutine> Operators()
{
    return OPERATORS;
}

std::span<const NamedRoutine> BarFunctions()
{
    return FUNCTIONS;
}
