#pragma once

// The comparisons that a component's conditions and a grid's filters are written with.

#include <QString>

#include <compare>
#include <optional>

enum class RowComparison { Greater, GreaterOrEqual, Less, LessOrEqual, Equal, NotEqual, In, NotIn };

/// The comparison that a symbol such as ">=" or "not in" stands for, in any case.
std::optional<RowComparison> ParseRowComparison(const QString& symbol);

/// Every symbol, for error messages.
QString ComparisonSymbols();

inline bool IsListComparison(RowComparison comparison)
{
    return comparison == RowComparison::In || comparison == RowComparison::NotIn;
}

/// Whether two values that stand in that order satisfy the comparison.
bool OrderSatisfies(std::strong_ordering order, RowComparison comparison);

/// Compares code page bytes. For "in" and "not in", `right` is a list with commas.
bool TextSatisfies(const QString& left, RowComparison comparison, const QString& right);
