#pragma once

class QMenu;

namespace fundrail {

class TFormatDBGrid;

/// The grid's own actions, then export and printing with the captions of [GridMenu]. The menu belongs to the grid;
/// there is none unless that section has exactly ten values.
QMenu* BuildGridMenu(TFormatDBGrid& grid);

} // namespace fundrail
