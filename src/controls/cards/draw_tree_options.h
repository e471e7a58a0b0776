#pragma once

#include "controls/drawing/gradient.h"
#include "platform/font.h"

enum class TMarketViewStyle { Line, Cell };

struct DrawTreeColumn {
    QString name;
    QString fieldName; ///< What a click on its header sorts by.
    QString text;
    int width = 75;
    int minWidth = 10;
    int maxWidth = 10000;
    int margin = 4;
    Qt::Alignment alignment = Qt::AlignHCenter;
};

/// The look of a templated grid. The values here are those before a template is loaded.
struct DrawTreeOptions {
    TMarketViewStyle viewStyle = TMarketViewStyle::Line; ///< Cells have no header.
    bool autoResizeColumn = true;
    int rowHeight = 60;
    bool hasBorder = false;
    int borderWidth = 1;
    Color borderColor = clSilver;
    Color background = 0xF7F7F7;
    Color highlightColor = clYellow; ///< Behind what a search has found.

    bool showHorzGridLines = true;
    bool showVertGridLines = true;
    Qt::PenStyle lineStyle = Qt::DotLine;
    Color gridLineHColor = clSilver;
    Color gridLineVColor = clSilver;

    bool showFocusedSelect = true;
    Color focusedSelectionColor = clHighlight;
    Color focusedSelectionBorderColor = clHighlight;
    Color unFocusedSelectionColor = clHighlight;
    Color unFocusedSelectionBorderColor = clHighlight;

    bool headerVisible = true;
    int headerHeight = 23;
    FontSpec headerFont{.size = 11};
    Color headerColor = clWhite;
    bool showGridHeaderLine = true;
    bool useGradients = true;
    TBasicGradientDirection gradientDirection = TBasicGradientDirection::gdHorizontalEnd;
    Color gradientColorStart = clWhite;
    Color gradientColorStop = 0xFFE3BD;
    Color sortGlyphLine1 = clRed;
    Color sortGlyphLine2 = clRed;
    Color sortGlyphColor = clRed;
};
