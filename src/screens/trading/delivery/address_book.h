#pragma once

#include "core/text/field_list.h"
#include "screens/framework/grid/market_grid_frame.h"

struct AddressBookKind;

/// Cards that the business server keeps for the trader, of which one can be ticked.
class AddressBookFrame : public TFrameMarketGrid {
    Q_OBJECT

public:
    void QueryData() override;

    /// The ticked entry, or else the default one; empty when there is neither.
    const FieldList& GetChosenRow() const { return chosenRow_.IsEmpty() ? defaultRow_ : chosenRow_; }

    /// Sets the frame up with a low tool bar and without its hint, to fit into a dialog.
    void ShowCompact();

    TQ7BitBtn* const btnAdd;

protected:
    explicit AddressBookFrame(const AddressBookKind& kind);

    void InitFrame() override;
    void FunctionCodeChanged() override;
    void ComponentClick(const ComponentClickInfo& click) override;

private:
    /// Numbered as EDITTYPE is.
    enum class EditType { Add, Change, Delete };

    void ToggleTick(const FieldList& row);
    void AddEntry();
    void EditEntry(EditType type, const FieldList& row);
    void SendEdit(EditType type, const FieldList& row);

    const AddressBookKind& kind_;
    FieldList defaultRow_;
    FieldList chosenRow_;
};

/// The receivers of mailed goods.
class TVQFrameRecvAddress : public AddressBookFrame {
    Q_OBJECT

public:
    TVQFrameRecvAddress();
};

/// The people who may fetch goods at a depot.
class TVQFramePickAddress : public AddressBookFrame {
    Q_OBJECT

public:
    TVQFramePickAddress();
};
