#pragma once

// From the dictionary's description of a grid to what the grid widgets take, and back.

#include "core/dictionary/grid_xml.h"
#include "screens/framework/grid/grid_column.h"
#include "screens/framework/grid/grid_options.h"

class GridView;

/// "GridParams", the cell styles, and the entry named `gridId` or else "DefaultPrivateParams".
GridOptions LoadGridOptions(const TStringXML& strings, const QString& gridId);

/// `font` is the one in which the caption must fit.
GridColumn DescribedColumn(const TGridColumn& description, const TStringXML& strings, const QFont& font);
Field DescribedField(const TGridColumn& description);

/// Writes the order, widths and visibility of the view's columns into the description, and the whole dictionary to
/// `file`. When that fails, both stay as they were.
[[nodiscard]] bool SaveGridLayout(TGridXML& grids, const QString& gridId, const GridView& view, const QString& file);
