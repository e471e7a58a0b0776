#pragma once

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

/// The first sheet of an .xlsx or .xls workbook, whatever the file's extension. A number becomes plain decimal text of
/// at most 15 digits, and a formula its stored value. Raises an `Error` when the file cannot be read.
Sheet ReadFirstSheet(const QString& path);
