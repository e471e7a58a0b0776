#pragma once

#include "fundrail/funds/account_page.h"

namespace fundrail {

/// "非登录打印明细查询": one day's records of an account.
class PrintRecordsPage : public AccountPage {
public:
    explicit PrintRecordsPage(FundsSession& session);

    void ChooseAccount(const TBankInfo& account) override { StartWith(account); }

private:
    void Query();

    QDateEdit* txtDate_;
    QLineEdit* txtMemo_;
    TQueryUnLoginPrint query_;
};

} // namespace fundrail
