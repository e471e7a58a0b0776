#pragma once

#include "platform/font.h"

namespace fundrail {

/// The look of a grid's titles, rows or totals.
struct GridBand {
    FontSpec font{.color = clBlack};
    Color color = clBtnFace;
    int height = 20;
};

/// The look that "Bank.ini" gives to every record grid. As constructed, it is the look without that file.
struct TGridParam {
    static constexpr Color PALE_GREEN = 0xC0DCC0;

    static TGridParam Load();

    GridBand header;
    GridBand data{.color = clWhite};
    GridBand footer{.font = {.color = clRed}, .color = PALE_GREEN};

    Color titleUpColor = 0;
    Color titleHotColor = 0; ///< While the grid has the focus.
    Color oldColor = 0;      ///< Of the odd rows.
    Color evenColor = 0;
    Color selectColor = 0;
    Color focusColColor = 0;
    Color checkedColor = 0;
    Color titleLineColor = clGray;
    Color dataLineColor = clSilver;

    bool changeHeadColorFlag = false; ///< The two title colours are used.
    bool changeDataColorFlag = false; ///< The five row colours are used.
    bool fixed3DFlag = false;
    bool linesFlag = false;
    bool rowSelectFlag = false;
    bool footerCountFlag = false;
    bool createIndexFlag = false;
    bool columnsHintFlag = false;

    QString totalCaption = "合计";
    QString buttonGlyphFileName;
};

} // namespace fundrail
