#pragma once

#include "screens/framework/base/dialog_forms.h"
#include "screens/framework/base/dialog_inputs.h"
#include "screens/framework/base/value_table.h"
#include "screens/framework/grid/grid_row.h"

/// Shows one contract of a holdings list above the price and the quantity at which to close it.
class HoldingDialog : public TfrmTZPDialogFormBase {
    Q_OBJECT

protected:
    /// `gainField` names the row's floating profit or loss.
    HoldingDialog(const GridRow& holding, const QString& gainField, const QString& quantityHint = {});

    const GridRow Holding;
    /// The strip between the contract and the inputs.
    FlatPanel* const pnlTitle;
    TQ7NumericEdit* const edtPrice;
    TQ7NumericEdit* const edtNumber;
    TQ7LabelGrid* lbgPrice;
    TQ7LabelGrid* lbgNum;
};
