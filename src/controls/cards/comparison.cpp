#include "controls/cards/comparison.h"

#include "platform/code_page.h"
#include "platform/text.h"

namespace {

/// In the order of `Comparison`.
QStringList Symbols()
{
    return {">", ">=", "<", "<=", "=", "<>", "in", "not in"};
}

} // namespace

std::optional<Comparison> ParseComparison(const QString& symbol)
{
    const qsizetype index = Symbols().indexOf(LowerCase(symbol));
    return index < 0 ? std::nullopt : std::optional(static_cast<Comparison>(index));
}

QString ComparisonSymbols()
{
    return Symbols().join(u' ');
}

bool OrderSatisfies(std::strong_ordering order, Comparison comparison)
{
    switch (comparison) {
    case Comparison::Greater:
        return std::is_gt(order);
    case Comparison::GreaterOrEqual:
        return std::is_gteq(order);
    case Comparison::Less:
        return std::is_lt(order);
    case Comparison::LessOrEqual:
        return std::is_lteq(order);
    case Comparison::Equal:
    case Comparison::In:
        return std::is_eq(order);
    case Comparison::NotEqual:
    case Comparison::NotIn:
        break;
    }
    return std::is_neq(order);
}

bool TextSatisfies(const QString& left, Comparison comparison, const QString& right)
{
    if (!IsListComparison(comparison))
        return OrderSatisfies(CompareBytes(left, right) <=> 0, comparison);
    const bool listed = !IsBlank(right) && Trim(right).split(u',').contains(left);
    return listed == (comparison == Comparison::In);
}
