#pragma once

// The conditions that a trader sets on a grid's columns. They act on the view alone.

#include "screens/framework/grid/grid_column.h"

#include <span>

enum class FilterOperator {
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Like,
    NotLike,
    Blank,
    NotBlank,
    Between,
    NotBetween,
    InList,
    NotInList,
};

struct FilterOperatorInfo {
    static constexpr int ANY_NUMBER = -1;

    FilterOperator op;
    const char* id; ///< In a saved filter.
    const char* caption;
    int valueCount;
};

/// In the order of `FilterOperator`.
std::span<const FilterOperatorInfo> FilterOperators();
const FilterOperatorInfo& InfoOf(FilterOperator op);

/// Values are written as the column shows them. In a pattern "%" stands for any text and "_" for one character.
struct FilterCondition {
    QString field;
    FilterOperator op = FilterOperator::Equal;
    QStringList values;

    bool operator==(const FilterCondition&) const = default;
};

/// Conditions and further groups of which all, or any, must hold. An empty group holds for every row.
struct GridFilter {
    bool any = false;
    bool negated = false;
    std::vector<FilterCondition> conditions;
    std::vector<GridFilter> groups;

    bool IsEmpty() const;
    bool Mentions(const QString& field) const;
    bool operator==(const GridFilter&) const = default;
};

/// What `filter` asks of that field alone.
GridFilter ColumnFilter(const GridFilter& filter, const QString& field);

/// `filter` with `conditions` in place of what it asked of that field alone.
GridFilter WithColumnFilter(GridFilter filter, const QString& field, const GridFilter& conditions);

/// The test of a record whose fields are `columns`. A condition on another field is left out.
DataSet::Filter CompileFilter(const GridFilter& filter, const std::vector<GridColumn>& columns);

/// For instance "(数量 大于等于 10) 并且 (买卖 等于 买入)".
QString DescribeFilter(const GridFilter& filter, const std::vector<GridColumn>& columns);

QByteArray SaveFilter(const GridFilter& filter);
std::optional<GridFilter> LoadFilter(const QByteArray& bytes);
