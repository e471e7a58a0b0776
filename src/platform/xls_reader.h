#pragma once

#include <QString>

class Error;

#include <variant>
#include <vector>

/// The number format of a cell: its number, and its code where the workbook spells it out (a workbook leaves out the
/// codes of the built-in formats).
struct NumberFormat {
    int id = 0;
    QString code;
};

/// What a number format shows of a number.
enum class FormatKind { Number, Date, Time, DateTime, Elapsed };

/// Whether a format shows a date, a time, both or time elapsed. Its whole code is looked at, so a reader decides this
/// once for each format that the workbook holds, and its cells carry the answer.
FormatKind KindOf(const NumberFormat& format);

/// A value as a workbook stores it. An error is the text that it shows, such as "#DIV/0!".
using StoredValue = std::variant<QString, double, bool>;

/// A cell that holds a value. Rows and columns count from 1.
struct StoredCell {
    int row = 0;
    int column = 0;
    StoredValue value;
    FormatKind kind = FormatKind::Number; ///< Of the cell's number format.
};

struct StoredSheet {
    std::vector<StoredCell> cells;
    bool dates1904 = false; ///< Day 0 is 1904-01-01, not 1899-12-31.
};

// What a workbook may hold. A trader imports a list of at most a few thousand rows, so a file that passes one of these
// bounds is no such list: it is refused as soon as it passes it, and the refusal names the bound.
/// The file, and for an .xlsx what its members unpack to, all of them together.
constexpr qsizetype MOST_WORKBOOK_BYTES = 16 << 20;
/// Cells that hold a value; empty cells are dropped as they are read and do not count.
constexpr int MOST_WORKBOOK_CELLS = 50'000;
/// Texts in the table that the cells share.
constexpr int MOST_WORKBOOK_STRINGS = 50'000;
/// Tags and attributes of an .xlsx's members, all of them together. The members are read as documents, whose size
/// follows these rather than the bytes.
constexpr qsizetype MOST_WORKBOOK_MARKUP = 1'000'000;

/// The refusal of a workbook that passes one of the bounds, which `bound` names.
Error WorkbookTooLarge(const QString& bound);

/// The cells of the first sheet of a binary .xls workbook (BIFF8, as written from 1997 on); a formula gives the result
/// that was stored with it. Raises an `Error` for a damaged, encrypted or older workbook: every length, count and
/// index in the file is checked before it is used, and the bounds above are kept.
StoredSheet ReadXlsCells(const QByteArray& file);
