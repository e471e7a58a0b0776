/*
 * Turns rows of cells into a file in one of three formats. `WriteTable` leaves workbooks to
 * `WriteXls`; for the other two it builds the whole content in memory first and then writes it in
 * one call.
 */
#include "platform/table_export.h"

#include "platform/files.h"

namespace {

QByteArray AsHtml(const std::vector<SheetRow>& rows)
{
    QString html = "<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\"></head>\n<body>\n"
                   "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
    for (const SheetRow& row : rows) {
        // The caption row is told by its address, not its content, so a later row equal to it
        // still gets "td".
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
        // A tab or line break within a cell would shift the columns or split the row. Each becomes
        // one space, so CR LF leaves two.
        for (const Value& cell : row)
            cells.append(cell.AsString().replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' '));
        text += cells.join(u'\t') + "\r\n";
    }
    return text;
}

} // namespace

bool WriteTable(const QString& path, ExportFormat format, const std::vector<SheetRow>& rows, QString* error)
{
    if (format == ExportFormat::Xls)
        return WriteXls(path, rows, error);
    return format == ExportFormat::Html ? WriteFile(path, AsHtml(rows), error)
                                        : WriteTextFile(path, AsText(rows), error);
}
