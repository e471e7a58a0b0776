/*
 * Decides which rows pass a filter and in what order row positions stand. A filter checks its
 * symbol and type once, when it is built, and then compares a field with a fixed value or with
 * another field of the same row. Sorting turns a field's values into keys, numbers if all of them
 * can be read and padded text otherwise, and reorders the positions while the rows stay in place.
 */
#include "controls/cards/market_rows.h"

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>

namespace {

// Refusing list comparisons for other types here means that AcceptsNumbers never meets one.
RowComparison FilterComparison(const QString& symbol, FieldType fieldType)
{
    const auto comparison = ParseRowComparison(symbol);
    if (!comparison)
        throw Error(Format("过滤条件 (%s) 设置有误, 只支持[%s]", LowerCase(symbol), ComparisonSymbols()));
    if (IsListComparison(*comparison) && fieldType != FieldType::String)
        throw Error("非字符类型字段不能使用[in, not in]!");
    return *comparison;
}

// A single unreadable value gives up the whole field, so numbers and text are never mixed in one
// sort. An empty value takes the default Currency.
std::optional<std::vector<Currency>> NumberKeys(const QStringList& values)
{
    std::vector<Currency> keys;
    for (const QString& value : values) {
        const auto number = value.isEmpty() ? Currency() : Currency::Parse(value);
        if (!number)
            return std::nullopt;
        keys.push_back(*number);
    }
    return keys;
}

std::vector<std::string> TextKeys(const QStringList& values)
{
    std::vector<std::string> keys;
    std::size_t length = 0;
    for (const QString& value : values)
        length = std::max(length, keys.emplace_back(ToCodePage(UpperCase(value)).toStdString()).size());
    // Padding to the longest key, counted in code page bytes, makes digits line up: "9" beside
    // "10A" becomes "009" and sorts first.
    for (std::string& key : keys)
        key.insert(0, length - key.size(), '0');
    return keys;
}

/// `keys` has one key for each position.
template <typename Key>
void SortByKeys(std::vector<int>& positions, std::vector<Key> keys, Qt::SortOrder direction)
{
    std::vector<std::pair<Key, int>> entries;
    for (std::size_t i = 0; i < positions.size(); ++i)
        entries.emplace_back(std::move(keys[i]), positions[i]);
    // Compares the keys alone. Comparing whole pairs would order ties by position and undo the
    // earlier, less important sorts.
    std::stable_sort(entries.begin(), entries.end(), [=](const auto& a, const auto& b) {
        return direction == Qt::AscendingOrder ? a.first < b.first : b.first < a.first;
    });
    std::transform(entries.begin(), entries.end(), positions.begin(), [](const auto& entry) { return entry.second; });
}

} // namespace

TFilterItem::TFilterItem(const QString& field, FieldType fieldType, const QString& symbol, const QString& value,
                         FilterOrigin origin)
    : field_(UpperCase(field))
    , fieldType_(fieldType)
    , comparison_(FilterComparison(symbol, fieldType))
    , value_(UpperCase(value))
    , origin_(origin)
{
}

bool TFilterItem::Accepts(const RowFields& row) const
{
    // A filter without a field lets every row through.
    if (field_.isEmpty())
        return true;

    // "{PRICE}" is cut down to PRICE and looked up in the same row. For list comparisons the brace
    // is ordinary text.
    const bool namesField = value_.startsWith(u'{') && !IsListComparison(comparison_);
    const QString left = row.GetFieldValue(field_);
    const QString right = namesField ? row.GetFieldValue(value_.mid(1).section(u'}', 0, 0)) : value_;
    if (fieldType_ == FieldType::Integer || fieldType_ == FieldType::Float)
        return AcceptsNumbers(left, right);
    // The fixed value was put in upper case by the constructor, so the left side must follow; two
    // fields are compared as they stand.
    return TextSatisfies(namesField ? left : UpperCase(left), comparison_, right);
}

// The defaults for unreadable numbers are chosen so that two unreadable sides satisfy no relation:
// "=" compares 0 with -1, "<>" 0 with 0, ">=" -1 with 0, and "<=" 0 with -1.
bool TFilterItem::AcceptsNumbers(const QString& left, const QString& right) const
{
    const bool greater = comparison_ == RowComparison::Greater || comparison_ == RowComparison::GreaterOrEqual;
    const Currency leftDefault = greater ? -1 : 0;
    const Currency rightDefault = greater || comparison_ == RowComparison::NotEqual ? 0 : -1;
    return OrderSatisfies(Currency::Parse(left).value_or(leftDefault) <=> Currency::Parse(right).value_or(rightDefault),
                          comparison_);
}

void SortRows(std::vector<int>& positions, const std::vector<TMarketData>& rows, const std::vector<TSortItem>& sorts)
{
    // Stable sorts, from the least important field to the most important.
    for (auto sort = sorts.rbegin(); sort != sorts.rend(); ++sort) {
        if (sort->field.isEmpty())
            continue;
        QStringList values;
        for (const int position : positions)
            values << rows[position].fields.GetFieldValue(sort->field);
        if (auto numbers = NumberKeys(values))
            SortByKeys(positions, std::move(*numbers), sort->direction);
        else
            SortByKeys(positions, TextKeys(values), sort->direction);
    }
}
