#pragma once

#include <QString>

class GridView;

/// In the order of the filters of the dialog that offers them all.
enum class ExportFormat { Xls, Html, Text };

/// Writes the captions and the rows as the trader sees them: the visible columns, filtered and sorted. `error`
/// receives the reason of a failure.
[[nodiscard]] bool ExportGridToFile(const GridView& view, ExportFormat format, const QString& path, QString* error);
