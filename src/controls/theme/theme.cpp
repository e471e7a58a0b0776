/*
 * Holds the single set of theme values and fills it from a host skin. A table ties each skin key
 * to a field, and loading walks through it, picking the `Read` overload that fits the field's
 * type. Code elsewhere sees the values only through the constant reference from `Theme()`. Neither
 * loading nor resetting tells any widget, so new colours appear when something is next drawn.
 */
#include "controls/theme/theme.h"

#include "hostapi/host_application.h"
#include "platform/text.h"

#include <variant>

namespace {

// Pairs a skin key with a pointer to the member it fills. A field of a new type needs both another
// alternative in the variant and a `Read` overload.
struct ThemeKey {
    const char* name;
    std::variant<Color ThemeValues::*, bool ThemeValues::*, int ThemeValues::*, QString ThemeValues::*> value;
};

// clang-format off
#define THEME_KEY(name) {#name, &ThemeValues::name}

// A field that is not listed here is never read from a skin. Keys with dots are written out, since
// the macro uses the field's name as the key and a C++ name cannot contain a dot.
constexpr ThemeKey THEME_KEYS[] = {
    {"cxGrid.newstyle", &ThemeValues::cxGrid_newstyle},
    THEME_KEY(UI_SKIN_ScrollBar),
    THEME_KEY(UI_FONT_DEFAULT_NAME),
    THEME_KEY(UI_COLOR_RED),
    THEME_KEY(UI_COLOR_GREEN),
    THEME_KEY(UI_COLOR_BLUE),
    THEME_KEY(UI_COLOR_GRAY),
    THEME_KEY(UI_COLOR_SILVER),
    THEME_KEY(UI_COLOR_WHITE),
    THEME_KEY(UI_COLOR_BLACK),
    {"html.msg.highlight", &ThemeValues::html_msg_highlight},
    THEME_KEY(UI_COLOR_DEFAULT_FONT),
    THEME_KEY(UI_COLOR_DEFAULT_FONT2),
    THEME_KEY(UI_COLOR_DEFAULT_FONT3),
    THEME_KEY(UI_COLOR_TREEVIEW_SELECTED_COLOR),
    THEME_KEY(UI_COLOR_TREEVIEW_SELECTED_FONT),
    THEME_KEY(UI_COLOR_FLATBUTTON_COLOR_START),
    THEME_KEY(UI_COLOR_FLATBUTTON_COLOR_STOP),
    THEME_KEY(UI_COLOR_FLATBUTTON_FRAME),
    THEME_KEY(UI_STYLE_BUTTON_ROUND),
    THEME_KEY(UI_COLOR_BUTTON_COLOR_START),
    THEME_KEY(UI_COLOR_BUTTON_COLOR_STOP),
    THEME_KEY(UI_COLOR_BUTTON_FRAME),
    THEME_KEY(UI_COLOR_BUTTON_HOT),
    THEME_KEY(UI_COLOR_PANEL_TITLE),
    THEME_KEY(UI_COLOR_PANEL_FRAME),
    THEME_KEY(UI_COLOR_PANEL_BACK),
    THEME_KEY(UI_COLOR_PAGE_SELECT_FRAME),
    THEME_KEY(UI_COLOR_TREEVIEW_FRAME),
    THEME_KEY(UI_COLOR_TREEVIEW_BACK),
    THEME_KEY(UI_COLOR_TREEVIEW_FONT),
    THEME_KEY(UI_COLOR_MEMO_FRAME),
    THEME_KEY(UI_COLOR_MEMO_BACK),
    THEME_KEY(UI_COLOR_PAGE_FRAME),
    THEME_KEY(UI_COLOR_PAGE_BACK),
    THEME_KEY(UI_COLOR_PAGE_TEXT_SELECT),
    THEME_KEY(UI_COLOR_PAGE_TEXT_UNSELECT),
    THEME_KEY(UI_COLOR_PAGE_TEXT_HOT),
    THEME_KEY(cxGrid_HeaderBorderColor),
    THEME_KEY(cxGrid_DropDownButtonBorderColor),
    THEME_KEY(cxGrid_DropDownButtonArrowColor),
    THEME_KEY(cxGrid_SortingMarkArrowColor1),
    THEME_KEY(cxGrid_SortingMarkArrowColor2),
    THEME_KEY(cxGrid_GridBorderColor),
    THEME_KEY(cxGrid_FooterSeparatorColor),
    THEME_KEY(cxGrid_FooterFillColor),
    THEME_KEY(cxGrid_ButtonSymbolColor),
    THEME_KEY(cxGrid_ButtonHotColor),
    THEME_KEY(cxGrid_ButtonPressedColor),
    THEME_KEY(cxGrid_ButtonDefaultColor),
    THEME_KEY(cxGrid_ButtonBorderNormalColor),
    THEME_KEY(cxGrid_ButtonBorderDisabledColor),
    THEME_KEY(cxGrid_ButtonBorderDefaultColor),
    THEME_KEY(cxGrid_ButtonBorderOtherColor),
    THEME_KEY(cxGrid_StatusBarBorderColor),
    THEME_KEY(cxGrid_StatusBarColor1),
    THEME_KEY(cxGrid_StatusBarColor2),
    THEME_KEY(cxGrid_ToolBarBackgroundStretchWidth),
    THEME_KEY(cxGrid_ToolBarBorderColor),
    THEME_KEY(cxGrid_ScrollBarBack1),
    THEME_KEY(cxGrid_ScrollBarBack2),
};

#undef THEME_KEY
// clang-format on

ThemeValues& Values()
{
    // Built on the first call, so it is ready even if another static object's constructor asks for
    // it.
    static ThemeValues values;
    return values;
}

void Read(const IHostSkin& skin, const QString& key, Color& value)
{
    // The current value goes to the skin as the second argument, and whatever comes back is
    // stored.
    value = skin.GetColor(key, value);
}

void Read(const IHostSkin& skin, const QString& key, int& value)
{
    value = skin.GetInteger(key, value);
}

void Read(const IHostSkin& skin, const QString& key, QString& value)
{
    value = skin.GetString(key, value);
}

void Read(const IHostSkin& skin, const QString& key, bool& value)
{
    // Text that `ParseBool` cannot read leaves the field alone: a value of true stays true.
    value = ParseBool(skin.GetString(key, {})).value_or(value);
}

} // namespace

const ThemeValues& Theme()
{
    // The reference stays valid for good, as loading and resetting change this same object in
    // place.
    return Values();
}

void LoadUIColors(const IHostSkin& skin)
{
    // Nothing is reset first, so a second load starts from the values of the one before. Call
    // `ResetUIColors` in between to start from the defaults.
    for (const ThemeKey& key : THEME_KEYS)
        std::visit([&](auto member) { Read(skin, key.name, Values().*member); }, key.value);
}

void ResetUIColors()
{
    // Assigns a fresh object, which brings back the defaults of all fields, including those
    // without a key.
    Values() = {};
}
