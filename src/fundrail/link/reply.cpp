/*
 * Turns the body of a reply into rows. SplitBody cuts it into one flat list of entries, in which
 * the names come first and the values follow row by row. FillDataSet walks that list in steps of
 * columnCount and sends each value through the formatter chosen for its column.
 */
#include "fundrail/link/reply.h"

#include "fundrail/link/frame.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>

namespace fundrail {

namespace {

using Formatter = QString (*)(const QString&);

QStringList SplitBody(const QByteArray& body)
{
    const QString text = FromCodePage(body);
    if (IsBlank(text))
        return {};
    QStringList entries = text.split(QLatin1Char(FIELD_END));
    // The mark ends each field, so the split yields one empty entry too many. Only that one goes:
    // an empty last value is kept.
    if (entries.last().isEmpty())
        entries.removeLast();
    return entries;
}

QString FormatMoneyField(const QString& text)
{
    if (IsBlank(text))
        return "0";
    const auto hundredths = Currency::Parse(Trim(text));
    if (!hundredths)
        throw Error(Format("“%s”不是有效的金额", text));
    return FormatNumber("0.00", *hundredths / 100);
}

Formatter FormatterOf(const Field& field, const FieldLists& lists)
{
    const auto isIn = [name = Trim(field.name)](const QStringList& list) {
        return std::ranges::any_of(list, [&](const QString& entry) { return SameText(entry, name); });
    };
    // The first list that holds the name wins, so a column in both money and dates is treated as
    // money.
    if (isIn(lists.money))
        return FormatMoneyField;
    if (isIn(lists.dates))
        return FormatDateField;
    if (isIn(lists.times))
        return FormatTimeField;
    return [](const QString& text) { return text; };
}

} // namespace

QString GetReplyField(const QByteArray& body, int row, int columnCount, int column)
{
    // With 3 columns, row 2 and column 1 give entry 4. value() returns an empty text for an index
    // outside the list.
    return SplitBody(body).value(column + columnCount * (row - 1));
}

QString FormatDateField(const QString& text)
{
    return text.size() < 8 ? text : text.left(4) + u'-' + text.mid(4, 2) + u'-' + text.mid(6, 2);
}

QString FormatTimeField(const QString& text)
{
    return text.size() < 6 ? text : text.left(2) + u':' + text.mid(2, 2) + u':' + text.mid(4, 2);
}

void FillDataSet(DataSet& rows, const QByteArray& body, int columnCount, const FieldLists& lists)
{
    const QStringList entries = SplitBody(body);
    if (entries.isEmpty() || entries.size() < columnCount)
        return;
    if (rows.FieldCount() == 0)
        rows = DataSet::OfTexts(entries.first(columnCount));
    // A count of 0 would keep the loop below from advancing, and a count above the set's fields
    // would index past the formatters.
    if (columnCount == 0 || columnCount > rows.FieldCount())
        throw Error(Format("应答的列数(%d)不正确", columnCount));

    std::vector<Formatter> formatters;
    for (const Field& field : rows.Fields())
        formatters.push_back(FormatterOf(field, lists));

    // Starting at columnCount skips the names row. It is not compared with a set that already has
    // fields, so values are matched to columns by position.
    for (qsizetype start = columnCount; start < entries.size(); start += columnCount) {
        std::vector<Value> values;
        for (const QString& entry : entries.mid(start, columnCount))
            values.emplace_back(formatters[values.size()](entry));
        rows.Append(std::move(values));
    }
}

} // namespace fundrail
