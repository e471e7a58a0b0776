#pragma once

#include "platform/font.h"

#include <QBrush>

struct CellStyle {
    FontSpec font;
    Color color = clWindow;
    Color textColor = clWindowText;
    QPixmap bitmap; ///< Tiled in place of the colour.

    QBrush Brush() const { return bitmap.isNull() ? QBrush(ToQColor(color)) : QBrush(bitmap); }
};

// Numbered as the dictionary numbers them.
enum class GridLook { Flat, Standard, UltraFlat, Office };
enum class GridLines { Both, None, Vertical, Horizontal };
enum class FilterPosition { Top, Bottom };

/// Everything about a grid's look and behaviour but its columns. The defaults are those of a missing key.
struct GridOptions {
    int frameWidth = 0;
    Color frameColor = clWindow;
    GridLook look = GridLook::Flat;
    int dataRowHeight = 23;
    int headerHeight = 25;

    QString keyFieldName;
    FilterPosition filterPosition = FilterPosition::Bottom;
    bool columnFilterVisible = true;
    bool columnsQuickCustomization = false;
    bool columnsAutoWidth = false;
    bool footerVisible = false;
    Color gridLineColor = clBlack;
    GridLines gridLines = GridLines::Both;
    bool navigatorVisible = false;
    bool cellSelect = true;
    bool hideSelection = false;
    bool hideFocusRect = true;
    bool hideFocusRectOnExit = true;
    bool unselectFocusedRecordOnExit = false;

    CellStyle header;
    CellStyle footer;
    CellStyle content;
    CellStyle contentEven;
    CellStyle contentOdd;
    CellStyle inactive;
    CellStyle selection;
    CellStyle background;
};
