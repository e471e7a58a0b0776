// How the block tabs, the categories and the trader's own list choose the wares of the quote list.

#include "screens/framework/market/kline_frame.h"

#include "controls/edits/field_layout.h"
#include "controls/input/handlers.h"
#include "controls/lists/vertical_sheet.h"
#include "controls/panels/flat_tab_set.h"
#include "core/settings/self_params.h"
#include "screens/framework/base/flat_panel.h"

namespace {

// A tab's object is its block's id, or one of these, which are also the keys of their captions.
constexpr char ALL_TAB[] = "All";
constexpr char CUSTOM_TAB[] = "Custom";

constexpr Color SELECTED_CATEGORY = 0x5561FD;
constexpr Color UNSELECTED_CATEGORY = 0xE1E1E1;

// Gives the first tab whose object equals the id, or -1 if there is none.
int FindTab(const TQ7FlatTabList& tabs, const QString& id)
{
    for (int index = 0; index < tabs.Count(); ++index) {
        if (tabs.GetObject(index) == id)
            return index;
    }
    return -1;
}

} // namespace

void TFrameKLine::RebuildBlockTabs()
{
    const TSelfParams& params = GetSelfParams();
    // Read before the tabs are cleared, because it decides below which tab is selected again.
    const int selected = TabSetBK->GetTabIndex();
    TQ7FlatTabList& tabs = TabSetBK->Tabs();
    tabs.Clear();
    tabs.Add(params.Conts.GetValue(ALL_TAB), QString(ALL_TAB));

    std::optional<QString> defaultBlock;
    for (int index = 0; index < Manager.BlockInfo().GetCount(); ++index) {
        const TBlockInfoRcd& block = Manager.BlockInfo().GetBlock(index);
        // Hidden blocks and those outside the chosen category get no tab, and so also drop out of
        // TabbedBlockIds.
        if (!block.shown || !Manager.FilterAdmits(block.id))
            continue;
        tabs.Add(block.name, block.id);
        // If several blocks are marked as default, the first one that has a tab wins.
        if (block.isDefault && !defaultBlock)
            defaultBlock = block.id;
    }
    // Inserted after the loop, when the count is final. With blocks X and Y the order is All, X,
    // Y, Custom if the setting is on, and All, Custom, X, Y if not.
    tabs.Insert(params.Config.CustomBKLast ? tabs.Count() : 1, params.Conts.GetValue(CUSTOM_TAB), QString(CUSTOM_TAB));

    // The selection is kept by position, not by block: index 2 stays 2 even if another block now
    // stands there. Without a valid position the default block's tab is chosen, or All if there is
    // no default.
    const bool stillThere = selected >= 0 && selected < tabs.Count();
    TabSetBK->SetTabIndex(stillThere ? selected : FindTab(tabs, defaultBlock.value_or(ALL_TAB)));
}

void TFrameKLine::SelectBlockTab(int index)
{
    const QString id = TabSetBK->Tabs().GetObject(index).toString();
    // Before the set-up is done, choosing a tab does not touch the list.
    if (!SetUpDone || id.isEmpty())
        return;
    // Kind and wares are set together, since SubscribeListedWares later picks the form of its
    // request by the kind. An id that matches no block leaves the list as it was.
    TBlockClass& list = Manager.CurrentList();
    if (id == ALL_TAB) {
        list.SetKind(ListKind::AllWares);
        list.SetWareList(Manager.WareList().GetWareKeys());
    } else if (id == CUSTOM_TAB) {
        list.SetKind(ListKind::Custom);
        list.SetWareList(CustomWares);
    } else if (const TBlockInfoRcd* block = Manager.BlockInfo().FindBlock(id)) {
        list.SetKind(ListKind::OneBlock, id);
        list.SetWareList(block->wareKeys);
    }
}

void TFrameKLine::ReloadBlockTab()
{
    // Fills the list again although the tab is the same, for when the wares behind it have
    // changed.
    SelectBlockTab(TabSetBK->GetTabIndex());
}

QStringList TFrameKLine::TabbedBlockIds() const
{
    QStringList ids;
    // Goes through the tabs and not the manager's blocks, so that just the blocks on offer are
    // subscribed.
    for (int index = 0; index < TabSetBK->Tabs().Count(); ++index) {
        if (const QString id = TabSetBK->Tabs().GetObject(index).toString(); id != ALL_TAB && id != CUSTOM_TAB)
            ids.append(id);
    }
    return ids;
}

int TFrameKLine::CustomTabIndex() const
{
    return FindTab(TabSetBK->Tabs(), CUSTOM_TAB);
}

void TFrameKLine::m_AddCustomClick()
{
    const std::optional<WareRef> ware = ShownWare();
    // The key is the block id followed directly by the ware id: "A" and "1" give "A1". A ware
    // already in the list is not added twice.
    if (!ware || CustomWares.contains(ware->blockId + ware->wareId))
        return;
    // The quote list is not filled again here; the grid menu offers this command while another tab
    // is selected.
    CustomWares.append(ware->blockId + ware->wareId);
    GetSelfParams().Config.WriteList(CUSTOM_SECTION, CustomWares);
}

void TFrameKLine::m_DelCustomClick()
{
    const std::optional<WareRef> ware = ShownWare();
    // removeOne both tests and removes, so a ware that is not in the list causes neither a reload
    // nor a write.
    if (!ware || !CustomWares.removeOne(ware->blockId + ware->wareId))
        return;
    ReloadBlockTab();
    GetSelfParams().Config.WriteList(CUSTOM_SECTION, CustomWares);
}

void TFrameKLine::RebuildCategorySheet()
{
    const std::vector<WareCategory>& categories = Manager.Categories().GetCategories();
    // With one category or none there is nothing to choose: the filter is lifted and the sheet
    // deleted. Its pointer becomes null, so a later rebuild creates a new one.
    if (categories.size() <= 1) {
        Manager.SetBlockFilter({});
        delete std::exchange(CategorySheet, nullptr);
        return;
    }
    if (!CategorySheet)
        CreateCategorySheet();

    QStringList captions;
    // The values run parallel to the captions: the block list at an index belongs to the tab at
    // that index.
    CategorySheet->values.clear();
    for (const WareCategory& category : categories) {
        captions.append(category.name);
        CategorySheet->values.append(category.blockList);
    }
    // This is no click of the trader's, who keeps the selected block tab.
    const QSignalBlocker quiet(CategorySheet);
    const int previous = CategorySheet->TabIndex();
    CategorySheet->SetTabs(captions);
    // A position beyond the new captions is not restored: with three captions, 2 is kept but 3 is
    // not.
    if (previous >= 0 && previous < captions.size())
        CategorySheet->SetTabIndex(previous);
    // Set directly, because the blocked signals keep CategoryChosen from doing it.
    Manager.SetBlockFilter(CategorySheet->values.value(CategorySheet->TabIndex()));
}

void TFrameKLine::CreateCategorySheet()
{
    CategorySheet = MakeControl<TVerticalSheet>("CategorySheet");
    CategorySheet->SetStartMargin(0);
    CategorySheet->SetBackgroundColor(clBlack);
    CategorySheet->SetSelectedColor(SELECTED_CATEGORY);
    CategorySheet->SetUnselectedColor(UNSELECTED_CATEGORY);
    // The cast is unchecked, so pnlWork must have a box layout; index 0 puts the sheet in front of
    // the rest.
    static_cast<QBoxLayout*>(pnlWork->layout())->insertWidget(0, CategorySheet);
    connect(CategorySheet, &TVerticalSheet::OnClick, this, [this] { RunHandler([this] { CategoryChosen(); }); });
}

void TFrameKLine::CategoryChosen()
{
    // Emptied first to serve as a test: RebuildBlockTabs adds at least the two fixed tabs, so a
    // count of 0 after the filter is set means that no rebuild has taken place.
    TabSetBK->Tabs().Clear();
    Manager.SetBlockFilter(CategorySheet->values.value(CategorySheet->TabIndex()));
    // The manager is silent about a filter that is the same as before.
    if (TabSetBK->Tabs().Count() == 0)
        RebuildBlockTabs();
}
