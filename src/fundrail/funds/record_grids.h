#pragma once

#include "fundrail/records/format_db_grid.h"

namespace fundrail {

inline constexpr char HISTORY_GRID[] = "DBMoreGrid";

/// One of the funds window's grids, formatted and with the texts of its code columns. `ownEntry` leads its menu.
TFormatDBGrid* MakeRecordGrid(const QString& name, QAction* ownEntry = nullptr);

} // namespace fundrail
