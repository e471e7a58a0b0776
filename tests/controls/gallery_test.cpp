/*
 * Builds one window with many of the controls in several states, saves pictures of it and of an
 * open combo box list, and checks that labels are not cut short. The helpers add their controls to
 * rows of one page layout. The skin's colours must be loaded before they run, because the button
 * helper reads the theme while it creates its controls; the test resets the colours at the end.
 */
#include "tests/controls/form_test.h"

#include "controls/buttons/button.h"
#include "controls/edits/combo_box.h"
#include "controls/edits/date_edit.h"
#include "controls/edits/memo.h"
#include "controls/edits/numeric_edit.h"
#include "controls/panels/container.h"
#include "controls/panels/flat_tab_set.h"
#include "controls/panels/label_grid.h"
#include "controls/panels/panel.h"
#include "controls/theme/grid_style.h"
#include "sandbox/host/file_skin.h"

#include <QTableWidget>

namespace {

QHBoxLayout* AddRow(QBoxLayout* page)
{
    auto* row = new QHBoxLayout;
    page->addLayout(row);
    return row;
}

void AddFields(QBoxLayout* row, bool enabled)
{
    auto* holder = AddControl<QWidget>(row, "fields");
    // Disabling the holder before it is filled also disables the fields added to it later.
    holder->setEnabled(enabled);
    auto* form = MakeFormLayout(holder);
    AddField<TQ7Edit>(form, "name", "商品名称")->SetText("普洱茶 2019");
    AddField<TQ7NumericEdit>(form, "price", "价格")->SetValue("1280.5"_c);
    AddField<TQ7DateEdit>(form, "date", "交收日期");
    AddField<TQ7ButtonEdit>(form, "depot", "仓库")->SetBtnVisible(TQ7ButtonEdit::ALT_BUTTON, true);
    // The order matters to the test below, which takes the second combo box as its csDropDownList
    // example. The third style is the one shown read-only.
    for (const TComboBoxStyle style : {csDropDown, csDropDownList, csOwnerDrawFixed}) {
        auto* box = AddField<TQ7ComboBox>(form, "side", "买卖方向");
        box->SetStyle(style);
        box->SetItems({"买入", "卖出"});
        box->SetItemIndex(0);
        box->SetReadOnly(style == csOwnerDrawFixed);
    }
    AddField<TQ7Memo>(form, "note", "备注")->SetText("第一行\r\n第二行");
}

void AddButtons(QBoxLayout* row)
{
    AddControl<TQ7Button>(row, "plain", "默认(&D)");
    AddControl<TQ7Button>(row, "disabled", "禁用")->setEnabled(false);
    AddControl<TQ7Button>(row, "down", "按下")->setDown(true);
    for (const TButtonLayout layout : {blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom}) {
        auto* button = AddControl<TQ7BitBtn>(row, "skinned", "确定");
        button->SetGlyph(ButtonKindGlyph(bkAccept));
        button->SetLayout(layout);
        button->SetColor(Theme().UI_COLOR_BUTTON_COLOR_START);
        button->SetFlatButtonColor(Theme().UI_COLOR_BUTTON_COLOR_STOP);
        button->SetFrameColor(Theme().UI_COLOR_BUTTON_FRAME);
    }
    for (const TQ7ControlButtonStyle style : {cbsLeft, cbsUp, cbsRight, cbsDown, cbsDropDown})
        AddControl<TQ7ControlButton>(row, "arrow")->SetStyle(style);
    // Relies on the kinds from bkLookup to bkCalc being numbered without gaps, as each number is
    // turned back into a kind.
    for (int kind = bkLookup; kind <= bkCalc; ++kind)
        AddControl<TQ7ControlButton>(row, "glyph")->SetGlyph(ButtonKindGlyph(TButtonKind(kind)));
}

void AddPanels(QBoxLayout* row)
{
    AddControl<TQ7Panel>(row, "classic", "经典");
    // Walks the directions by number, so the enumerators must be consecutive; the last,
    // gdBigSquareBox, also shows the disabled look.
    for (int direction = gdDiagonalUp; direction <= gdBigSquareBox; ++direction) {
        auto* panel = AddControl<TQ7Panel>(row, "gradient", "渐变");
        panel->SetVisualStyle(vsGradient);
        panel->SetGradientDirection(TGradientDirection(direction));
        panel->SetRoundStyle(rtTop | rtBottom);
        panel->setEnabled(direction != gdBigSquareBox);
    }
}

void AddLabelGrids(QBoxLayout* row)
{
    for (const TTextLayout layout : {tlTop, tlCenter, tlBottom}) {
        auto* grid = AddControl<TQ7LabelGrid>(row, "funds", "可用资金");
        grid->SetValue("1,000,000.00");
        grid->SetValueLayout(layout);
        // The bottom layout doubles as the disabled example.
        grid->setEnabled(layout != tlBottom);
    }
}

void AddTabSets(QBoxLayout* row, const IHostSkin& skin)
{
    for (const TTabHighlightStyle style : {thsNone, thsLine, thsRect, thsTab}) {
        auto* tabs = AddControl<TQ7FlatTabSet>(row, "tabs");
        tabs->SetTabs({"农产品", "金属", "能源化工", "林产品", "自选"});
        tabs->SetTabIndex(1);
        tabs->SetTabHighlightStyle(style);
        // Only the thsTab set is made flat and takes its colours from the skin; the other styles
        // are shown with the control's own defaults. clNone is passed as the fallback colour.
        if (style != thsTab)
            continue;
        tabs->SetFlat(true);
        tabs->SetColor(skin.GetColor("UI_COLOR_FlatTabSet_Color", clNone));
        tabs->SetFrameColor(skin.GetColor("UI_COLOR_FlatTabSet_FrameColor", clNone));
        tabs->SetTabHighlight(skin.GetColor("UI_COLOR_FlatTabSet_TabHighlight", clNone));
        tabs->SetTabSelect(skin.GetColor("UI_COLOR_FlatTabSet_TabSelect", clNone));
    }
}

void AddGrid(QBoxLayout* row)
{
    auto* table = AddControl<QTableWidget>(row, "grid");
    table->setRowCount(20);
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({"商品", "价格", "数量", "时间"});
    table->setSortingEnabled(true);
    ApplyGridStyle(table);
}

TEST(Gallery, ShowsEveryControlWithRoomForItsLabel)
{
    const FileSkin skin(SourceFile("data/host/Skin.ini"));
    LoadUIColors(skin);
    TQ7Container window;
    window.setFont(MakeFont());
    window.SetColor(Theme().UI_COLOR_PANEL_BACK);
    auto* page = new QVBoxLayout(&window);
    QHBoxLayout* top = AddRow(page);
    AddFields(top, true);
    AddFields(top, false);
    AddControl<TQ7Calendar>(top, "calendar");
    AddGrid(top);
    AddButtons(AddRow(page));
    AddPanels(AddRow(page));
    AddLabelGrids(AddRow(page));
    AddTabSets(AddRow(page), skin);
    window.resize(1000, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // findChildren() lists the boxes in the order they were created, so index 1 is the
    // csDropDownList box of the enabled fields.
    auto* list = window.findChildren<TQ7ComboBox*>().at(1);
    list->setFocus();
    SaveScreen(&window, "controls");
    list->showPopup();
    SaveScreen(list->view()->window(), "controls_open_list");
    // The list must open below the box and not over it, so its top is compared with the box's
    // lower edge, both in screen coordinates.
    EXPECT_GE(list->view()->window()->y(), list->mapToGlobal(list->rect().bottomLeft()).y());
    // A label narrower than its size hint would show its text cut off; the message gives the text
    // of the label that fails.
    for (const TBoundLabel* label : window.findChildren<TBoundLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text();
    // The theme colours outlive this test, so they are reset for the tests that run after it.
    ResetUIColors();
}

} // namespace
