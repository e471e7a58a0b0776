/*
 * Walks a tree of widgets and gives each the theme's look. ApplySkin treats a control, then its
 * direct children in turn, and stops at a tagged control or a separate window. The treatment is
 * found by exact class name in one table, whose entries are functions on a QWidget or typed ones
 * wrapped by As. Colours come from the members of Theme() or from named keys of the host's skin,
 * with the control's present value as the fallback. Several treatments match a designed font,
 * size, height or colour, and leave a control with another value as it is.
 */
#include "screens/framework/base/skin_handler.h"

#include "controls/edits/combo_box.h"
#include "controls/edits/edit.h"
#include "controls/lists/skin_list_view.h"
#include "controls/lists/skin_scroll_bar.h"
#include "controls/panels/flat_tab_set.h"
#include "controls/panels/label_grid.h"
#include "controls/theme/theme.h"
#include "core/host/host_link.h"
#include "core/settings/self_params.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/page_control.h"
#include "screens/framework/grid/data_grid.h"
#include "screens/framework/grid/grid_description.h"

#include <QSplitter>
#include <QTreeWidget>

namespace {

constexpr int DESIGNED_BUTTON_HEIGHT = 24;
constexpr int THEMED_BUTTON_HEIGHT = 22;
constexpr int THEMED_ITEM_HEIGHT = 21;
/// A label grid with this tag has neither a frame nor a caption cell of its own colour.
constexpr int TAG_PLAIN_LABEL_GRID = 1;

// The current value goes along with the key, and is the result when there is no host skin.
Color SkinColor(const char* key, Color current)
{
    return HostSkin ? HostSkin->GetColor(key, current) : current;
}

int SkinInteger(const char* key, int current)
{
    return HostSkin ? HostSkin->GetInteger(key, current) : current;
}

enum class FontRule { ReplaceDefault, Force };

// Changes the font's families and keeps its size and weight. By default this touches a control
// still in the designed family, so one that was given another font keeps it; Force replaces any
// family.
void ApplyFont(QWidget* control, FontRule rule = FontRule::ReplaceDefault)
{
    QFont font = control->font();
    if (rule == FontRule::Force || font.family() == "宋体") {
        font.setFamilies(MakeFont(Theme().UI_FONT_DEFAULT_NAME).families());
        control->setFont(font);
    }
}

void ChangeFontSize(QWidget* control, int fromPoints, int toPoints)
{
    QFont font = control->font();
    // Compares pixel sizes made by MakeFont for the same family, so a font is changed when it has
    // exactly the size that fromPoints gives. Any other size stays.
    if (font.pixelSize() == MakeFont(font.family(), fromPoints).pixelSize()) {
        font.setPixelSize(MakeFont(font.family(), toPoints).pixelSize());
        control->setFont(font);
    }
}

void SetPaletteColor(QWidget* control, QPalette::ColorRole role, Color color)
{
    QPalette colors = control->palette();
    colors.setColor(role, ToQColor(color));
    control->setPalette(colors);
}

void SkinText(QWidget* control)
{
    ApplyFont(control);
    SetFontColor(control, Theme().UI_COLOR_DEFAULT_FONT);
}

void SkinButton(TQ7Button* button)
{
    SkinText(button);
    button->SetColor(Theme().UI_COLOR_BUTTON_COLOR_START);
    button->SetFlatButtonColor(Theme().UI_COLOR_BUTTON_COLOR_STOP);
    button->SetFrameColor(Theme().UI_COLOR_BUTTON_FRAME);
    button->SetFrameHotColor(Theme().UI_COLOR_BUTTON_HOT);
    button->SetFrameHotTrack(true);
    button->SetRoundStyle(Theme().UI_STYLE_BUTTON_ROUND);
    // A button designed 24 high becomes 22. One with another minimum height keeps it, and so does
    // a button already themed, whose minimum is now 22.
    if (button->minimumHeight() == DESIGNED_BUTTON_HEIGHT)
        button->setFixedHeight(THEMED_BUTTON_HEIGHT);
    // Both 9 and 11 points end at 10. The second call does not match what the first has made, so
    // the order does not matter.
    ChangeFontSize(button, 9, 10);
    ChangeFontSize(button, 11, 10);
}

template <typename Field>
void SkinField(Field* field)
{
    ApplyFont(field);
    // A field's label is treated here along with it, in the theme's second font colour.
    ApplyFont(field->GetLabel());
    SetFontColor(field->GetLabel(), Theme().UI_COLOR_DEFAULT_FONT2);
}

void SkinComboBox(TQ7ComboBox* box)
{
    SkinField(box);
    // Other styles keep the item height they have.
    if (box->GetStyle() == csOwnerDrawVariable)
        box->SetItemHeight(THEMED_ITEM_HEIGHT);
}

template <typename Panel>
void SkinBackground(Panel* panel)
{
    ApplyFont(panel);
    panel->SetColor(Theme().UI_COLOR_PANEL_BACK);
}

void SkinPlainPanel(QWidget* panel)
{
    ApplyFont(panel);
    SetPaletteColor(panel, QPalette::Window, Theme().UI_COLOR_PANEL_BACK);
    // Without this the colour set above would not be painted on a plain widget.
    panel->setAutoFillBackground(true);
}

void SkinLabel(QWidget* label)
{
    ApplyFont(label);
    label->setAutoFillBackground(false);
    // The designed colour tells what the label means: black, red and green each turn into the
    // theme's own shade. A label in any other colour keeps it.
    const Color designed = ColorToRgb(FontColorOf(label));
    if (designed == clBlack)
        SetFontColor(label, Theme().UI_COLOR_DEFAULT_FONT);
    else if (designed == clRed)
        SetFontColor(label, Theme().UI_COLOR_RED);
    else if (designed == clGreen)
        SetFontColor(label, Theme().UI_COLOR_GREEN);
}

void SkinFlatPanel(FlatPanel* panel)
{
    SkinBackground(panel);
    panel->SetFlatColor(Theme().UI_COLOR_PANEL_FRAME);
    // A panel designed without a border stays without one, and the others keep the sides they had.
    if (panel->Border() != PanelBorder::None)
        panel->SetBorder(PanelBorder::Flat, panel->BorderSides());
    // The text colour is set on a panel with no widget inside it, at any depth.
    if (!panel->findChild<QWidget*>())
        SetFontColor(panel, Theme().UI_COLOR_DEFAULT_FONT);
}

void SkinTabSet(TQ7FlatTabSet* tabs)
{
    // Tabs take the theme's font whatever family they were designed with, unlike most controls
    // here.
    ApplyFont(tabs, FontRule::Force);
    SetFontColor(tabs, Theme().UI_COLOR_DEFAULT_FONT);
    ChangeFontSize(tabs, 8, 9);
    tabs->SetColor(SkinColor("UI_COLOR_FlatTabSet_Color", tabs->GetColor()));
    tabs->SetTabColorStart(SkinColor("UI_COLOR_FlatTabSet_TabColorStart", tabs->GetTabColorStart()));
    tabs->SetTabColorEnd(SkinColor("UI_COLOR_FlatTabSet_TabColorEnd", tabs->GetTabColorEnd()));
    tabs->SetTabFrameColor(SkinColor("UI_COLOR_FlatTabSet_TabFrameColor", tabs->GetTabFrameColor()));
    tabs->SetTabRectColor(SkinColor("UI_COLOR_FlatTabSet_TabRectColor", tabs->GetTabRectColor()));
    tabs->SetFrameColor(SkinColor("UI_COLOR_FlatTabSet_FrameColor", tabs->GetFrameColor()));
    tabs->SetTabHighlight(SkinColor("UI_COLOR_FlatTabSet_TabHighlight", tabs->GetTabHighlight()));
    tabs->SetTabSelect(SkinColor("UI_COLOR_FlatTabSet_TabSelect", tabs->GetTabSelect()));
    // Both arrow states read the same key. Without a host skin each keeps its own colour.
    tabs->SetScrollEnable(SkinColor("UI_COLOR_FlatTabSet_Arrow", tabs->GetScrollEnable()));
    tabs->SetScrollDisable(SkinColor("UI_COLOR_FlatTabSet_Arrow", tabs->GetScrollDisable()));
}

void SkinLabelGrid(TQ7LabelGrid* cell)
{
    ApplyFont(cell);
    ChangeFontSize(cell, 9, 10);
    cell->SetColor(SkinColor("UI_COLOR_LABELGRID_VALUE", cell->GetColor()));
    // Read once, because a plain grid uses it for the value as well as for the caption.
    const Color caption = SkinColor("UI_COLOR_LABELGRID_CAPTION_FONT", FontColorOf(cell));
    SetFontColor(cell, caption);
    if (TagOf(cell) == TAG_PLAIN_LABEL_GRID) {
        cell->SetFrameColor(SCREEN_COLOR);
        // The value colour has been set above, so the caption cell takes the new one and blends
        // into the rest.
        cell->SetFocusColor(cell->GetColor());
        cell->SetValueFontColor(caption);
    } else {
        cell->SetFrameColor(SkinColor("UI_COLOR_LABELGRID_FRAME", cell->GetFrameColor()));
        cell->SetFocusColor(SkinColor("UI_COLOR_LABELGRID_CAPTION", cell->GetFocusColor()));
        cell->SetValueFontColor(SkinColor("UI_COLOR_LABELGRID_VALUE_FONT", cell->GetValueFontColor()));
    }
}

void SkinListView(QTreeWidget* list)
{
    SetFontColor(list, Theme().UI_COLOR_DEFAULT_FONT);
    ApplyFont(list, FontRule::Force);
    // The font and its colour are set by now, so a 0 from the host's skin turns off just the panel
    // colours, the header and the scroll bar.
    if (SkinInteger("UI_SKIN_TRzListView", 1) == 0)
        return;
    SetPaletteColor(list, QPalette::Base, Theme().UI_COLOR_PANEL_BACK);
    SetPaletteColor(list, QPalette::Window, Theme().UI_COLOR_PANEL_FRAME);
    // A header helper found here marks a list that was treated before; a second helper and scroll
    // bar would otherwise be added on each pass.
    if (list->findChild<TSkinListView*>())
        return;
    auto* header = new TSkinListView(list);
    header->font = {.name = Theme().UI_FONT_DEFAULT_NAME, .color = Theme().UI_COLOR_DEFAULT_FONT};
    header->headerColor = Theme().UI_COLOR_PANEL_TITLE;
    header->lineColor = Theme().UI_COLOR_PANEL_FRAME;
    header->SkinHeader(list);
    AttachSkinScrollBar(list);
}

void SkinPageControl(PageControl* pages)
{
    ApplyFont(pages);
    // This refers to the page control's own colours. The new set is built in full before SetColors
    // overwrites them, so each fallback is still the old value.
    const PageColors& designed = pages->Colors();
    pages->SetColors({
        .background = SkinColor("UI_COLOR_PAGE_BACK", designed.background),
        .frame = SkinColor("UI_COLOR_PAGE_FRAME", designed.frame),
        .selectedTab = SkinColor("UI_COLOR_PAGE_TAB_Select", designed.selectedTab),
        .unselectedTab = SkinColor("UI_COLOR_PAGE_TAB_UNSELECT", designed.unselectedTab),
        .selectedText = SkinColor("UI_COLOR_PAGE_TEXT_SELECT", designed.selectedText),
        .unselectedText = SkinColor("UI_COLOR_PAGE_TEXT_UNSELECT", designed.unselectedText),
        .hotText = SkinColor("UI_COLOR_PAGE_TEXT_HOT", designed.hotText),
        .tabFrames = SkinInteger("UI_COLOR_PAGE_TAB_FRAME", designed.tabFrames) == 1,
        .boldCurrentTab = true,
    });
}

void SkinSplitter(QSplitter* splitter)
{
    // On the handles alone, since the panes would inherit the splitter's own palette.
    for (int index = 1; index < splitter->count(); ++index) {
        // Handle 0 of a QSplitter is hidden, so counting starts at 1: three panes have the handles
        // 1 and 2.
        QWidget* handle = splitter->handle(index);
        const Color designed = FromQColor(handle->palette().color(QPalette::Window));
        SetPaletteColor(handle, QPalette::Window, SkinColor("UI_COLOR_SPLITTER_COLOR", designed));
        handle->setAutoFillBackground(true);
    }
}

void SkinGrid(DataGrid* grid)
{
    // A grid gets its options again from the settings text, and no colours or font here.
    grid->View()->SetOptions(LoadGridOptions(GetSelfParams().StringXML, {}));
}

// Fits a treatment for one control type to the table's common signature. The cast is not checked,
// so a table entry must name Control itself or a class derived from it.
template <typename Control, auto skin>
void As(QWidget* control)
{
    skin(static_cast<Control*>(control));
}

constexpr auto SkinEdit = As<TQ7CustomEdit, SkinField<TQ7CustomEdit>>;

// The match is on the exact name, so a derived class with Q_OBJECT needs an entry of its own even
// when its base has one. A class without Q_OBJECT reports its base's name and gets the base's
// treatment.
constexpr std::pair<std::string_view, void (*)(QWidget*)> TREATMENTS[] = {
    {"TQ7Button", As<TQ7Button, SkinButton>},
    {"TQ7BitBtn", As<TQ7Button, SkinButton>},
    {"TQ7CustomEdit", SkinEdit},
    {"TQ7Edit", SkinEdit},
    {"TQ7NumericEdit", SkinEdit},
    {"TQ7ButtonEdit", SkinEdit},
    {"TQ7DateEdit", SkinEdit},
    {"TQ7ComboBox", As<TQ7ComboBox, SkinComboBox>},
    {"QRadioButton", SkinText},
    {"TQ7HTMLLabel", SkinText},
    {"QLabel", SkinLabel},
    {"TQ7Container", As<TQ7Container, SkinBackground<TQ7Container>>},
    {"TabSheet", As<TabSheet, SkinBackground<TabSheet>>},
    {"QFrame", SkinPlainPanel},
    {"FlatPanel", As<FlatPanel, SkinFlatPanel>},
    {"TQ7FlatTabSet", As<TQ7FlatTabSet, SkinTabSet>},
    {"TQ7LabelGrid", As<TQ7LabelGrid, SkinLabelGrid>},
    {"QTreeWidget", As<QTreeWidget, SkinListView>},
    {"PageControl", As<PageControl, SkinPageControl>},
    {"QSplitter", As<QSplitter, SkinSplitter>},
    {"DataGrid", As<DataGrid, SkinGrid>},
};

} // namespace

void ApplySkin(QWidget* control)
{
    // Tested before anything else, so the tag shields the control's whole subtree.
    // ApplySkinByClassName does not look at the tag.
    if (TagOf(control) == TAG_NO_THEME)
        return;
    ApplySkinByClassName(control);
    // Direct children alone, because a search through all levels would reach the widgets below a
    // tagged control. The list is taken after the control's own treatment, so it includes children
    // which that has added.
    for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            ApplySkin(child);
    }
}

void ApplySkinByClassName(QWidget* control)
{
    // The names in the table are unique, so at most one entry applies; a class without an entry is
    // left as it is.
    for (const auto& [className, treat] : TREATMENTS) {
        if (className == control->metaObject()->className())
            treat(control);
    }
}
