#include "fundrail/funds/funds_session.h"

#include "fundrail/link/bank_ini.h"

namespace fundrail {

FundsSettings FundsSettings::Load()
{
    constexpr int DEFAULT_PASSWORD_LENGTH = 6;
    const IniFile& ini = BankIni();
    return {.netBank = ini.ReadBool("system", "NetBank"),
            .autoQueryFlag = ini.ReadBool("system", "AutoQueryFlag"),
            .windowOpenUrl = ini.ReadBool("system", "WindowOpenURL"),
            .passwordCharacters = ini.ReadBool("system", "PassOnlyNumber", true) ? PasswordCharacters::Digits
                                                                                 : PasswordCharacters::DigitsAndLetters,
            .moneyPassMaxLen = ini.ReadInteger("system", "MoneyPassMaxLen", DEFAULT_PASSWORD_LENGTH),
            .bankPassMaxLen = ini.ReadInteger("system", "BankPassMaxLen", DEFAULT_PASSWORD_LENGTH),
            .defaultIOType = ini.ReadInteger("system", "DefaultIOType"),
            .webIONameEx = ini.ReadString("system", "WebIONameEX")};
}

void FundsSession::Adopt(TBankTransfer& request) const
{
    request.ownerWindow = &window;
    request.paras.user = user;
}

Asker FundsSession::AskOverWindow() const
{
    return window.AskBeforeAgain();
}

void FundsSession::ReReadBalances() const
{
    if (reReadBalances && !window.IsClosed())
        reReadBalances();
}

} // namespace fundrail
