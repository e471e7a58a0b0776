/*
 * Splits an answer into column names and rows of fields, then serves them by name from the first
 * row or as a whole list for any row.
 */
#include "core/requests/analyze_format_string.h"

#include "core/text/delimited_text.h"
#include "platform/text.h"

QStringList SplitColumnNames(const QString& record)
{
    QStringList names = SplitQuotedList(Trim(record), u' ');
    // Repeated blanks would otherwise leave empty names and shift the columns against the fields.
    names.removeAll(QString());
    return names;
}

bool TAnalyzeFormatString::Load(const QString& text)
{
    // A blank text returns before `Clear`, so earlier rows stay; a header without rows also
    // returns false, but drops them.
    if (IsBlank(text))
        return false;
    Clear();
    QStringList records = SplitLines(ReplaceSeparator(text, RECORD_SEPARATOR, "\r\n"));
    if (records.size() < 2)
        return false;
    columns_ = SplitColumnNames(records.takeFirst());
    for (const QString& record : std::as_const(records))
        rows_.push_back(SplitByChar(record, FIELD_SEPARATOR));
    return true;
}

void TAnalyzeFormatString::Clear()
{
    columns_.clear();
    rows_.clear();
}

QString TAnalyzeFormatString::GetValue(const QString& name, const QString& fallback) const
{
    // `Load` stores names only when a row follows, so a found column guarantees that `front()`
    // exists. The fallback covers a missing field, not an empty one.
    const qsizetype column = IndexOfItem(columns_, name);
    return column >= 0 && column < rows_.front().size() ? Trim(rows_.front()[column]) : fallback;
}

FieldList TAnalyzeFormatString::GetRow(int position) const
{
    FieldList row;
    if (position >= 0 && position < GetCount()) {
        // A short row gets empty values for its missing fields, and fields beyond the last column
        // are dropped.
        for (qsizetype column = 0; column < columns_.size(); ++column)
            row.Add(Trim(columns_[column]), Trim(rows_[position].value(column)));
    }
    return row;
}

std::vector<FieldList> TAnalyzeFormatString::Rows() const
{
    std::vector<FieldList> rows;
    rows.reserve(GetCount());
    for (int position = 0; position < GetCount(); ++position)
        rows.push_back(GetRow(position));
    return rows;
}
