#pragma once

#include "screens/trading/transfers/transfer_dialog.h"

/// Applies for a transfer without payment, with a code sent to the trader's phone where the exchange wants one.
class TfrmVQTradeChangeDialog : public TransferDialog {
    Q_OBJECT

public:
    TfrmVQTradeChangeDialog();

protected:
    void PrepareForm() override;
    bool Commit() override;

private:
    void RequestCode();
    void CountDown();

    TQ7Edit* const edtPass;
    TQ7Edit* const edtCode;
    TQ7BitBtn* const btnCode;
    QTimer* const tmrDownTime;
    TQ7LabelGrid* lbgCode;
    int secondsLeft_ = 0;
};
