#pragma once

#include "controls/panels/label_grid.h"
#include "screens/trading/delivery/choice_page.h"
#include "screens/trading/delivery/depots.h"

class TQ7BitBtn;
class TQ7ComboBox;
class TQ7Edit;

/// The cell in which a depot for a ware is chosen: on the map page, by area, or from a drop-down list.
class DepotChooser : public TQ7LabelGrid {
public:
    enum class Picker { Map, Areas };

    DepotChooser(QString wareId, Picker picker);

    /// Puts a drop-down list in place of the picker.
    void OfferList(std::vector<Depot> depots);

    const Depot& Chosen() const { return chosen_; }

    /// The drop-down list takes its item of that name; without one, no depot is chosen.
    void Choose(const Depot& depot);

private:
    void OpenPicker();
    void TakeListItem();

    TQ7Edit* const edtDepot;
    TQ7BitBtn* const btnMap;
    TQ7ComboBox* const cmbDepot;

    QString wareId_;
    Picker picker_;
    ChoicePage mapPage_;
    std::vector<Depot> listed_;
    Depot chosen_;
};
