#pragma once

#include "platform/table_export.h"

namespace fundrail {

class TFormatDBGrid;

/// Asks for a file and writes the grid to it as the trader sees it, with its totals. False when that was cancelled or
/// has failed, of which only the error log is told.
bool ExportGrid(TFormatDBGrid& grid, ExportFormat format);

} // namespace fundrail
