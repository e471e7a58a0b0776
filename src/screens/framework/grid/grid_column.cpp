/*
 * Turns a column's values into the text that the grid shows, and orders two values, which the
 * filter tests build on.
 */
#include "screens/framework/grid/grid_column.h"

#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/text.h"

namespace {

QString FormattedNumber(const QString& pattern, const Value& value)
{
    // A double is formatted directly. Other values go through their text, and text that is no
    // amount is shown unchanged.
    if (const auto* number = std::get_if<double>(&value.Data()))
        return FormatNumber(pattern, *number);
    const QString text = value.AsString();
    const auto amount = Currency::Parse(text);
    return amount ? FormatNumber(pattern, *amount) : text;
}

} // namespace

bool GridColumn::IsNumeric() const
{
    const bool holdsNumbers = type == FieldType::Integer || type == FieldType::Float || type == FieldType::Currency;
    return holdsNumbers && codeTexts.isEmpty() && kind != ColumnKind::Link;
}

// The first rule that fits wins: link prefix, number format, code text. Codes are looked up
// trimmed, and an unlisted one shows its own text.
QString GridColumn::DisplayText(const Value& value) const
{
    if (kind == ColumnKind::Link)
        return linkPrefix + value.AsString();
    if (!displayFormat.isEmpty())
        return FormattedNumber(displayFormat, value);
    const QString text = value.AsString();
    return codeTexts.isEmpty() ? text : codeTexts.value(Trim(text), text);
}

int CompareValues(const Value& left, const Value& right)
{
    const auto* leftText = std::get_if<QString>(&left.Data());
    const auto* rightText = std::get_if<QString>(&right.Data());
    if (leftText && rightText)
        return CompareBytes(*leftText, *rightText);
    // A variant's operator< compares the position of the alternatives first, and the values only
    // when both hold the same one.
    return left.Data() < right.Data() ? -1 : right.Data() < left.Data() ? 1 : 0;
}
