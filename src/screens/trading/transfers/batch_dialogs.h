#pragma once

#include "screens/trading/transfers/transfer_dialog.h"

/// Adds one application to the send table.
class TfrmVQTradeChangeAddDialog : public TransferDialog {
    Q_OBJECT

public:
    TfrmVQTradeChangeAddDialog();

protected:
    bool Commit() override;

private:
    TQ7NumericEdit* const edtPrice;
};

/// Closes with `mrOk` once the trade password has been typed.
class TfrmVQPasswordInput : public LabelRowsDialog {
    Q_OBJECT

public:
    TfrmVQPasswordInput();

protected:
    void PrepareForm() override;
    bool Commit() override { return CheckTradePassword(edtPass); }

private:
    TQ7Edit* const edtPass;
};
