#pragma once

#include "fundrail/funds/account_page.h"

namespace fundrail {

/// "购汇结汇": buys and sells foreign currency on the currency exchange account, which the trader must choose.
class ExchangePage : public AccountPage {
public:
    explicit ExchangePage(FundsSession& session);

    /// Whether the login reply's first row permits either kind.
    bool IsOffered() const;

    void SetUp() override;
    void StartWith(const TBankInfo& account) override;
    void ChooseAccount(const TBankInfo& account) override;

    /// True when the records have arrived.
    bool QueryHistory();

protected:
    void Clear() override;

private:
    std::optional<ExchangeKind> SelectedKind() const;
    void ApplyKind();
    void Exchange();
    bool ShowHistory(const QString& fundsPassword);

    TQuerySysParam switches_; ///< Of another account, until one is chosen.
    ChoiceBox* txtRate_;
    AmountEdit* txtMoney_;
    QLineEdit* txtMemo_;
    QPushButton* btnOk_;
    TBuyBalanceRate exchange_;
    TQueryRateMore history_;
};

/// "提现". The server has no function for it, so it moves nothing; its records are those of the exchange page.
class WithdrawalPage : public AccountPage {
public:
    WithdrawalPage(FundsSession& session, ExchangePage& exchange);
};

} // namespace fundrail
