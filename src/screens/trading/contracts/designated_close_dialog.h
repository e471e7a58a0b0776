#pragma once

#include "screens/trading/contracts/holding_dialog.h"

class QButtonGroup;

/// Closes a chosen contract by a transfer at a limit or at the market.
class TfrnVQTransferDialog : public HoldingDialog {
    Q_OBJECT

public:
    explicit TfrnVQTransferDialog(const GridRow& holding);

protected:
    void PrepareForm() override;
    bool Commit() override;

private:
    bool IsAtMarket() const;
    void FollowKind();
    bool CheckInput();

    QButtonGroup* const rgType;
    FlatPanel* const pnlSJMask;
};
