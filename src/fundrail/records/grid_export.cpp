/*
 * Writes the shown columns of a grid to a file that the user picks. The grid is first copied into
 * rows of values, titles first and totals last, and these go to the table writer together with the
 * format.
 */
#include "fundrail/records/grid_export.h"

#include "fundrail/link/logs.h"
#include "fundrail/records/format_db_grid.h"
#include "platform/file_dialogs.h"
#include "platform/format.h"
#include "platform/text.h"

namespace fundrail {

namespace {

// The operation is the name that the error log gives for a failed export.
struct Exporter {
    const char* operation;
    const char* extension;
    const char* filter;
};

/// In the order of `ExportFormat`.
constexpr Exporter EXPORTERS[]{{"ExportGridToExcel", "xls", "Excel 文档 (*.xls)|*.xls"},
                               {"ExportGridToHTML", "htm", "HTML 文件 (*.htm)|*.htm"},
                               {"ExportGridToText", "txt", "文本文件 (*.txt)|*.txt"}};

std::vector<SheetRow> ExportedRows(const TFormatDBGrid& grid, bool keepNumbers)
{
    // A number goes out as a number only for the format that asks for it and where the model has
    // one; otherwise the cell's text is used.
    const auto cell = [keepNumbers](const std::optional<Currency>& number, const QString& text) {
        return keepNumbers && number ? Value(*number) : Value(text);
    };
    const RecordModel& records = grid.Records();
    const bool withTotals = grid.gridParam.footerCountFlag;
    // `withTotals` counts as 0 or 1, so five records with totals make seven rows. Each column then
    // adds one cell to every row, which keeps the cells aligned.
    std::vector<SheetRow> rows(1 + records.rowCount() + withTotals);
    for (const int column : grid.ShownColumns()) {
        rows.front().emplace_back(records.Columns()[column].caption);
        for (int row = 0; row < records.rowCount(); ++row)
            rows[row + 1].push_back(cell(records.NumberAt(row, column), records.TextAt(row, column)));
        if (withTotals)
            rows.back().push_back(cell(records.TotalNumber(column), records.TotalText(column)));
    }
    return rows;
}

} // namespace

bool ExportGrid(TFormatDBGrid& grid, ExportFormat format)
{
    const Exporter& exporter = EXPORTERS[static_cast<int>(format)];
    const auto file = AskSaveFile(&grid, exporter.filter);
    if (!file)
        return false;
    const QString extension = exporter.extension;
    QString path = file->path;
    if (!SameText(path.right(extension.size()), extension))
        path += u'.' + extension;

    QString reason;
    const bool written = WriteTable(path, format, ExportedRows(grid, format == ExportFormat::Xls), &reason);
    if (!written)
        WriteErrorLog(Format("uQDBGrid -> %s ->%s", exporter.operation, reason));
    return written;
}

} // namespace fundrail
