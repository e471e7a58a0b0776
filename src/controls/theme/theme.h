#pragma once

#include "platform/color.h"

#include <QString>

class IHostSkin;

/// The looks that the host's skin supplies, each named after its key there.
struct ThemeValues {
    bool cxGrid_newstyle = false;
    bool UI_SKIN_ScrollBar = true;
    QString UI_FONT_DEFAULT_NAME = "宋体";
    Color UI_COLOR_RED = 0x5561FD;
    Color UI_COLOR_GREEN = 0x119E37;
    Color UI_COLOR_BLUE = 0xFF3C3C;
    Color UI_COLOR_GRAY = 0x424242;
    Color UI_COLOR_SILVER = 0xC0C0C0;
    Color UI_COLOR_WHITE = 0xEFEFEF;
    Color UI_COLOR_BLACK = 0x0A0A0A;
    QString html_msg_highlight = "$FFFFFF";
    Color UI_COLOR_DEFAULT_FONT = 0xC0C0C0;
    Color UI_COLOR_DEFAULT_FONT2 = 0x808080;
    Color UI_COLOR_DEFAULT_FONT3 = 0xFFFFFF;
    Color UI_COLOR_TREEVIEW_SELECTED_COLOR = 0x404040;
    Color UI_COLOR_TREEVIEW_SELECTED_FONT = 0xFFFFFF;
    Color UI_COLOR_FLATBUTTON_COLOR_START = 0x404040;
    Color UI_COLOR_FLATBUTTON_COLOR_STOP = 0x404040;
    Color UI_COLOR_FLATBUTTON_FRAME = 0x595959;
    bool UI_STYLE_BUTTON_ROUND = false;
    Color UI_COLOR_BUTTON_COLOR_START = 0x404040;
    Color UI_COLOR_BUTTON_COLOR_STOP = 0x404040;
    Color UI_COLOR_BUTTON_FRAME = 0x404040;
    Color UI_COLOR_BUTTON_HOT = 0xC0C0C0;
    Color UI_COLOR_PANEL_TITLE = 0x404040;
    Color UI_COLOR_PANEL_FRAME = 0x595959;
    Color UI_COLOR_PANEL_BACK = 0x262626;
    Color UI_COLOR_PAGE_SELECT_FRAME = 0x5561FD;
    Color UI_COLOR_TREEVIEW_FRAME = 0x595959;
    Color UI_COLOR_TREEVIEW_BACK = 0x262626;
    Color UI_COLOR_TREEVIEW_FONT = 0xC0C0C0;
    Color UI_COLOR_MEMO_FRAME = 0x595959;
    Color UI_COLOR_MEMO_BACK = 0x262626;
    Color UI_COLOR_PAGE_FRAME = 0x595959;
    Color UI_COLOR_PAGE_BACK = 0x262626;
    Color UI_COLOR_PAGE_TEXT_SELECT = 0xFFFFFF;
    Color UI_COLOR_PAGE_TEXT_UNSELECT = 0xC0C0C0;
    Color UI_COLOR_PAGE_TEXT_HOT = 0xFFFFFF;
    Color cxGrid_HeaderBorderColor = clBtnShadow;
    Color cxGrid_DropDownButtonBorderColor = 0xF6F3EC;
    Color cxGrid_DropDownButtonArrowColor = 0xF6F3EC;
    Color cxGrid_SortingMarkArrowColor1 = 0xFFFFFF;
    Color cxGrid_SortingMarkArrowColor2 = 0xFFFFFF;
    Color cxGrid_GridBorderColor = clBtnShadow;
    Color cxGrid_FooterSeparatorColor = clBtnFace;
    Color cxGrid_FooterFillColor = 0xFFFFFF;
    Color cxGrid_ButtonSymbolColor = clBlack;
    Color cxGrid_ButtonHotColor = 0xF4E2D3;
    Color cxGrid_ButtonPressedColor = 0xEFCBB4;
    Color cxGrid_ButtonDefaultColor = 0xF4E2D3;
    Color cxGrid_ButtonBorderNormalColor = 0xE5B99C;
    Color cxGrid_ButtonBorderDisabledColor = 0xD7962D;
    Color cxGrid_ButtonBorderDefaultColor = 0xD7962D;
    Color cxGrid_ButtonBorderOtherColor = 0xE5B99C;
    Color cxGrid_StatusBarBorderColor = 0xE5B99C;
    Color cxGrid_StatusBarColor1 = 0xF3DAC9;
    Color cxGrid_StatusBarColor2 = 0xE6B490;
    int cxGrid_ToolBarBackgroundStretchWidth = 15;
    Color cxGrid_ToolBarBorderColor = 0xE5B99C;
    Color cxGrid_ScrollBarBack1 = 0xF6F3EC;
    Color cxGrid_ScrollBarBack2 = 0xF6F3EC;
};

/// The process-wide values. Readers take them when they construct or paint; nobody is told of a change.
const ThemeValues& Theme();

/// Reads every key. One that the skin does not hold keeps its current value.
void LoadUIColors(const IHostSkin& skin);

/// Returns to the built-in values.
void ResetUIColors();
