/*
 * Builds a table of the captions and cells in view order and hands it to WriteTable, with real
 * numbers for Xls and text for other formats.
 */
#include "screens/framework/grid/grid_export.h"

#include "screens/framework/grid/grid_view.h"

namespace {

/// With `keepNumbers`, a cell that shows its own number gives that number in place of its text.
Value ExportedCell(const GridModel& model, int row, int column, bool keepNumbers)
{
    const GridColumn& shown = model.Columns()[column];
    const Value& value = model.ValueAt(row, column);
    if (shown.IsCheck())
        return QString(value.AsBoolean() ? "√" : "");
    const QString text = model.LookAt(row, column).text;
    // If the look's text differs from the column's own, that text is exported, not the number. A
    // 0.5 shown as "0.50" by the format stays the number 0.5.
    return keepNumbers && shown.IsNumeric() && text == shown.DisplayText(value) ? value : Value(text);
}

std::vector<SheetRow> ExportedRows(const GridView& view, bool keepNumbers)
{
    const GridModel& model = view.Model();
    // The extra row at the front holds the captions, so grid row 0 goes to rows[1].
    std::vector<SheetRow> rows(model.rowCount() + 1);
    for (const int column : view.VisibleColumns()) {
        rows.front().emplace_back(model.Columns()[column].caption);
        for (int row = 0; row < model.rowCount(); ++row)
            rows[row + 1].push_back(ExportedCell(model, row, column, keepNumbers));
    }
    return rows;
}

} // namespace

bool ExportGridToFile(const GridView& view, ExportFormat format, const QString& path, QString* error)
{
    return WriteTable(path, format, ExportedRows(view, format == ExportFormat::Xls), error);
}
