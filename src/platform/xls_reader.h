#pragma once

#include <QString>

#include <variant>
#include <vector>

/// The number format of a cell: its number, and its code where the workbook spells it out (a workbook leaves out the
/// codes of the built-in formats).
struct NumberFormat {
    int id = 0;
    QString code;
};

/// A value as a workbook stores it. An error is the text that it shows, such as "#DIV/0!".
using StoredValue = std::variant<QString, double, bool>;

/// A cell that holds a value. Rows and columns count from 1.
struct StoredCell {
    int row = 0;
    int column = 0;
    StoredValue value;
    NumberFormat format;
};

struct StoredSheet {
    std::vector<StoredCell> cells;
    bool dates1904 = false; ///< Day 0 is 1904-01-01, not 1899-12-31.
};

/// The cells of the first sheet of a binary .xls workbook (BIFF8, as written from 1997 on); a formula gives the result
/// that was stored with it. Raises an `Error` for a damaged, encrypted or older workbook: every length, count and
/// index in the file is checked before it is used.
StoredSheet ReadXlsCells(const QByteArray& file);
