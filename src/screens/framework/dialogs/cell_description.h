#pragma once

// The XML files that lay a record out as cells: a root with the sizes and fonts, and a "row" element for each cell.

#include "platform/color.h"
#include "platform/xml.h"

#include <QSize>

#include <vector>

class QWidget;
class TQ7LabelGrid;

std::vector<pugi::xml_node> CellRows(pugi::xml_node root);

QSize CellSize(pugi::xml_node root);

/// A size in pixels, kept within reason.
int SizeAttribute(pugi::xml_node node, const char* name, int fallback);

/// A cell in one background colour, with the row's caption and fonts.
TQ7LabelGrid* MakeDescribedCell(pugi::xml_node row, Color background, QWidget* parent);

/// `value`, or its text in the row's "Dict" (such as "0=否,1=是") when there is one.
QString CellValue(pugi::xml_node row, const QString& value);
