#include "screens/framework/grid/grid_export.h"

#include "platform/files.h"
#include "platform/xls_writer.h"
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
    return keepNumbers && shown.IsNumeric() && text == shown.DisplayText(value) ? value : Value(text);
}

std::vector<SheetRow> ExportedRows(const GridView& view, bool keepNumbers)
{
    const GridModel& model = view.Model();
    std::vector<SheetRow> rows(model.rowCount() + 1);
    for (const int column : view.VisibleColumns()) {
        rows.front().emplace_back(model.Columns()[column].caption);
        for (int row = 0; row < model.rowCount(); ++row)
            rows[row + 1].push_back(ExportedCell(model, row, column, keepNumbers));
    }
    return rows;
}

QByteArray AsHtml(const std::vector<SheetRow>& rows)
{
    QString html = "<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\"></head>\n<body>\n"
                   "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
    for (const SheetRow& row : rows) {
        const QString tag = &row == &rows.front() ? "th" : "td";
        html += "<tr>";
        for (const Value& cell : row)
            html += u'<' + tag + u'>' + cell.AsString().toHtmlEscaped() + "</" + tag + u'>';
        html += "</tr>\n";
    }
    return (html + "</table>\n</body>\n</html>\n").toUtf8();
}

QString AsText(const std::vector<SheetRow>& rows)
{
    QString text;
    for (const SheetRow& row : rows) {
        QStringList cells;
        for (const Value& cell : row)
            cells.append(cell.AsString().replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' '));
        text += cells.join(u'\t') + "\r\n";
    }
    return text;
}

} // namespace

bool ExportGridToFile(const GridView& view, ExportFormat format, const QString& path, QString* error)
{
    const std::vector<SheetRow> rows = ExportedRows(view, format == ExportFormat::Xls);
    if (format == ExportFormat::Xls)
        return WriteXls(path, rows, error);
    return format == ExportFormat::Html ? WriteFile(path, AsHtml(rows), error)
                                        : WriteTextFile(path, AsText(rows), error);
}
