#pragma once

#include "screens/framework/base/label_rows_dialog.h"
#include "screens/framework/grid/grid_row.h"
#include "screens/trading/funds/loan.h"

/// Asks how much of a contract is to be repaid, and shows what that costs. Its caller sends.
class TfrmVQPayDialog : public LabelRowsDialog {
    Q_OBJECT

public:
    explicit TfrmVQPayDialog(const GridRow& contract);

    const Loan& GetLoan() const { return loan_; }
    std::int64_t Quantity() const;

protected:
    void PrepareForm() override;
    bool Commit() override;

private:
    void LayOutContract(const GridRow& contract);
    void ShowAmount();

    Loan loan_;
    TQ7NumericEdit* const edtNum_;
    QLabel* const lblMoney_;
    TQ7LabelGrid* lbgMoney_ = nullptr;
};
