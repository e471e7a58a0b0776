#pragma once

#include "screens/framework/base/dialog_forms.h"
#include "screens/framework/base/dialog_inputs.h"
#include "screens/framework/base/value_table.h"

class QCheckBox;
class QRadioButton;

void ShowInteriorTransfer();

/// Moves money between the trader's spot account and his financing account.
class TfrmRZInteriorFundrail : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    TfrmRZInteriorFundrail();

protected:
    void PrepareForm() override;
    bool Commit() override;

private:
    void QueryAvailable();
    void TakeAll(bool all);
    bool CheckInput();

    FlatPanel* const pnlTitle_;
    QRadioButton* const rdb1_; ///< To the financing account.
    QRadioButton* const rdb2_; ///< Back from it.
    TQ7NumericEdit* const edtMoney_;
    QCheckBox* const chkAll_;
    TQ7LabelGrid* lbgMoney_;
};
