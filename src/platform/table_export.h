#pragma once

#include "platform/xls_writer.h"

/// In the order of the filters of a dialog that offers them all.
enum class ExportFormat { Xls, Html, Text };

/// Writes a table whose first row holds the captions: as a workbook, a web page, or lines of tab-separated cells.
/// `error` receives the reason of a failure.
[[nodiscard]] bool WriteTable(const QString& path, ExportFormat format, const std::vector<SheetRow>& rows,
                              QString* error = nullptr);
