#pragma once

#include "fundrail/funds/account_page.h"

namespace fundrail {

/// "查询转账明细". Its grid of transfers is also shown below the pages that have none of their own.
class HistoryPage : public AccountPage {
public:
    explicit HistoryPage(FundsSession& session);

    void StartWith(const TBankInfo& account) override;
    void ChooseAccount(const TBankInfo& account) override { ShowChosenAccount(account); }

    /// For an empty account, those of all the trader's.
    bool ShowTransfers(const TBankInfo& account, const QString& memo = {});

    /// Shows the transfers in that direction, or all.
    void Filter(std::optional<Direction> direction);

protected:
    void Clear() override;

private:
    HistoryPage(FundsSession& session, QAction* stateEntry);

    void Query();
    void ShowTransferState();

    QAction* stateEntry_;
    QLineEdit* txtMemo_;
    TQueryTransferMore history_;
    TQueryFundrailState state_;
};

} // namespace fundrail
