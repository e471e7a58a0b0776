#pragma once

// The three pages that ask for a balance.

#include "fundrail/funds/account_page.h"

namespace fundrail {

/// A balance that the bank tells, which a switch of the account permits.
class BankBalancePage : public AccountPage {
public:
    void StartWith(const TBankInfo& account) override;
    void ChooseAccount(const TBankInfo& account) override;

protected:
    BankBalancePage(FundsSession& session, int number, const QString& gridName, const QString& permission);

    void AddQueryButton(const QString& name, const std::function<void()>& onClick);
    void Clear() override;

    QLineEdit* txtMemo_;

private:
    QString permission_;
    QPushButton* btnQuery_ = nullptr;
};

/// "查询银行监管余额"
class SupervisedBalancePage : public BankBalancePage {
public:
    explicit SupervisedBalancePage(FundsSession& session);

    bool ReRead() override;

private:
    void Query();

    QDateEdit* txtDate_;
    TQueryBankMoney query_;
};

/// "查银行资金余额"
class CardBalancePage : public BankBalancePage {
public:
    explicit CardBalancePage(FundsSession& session);

    bool ReRead() override;

private:
    void Query();

    TQueryCardMoeny query_;
};

/// "查询市场资金"
class MarketFundsPage : public FundsPage {
public:
    explicit MarketFundsPage(FundsSession& session);

    bool ReRead() override;

protected:
    void Clear() override;

private:
    void Query();

    QLineEdit* txtTradeNo_;
    PasswordEdit* txtMoneyPass_;
    QLineEdit* txtMemo_;
    TQueryMarketMoney query_;
};

} // namespace fundrail
