/*
 * Turns the stored cells of a workbook into a dense grid that a test can compare whole.
 */
#include "tests/support/read_xls.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/xls_reader.h"

std::vector<SheetRow> ReadXlsBack(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadFile(path);
    StoredSheet sheet;
    if (!bytes || !Guarded([&] { sheet = ReadXlsCells(*bytes); }))
        return {};

    std::vector<SheetRow> rows;
    // Cells count from 1: a lone cell at row 2, column 3 gives two rows of three values, the other
    // five null.
    for (const StoredCell& cell : sheet.cells) {
        rows.resize(std::max<std::size_t>(rows.size(), cell.row));
        for (SheetRow& row : rows)
            row.resize(std::max<std::size_t>(row.size(), cell.column));
        rows[cell.row - 1][cell.column - 1] = std::visit([](const auto& value) { return Value(value); }, cell.value);
    }
    return rows;
}
