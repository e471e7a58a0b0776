#pragma once

// The look of a `TRedTabSet`, and the slanted edges of its tabs.

#include "platform/color.h"

#include <QImage>

namespace fundrail {

enum class TTabStyle { tsStandard, tsOwnerDraw };

struct TabSetLook {
    bool autoScroll = true;
    bool ditherBackground = true;
    bool parentBackground = false;
    bool softTop = false;
    bool reverseFlag = false; ///< The last right edge is drawn as far to the left of its tab.
    int startMargin = 5;
    int endMargin = 5;
    TTabStyle style = TTabStyle::tsStandard;
    int tabHeight = 20; ///< When the owner draws.
    Color backgroundColor = clBtnFace;
    Color selectedColor = clBtnFace;
    Color unselectedColor = clWindow;
    Color lineColor = clRed;
    Color selectedFontColor = clRed;
};

inline constexpr int TAB_EDGE_WIDTH = 9;

enum class TabSide { Left, Right };

/// Transparent where the tab is not.
QImage BuildEdgeImage(TabSide side, bool selected, int itemHeight, const TabSetLook& look);

} // namespace fundrail
