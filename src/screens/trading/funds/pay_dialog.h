#pragma once

#include "screens/framework/base/dialog_forms.h"
#include "screens/framework/grid/grid_row.h"
#include "screens/trading/funds/loan.h"

class QBoxLayout;
class TQ7LabelGrid;
class TQ7NumericEdit;

/// Asks how much of a contract is to be repaid, and shows what that costs. Its caller sends.
class TfrmVQPayDialog : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    explicit TfrmVQPayDialog(const GridRow& contract);

    const Loan& GetLoan() const { return loan_; }
    std::int64_t Quantity() const;

protected:
    void PrepareForm() override;
    bool Commit() override;

private:
    void LayOutContract(QBoxLayout* column, const GridRow& contract);
    void ShowAmount();

    Loan loan_;
    TQ7NumericEdit* const edtNum_;
    QLabel* const lblMoney_;
    TQ7LabelGrid* lbgMoney_ = nullptr;
};
