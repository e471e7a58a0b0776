/*
 * Lets the user choose a depot on a map page, by area or from a list, and keeps the choice in
 * chosen_. The map and area pickers hand their answer to Choose, while the list sets chosen_
 * through TakeListItem. Which control is hidden tells the modes apart, so there is no separate
 * flag.
 */
#include "screens/trading/delivery/depot_chooser.h"

#include "controls/edits/combo_box.h"
#include "core/settings/self_params.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/value_table.h"
#include "screens/framework/dialogs/multi_level_select_dialog.h"
#include "screens/trading/delivery/form_inputs.h"

DepotChooser::DepotChooser(QString wareId, Picker picker)
    : edtDepot(MakeChoiceEdit("edtDepot"))
    , btnMap(MakeButton("btnMap", "选择仓库", [this] { OpenPicker(); }))
    , cmbDepot(MakeControl<TQ7ComboBox>("cmbDepot"))
    , wareId_(std::move(wareId))
    , picker_(picker)
    , mapPage_(edtDepot, "DEPOT", [this](const QString& answer) { Choose(ParseDepotAnswer(answer)); })
{
    SetUpCell(this, "lbgDepot", "提货仓库");
    Fill(this, edtDepot);
    Fill(this, cmbDepot);
    Fill(this, btnMap, 0);
    setFocusProxy(edtDepot);
    cmbDepot->SetStyle(csDropDownList);
    cmbDepot->hide();
    connect(cmbDepot, &TQ7ComboBox::OnChange, this, &DepotChooser::TakeListItem);
}

// The list box gets the names in the order of listed_, as TakeListItem uses the item's index to
// find the depot.
void DepotChooser::OfferList(std::vector<Depot> depots)
{
    listed_ = std::move(depots);
    for (const Depot& depot : listed_)
        cmbDepot->AddItem(depot.name);
    edtDepot->hide();
    btnMap->hide();
    cmbDepot->show();
    setFocusProxy(cmbDepot);
}

void DepotChooser::Choose(const Depot& depot)
{
    // Asks isHidden and not isVisible, because a child of a window that isn't shown yet is never
    // visible, even in list mode.
    if (cmbDepot->isHidden()) {
        chosen_ = depot;
        edtDepot->SetText(depot.name);
    } else {
        cmbDepot->SetItemIndex(cmbDepot->IndexOfItem(depot.name));
        // Called directly, so that chosen_ doesn't depend on whether setting the index raises
        // OnChange.
        TakeListItem();
    }
}

void DepotChooser::OpenPicker()
{
    if (picker_ == Picker::Map)
        return mapPage_.Open(FillAddress(GetSelfParams().Config.WareMapUrl, {{"WAREID", wareId_}}));

    const TNodeItems areas = LoadAreas(AreaFilter::All);
    const auto* picker = TfrmMultiLevelSelectDialog::DropDown(
        edtDepot, {.Levels = areas, .Leaves = LoadDepotLeaves(areas, wareId_), .LeafKey = chosen_.id});
    connect(picker, &TfrmMultiLevelSelectDialog::OnSelect, this, [this](const TNodeItem& depot) {
        Choose({depot.Key, depot.FullName});
    });
}

void DepotChooser::TakeListItem()
{
    const int index = cmbDepot->GetItemIndex();
    chosen_ = index >= 0 ? listed_[index] : Depot();
}
