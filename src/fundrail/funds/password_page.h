#pragma once

#include "fundrail/funds/funds_page.h"

namespace fundrail {

/// Why that cannot be the funds password; empty when it can.
QString NewPasswordFault(const QString& password, const FundsSettings& settings);

/// "修改资金密码"
class PasswordPage : public FundsPage {
public:
    PasswordPage(FundsSession& session, TFormatDBGrid* grid);

protected:
    void Clear() override;

private:
    void ChangePassword();

    QLineEdit* txtTradeNo_;
    PasswordEdit* txtOldPass_;
    PasswordEdit* txtNewPass1_;
    PasswordEdit* txtNewPass2_;
    TModifyMoneyPassWord change_;
};

} // namespace fundrail
