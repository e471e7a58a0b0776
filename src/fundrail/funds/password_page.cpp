#include "fundrail/funds/password_page.h"

#include "platform/format.h"

namespace fundrail {

namespace {

constexpr int MIN_LENGTH = 6;
constexpr int OLD_EDIT_LENGTH = 10;
constexpr int NEW_EDIT_LENGTH = 8;

} // namespace

QString NewPasswordFault(const QString& password, const FundsSettings& settings)
{
    if (!ConsistsOf(password, settings.passwordCharacters)) {
        return settings.passwordCharacters == PasswordCharacters::Digits ? "密码只能输入数字(0-9)!"
                                                                         : "密码只能输入数字或字符(0-9,a-z,A-Z)!";
    }
    if (password.size() < MIN_LENGTH)
        return "为了您资金的安全,新密码不能小于6位!";
    if (password.size() > settings.moneyPassMaxLen)
        return Format("密码只能输入%d位!", settings.moneyPassMaxLen);
    return {};
}

PasswordPage::PasswordPage(FundsSession& session, TFormatDBGrid* grid)
    : FundsPage(session, 4, grid)
    , txtTradeNo_(AddMarketAccount())
    , txtOldPass_(AddPassword("txtOldPass", "旧 密 码", PasswordCharacters::Any, OLD_EDIT_LENGTH))
    , txtNewPass1_(
          AddPassword("txtNewPass1", "新 密 码", PasswordCharacters::Any, NEW_EDIT_LENGTH,
                      MakeHint("lblNewPassHint", "(新密码只能输入%d位以内数字)", session.settings.moneyPassMaxLen)))
    , txtNewPass2_(AddPassword("txtNewPass2", "确认新密码", PasswordCharacters::Any, NEW_EDIT_LENGTH))
{
    AddButton("btnOk4", "确  认", [this] { ChangePassword(); });
    AddClearButton();
    session_.Adopt(change_);
}

void PasswordPage::Clear()
{
    for (PasswordEdit* edit : {txtOldPass_, txtNewPass1_, txtNewPass2_})
        edit->clear();
    Focus(txtTradeNo_);
}

void PasswordPage::ChangePassword()
{
    const QString password = txtNewPass2_->Password();
    const QString fault = NewPasswordFault(txtNewPass1_->UnmaskPassword(), session_.settings);
    const bool valid = RequireText(txtTradeNo_, NO_ACCOUNT) && RequirePassword(txtOldPass_, "旧密码不正确,请核实!")
                       && Require(fault.isEmpty(), txtNewPass1_, fault)
                       && Require(txtNewPass1_->Password() == password, txtNewPass2_, "输入的两次新密码不匹配,请重试!");
    if (!valid)
        return;

    change_.bankId = session_.bankInfo.bankId;
    if (change_.Execute(
            {{"CustTradeID", session_.user}, {"CustMoneyPwd", txtOldPass_->Password()}, {"NCustMoneyPwd", password}})) {
        session_.fundsPassword = password;
        Clear();
    }
}

} // namespace fundrail
