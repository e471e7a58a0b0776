#pragma once

#include "platform/xls_reader.h"

#include <QRect>
#include <QString>

#include <map>

/// The cells of a sheet that hold a value, as texts. Rows and columns count from 1.
class Sheet {
public:
    /// An empty text is no value. Raises an `Error` for a place that no sheet has.
    void SetCell(int row, int column, const QString& text);
    QString Cell(int row, int column) const;

    /// The smallest rectangle around the values, with columns as x and rows as y; empty for an empty sheet.
    QRect UsedRange() const { return used_; }

private:
    std::map<std::pair<int, int>, QString> cells_;
    QRect used_;
};

/// The text of a stored value, as both kinds of workbook read. A number whose format shows a date, a time or both
/// reads as "2024-02-29", "13:45:10" or "2024-02-29 13:45:10" (to the nearest second); one whose format counts hours,
/// minutes or seconds past a day, such as "[h]:mm", as the whole hours, then minutes and seconds ("36:00:00"); any
/// other number as plain decimal text of at most 15 digits. A truth value is "TRUE" or "FALSE", an error its text, such
/// as "#DIV/0!".
QString CellText(const StoredValue& value, const NumberFormat& format, bool dates1904);
/// The same, for a format whose kind has been decided.
QString CellText(const StoredValue& value, FormatKind kind, bool dates1904);

/// The first sheet of an .xlsx or .xls workbook, whatever the file's extension; a formula gives its stored result, and
/// a moment that an .xlsx stores as text reads as a number of days would. Raises an `Error` when the file cannot be
/// read or passes a bound of `MOST_WORKBOOK_BYTES` and its kin, as soon as it passes it.
Sheet ReadFirstSheet(const QString& path);
