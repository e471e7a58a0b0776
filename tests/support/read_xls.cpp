#include "tests/support/read_xls.h"

#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

namespace {

Value ValueOf(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT:
        return static_cast<double>(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return cell.value.double_value;
    default:
        return QString::fromUtf8(cell.value.text_value);
    }
}

} // namespace

std::vector<SheetRow> ReadXlsBack(const QString& path)
{
    const void* book = nullptr;
    const auto close = qScopeGuard([&] { freexl_close(book); });
    unsigned rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_open(QFile::encodeName(path), &book) != FREEXL_OK || freexl_select_active_worksheet(book, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(book, &rowCount, &columnCount) != FREEXL_OK)
        return {};

    std::vector<SheetRow> rows(rowCount);
    for (unsigned row = 0; row < rowCount; ++row) {
        for (unsigned short column = 0; column < columnCount; ++column) {
            FreeXL_CellValue cell{FREEXL_CELL_NULL};
            freexl_get_cell_value(book, row, column, &cell);
            rows[row].push_back(ValueOf(cell));
        }
    }
    return rows;
}
