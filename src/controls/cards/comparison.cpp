/*
 * Parses comparison symbols and applies the comparisons to an ordering or to text. TextSatisfies
 * turns a plain comparison into an ordering for OrderSatisfies and handles lists itself.
 */
#include "controls/cards/comparison.h"

#include "platform/code_page.h"
#include "platform/text.h"

namespace {

/// In the order of `RowComparison`.
QStringList Symbols()
{
    return {">", ">=", "<", "<=", "=", "<>", "in", "not in"};
}

} // namespace

std::optional<RowComparison> ParseRowComparison(const QString& symbol)
{
    // The position in the list is cast to the enum, so a symbol and its enumerator must be added
    // at the same place.
    const qsizetype index = Symbols().indexOf(LowerCase(symbol));
    return index < 0 ? std::nullopt : std::optional(static_cast<RowComparison>(index));
}

QString ComparisonSymbols()
{
    return Symbols().join(u' ');
}

bool OrderSatisfies(std::strong_ordering order, RowComparison comparison)
{
    switch (comparison) {
    case RowComparison::Greater:
        return std::is_gt(order);
    case RowComparison::GreaterOrEqual:
        return std::is_gteq(order);
    case RowComparison::Less:
        return std::is_lt(order);
    case RowComparison::LessOrEqual:
        return std::is_lteq(order);
    case RowComparison::Equal:
    case RowComparison::In:
        return std::is_eq(order);
    case RowComparison::NotEqual:
    case RowComparison::NotIn:
        break;
    }
    return std::is_neq(order);
}

bool TextSatisfies(const QString& left, RowComparison comparison, const QString& right)
{
    if (!IsListComparison(comparison))
        return OrderSatisfies(CompareBytes(left, right) <=> 0, comparison);
    // A blank list holds nothing, not even an empty left value, which split would otherwise find.
    // Only the ends of the whole list are trimmed: in "a, b" the second item keeps its space.
    const bool listed = !IsBlank(right) && Trim(right).split(u',').contains(left);
    return listed == (comparison == RowComparison::In);
}
