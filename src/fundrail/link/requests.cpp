/*
 * Sends the login with the values in paras and turns the ProRet of a fee reply into text.
 */
#include "fundrail/link/requests.h"

#include "platform/format.h"

namespace fundrail {

TBankLogin::TBankLogin()
    : TBankTransfer(kinds::LOGIN)
{
}

RequestResult TBankLogin::Execute()
{
    // Send gets a pointer to this local, which is valid only until Execute returns.
    const TLoginInfo login{{paras.host, paras.port}, paras.user, paras.timeOut};
    return Send(kinds::LOGIN, {{"CustTradeID", paras.user}, {"CustMoneyPwd", paras.password}}, &login);
}

QString TQueryIOCommValue::GetFee() const
{
    const auto row = Rows().Current();
    const auto hundredths = row ? Currency::Parse(row->Text("ProRet")) : std::nullopt;
    return hundredths ? Format("%.2f", *hundredths / 100) : "0";
}

} // namespace fundrail
