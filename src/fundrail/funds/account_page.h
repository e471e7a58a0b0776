#pragma once

#include "fundrail/funds/funds_page.h"

namespace fundrail {

/// A page that works on one bank account, which its left column shows and lets the trader choose.
class AccountPage : public FundsPage {
public:
    void StartWith(const TBankInfo& account) override;

protected:
    AccountPage(FundsSession& session, int number, TFormatDBGrid* grid, AccountKind kind = AccountKind::Bank);

    void AddFirmBankNo(const QString& name);
    ChoiceBox* AddCurrency(const QString& name);

    /// A funds password and a bank password, of which one shows at a time.
    void AddPasswordPair();

    /// Makes it the page's account. The bank is named with its id, and the currency is shown.
    void ShowChosenAccount(const TBankInfo& account);

    void AskForBankPassword(bool asked);
    bool AsksForBankPassword() const;
    bool RequireAccount();
    bool RequireBankPassword();
    bool RequireFundsPassword(); ///< Unless the bank password is asked for in its place.
    void ClearPasswords();

    /// The remembered one while the page asks for the bank password, else the one typed.
    QString FundsPassword() const;
    QString BankPassword() const;

    /// CustBankAcctNo and CustTradeID, and then `values`.
    FieldValues WithAccount(FieldValues values = {}) const;

    TBankInfo account_; ///< Empty until there is one.
    QLineEdit* txtTradeNo_;
    QLineEdit* txtBankNo_;
    QLineEdit* txtBankName_;
    PasswordEdit* txtMoneyPass_ = nullptr;
    PasswordEdit* txtBankPass_ = nullptr;

private:
    QLineEdit* txtFirmBankNo_ = nullptr;
    ChoiceBox* txtMonMB_ = nullptr;
};

} // namespace fundrail
