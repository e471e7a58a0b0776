#pragma once

#include "fundrail/base/none_form.h"
#include "fundrail/base/password_edit.h"
#include "fundrail/funds/bank_info.h"
#include "fundrail/link/requests.h"

namespace fundrail {

/// What the funds window reads of "Bank.ini" [system].
struct FundsSettings {
    static FundsSettings Load();

    bool netBank = false;
    bool autoQueryFlag = false; ///< The records are fetched again after each change.
    bool windowOpenUrl = false; ///< A net-bank address with parameters is posted in a window of the library.
    PasswordCharacters passwordCharacters = PasswordCharacters::Digits;
    int moneyPassMaxLen = 0;
    int bankPassMaxLen = 0;
    int defaultIOType = 0;
    QString webIONameEx;
};

/// What the pages of one funds window share. It goes with that window, so nothing of a trader outlives it.
struct FundsSession {
    /// Has the request report to the window, in the user's name.
    void Adopt(TBankTransfer& request) const;

    /// Asks over the window, before a request that moves money goes out again.
    Asker AskOverWindow() const;

    /// After a request whose outcome is unknown, and once the bank has answered the list that would show it, the
    /// balances that it may have changed are read again.
    void ReReadBalances() const;

    TfrmNoneForm& window;
    QString user;
    QString fundsPassword; ///< As typed at login, or as changed since.
    DataSet loginBankData;
    FundsSettings settings = FundsSettings::Load();
    TBankInfo bankInfo;                   ///< The first account, or the one last chosen on any page.
    std::function<void()> reReadBalances; ///< Set by the window, which has the pages.
};

} // namespace fundrail
