#pragma once

#include "screens/trading/contracts/holding_dialog.h"
#include "screens/trading/financing/financing_orders.h"

/// Closes one financed contract: sells what was bought with a loan, or buys borrowed goods back.
class TfrnRZTransferDialog : public HoldingDialog {
    Q_OBJECT

public:
    explicit TfrnRZTransferDialog(const GridRow& holding);

protected:
    void PrepareForm() override;
    bool Commit() override;

private:
    const FinancingKind& kind_;
};
