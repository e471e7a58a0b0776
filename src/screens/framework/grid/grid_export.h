#pragma once

#include "platform/table_export.h"

class GridView;

/// Writes the captions and the rows as the trader sees them: the visible columns, filtered and sorted. `error`
/// receives the reason of a failure.
[[nodiscard]] bool ExportGridToFile(const GridView& view, ExportFormat format, const QString& path, QString* error);
