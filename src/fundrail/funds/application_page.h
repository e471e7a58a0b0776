#pragma once

#include "fundrail/funds/account_page.h"

namespace fundrail {

/// "入金登记申请": tells the market of money that was remitted from another bank.
class ApplicationPage : public AccountPage {
public:
    explicit ApplicationPage(FundsSession& session);

    void ChooseAccount(const TBankInfo& account) override;

protected:
    void Clear() override;

private:
    QLineEdit* AddRemittanceField(const QString& name, const QString& caption);
    void Apply();
    void ShowApplications();

    ChoiceBox* txtIO_;
    QDateEdit* edtRelDate_;
    AmountEdit* txtMoney_;
    QLineEdit* edtRelAccount_;
    QLineEdit* edtRelBank_;
    QLineEdit* edtRelName_;
    QPushButton* btnOk_;
    TInMoneyApply apply_;
    TInMoneyApplyQuery query_;
};

} // namespace fundrail
