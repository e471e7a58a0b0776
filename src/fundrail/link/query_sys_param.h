#pragma once

#include "platform/data_set.h"

namespace fundrail {

/// What the server permits for one bank account, as its row of the login reply says. Without a row nothing is.
class TQuerySysParam {
public:
    TQuerySysParam() = default;
    explicit TQuerySysParam(const Record& loginRow);

    /// Whether the function, or "UNIONPAYIN" or "UNIONPAYOUT", occurs anywhere in the list of permitted ones.
    bool GetSwitch(const QString& code) const { return tradeFuncList_.contains(code); }

    bool NeedsBankPassword(const QString& code) const { return tradeFuncPwd_.contains(code); }
    bool ChargesFee() const { return ifRate_ == "0"; }

private:
    QString tradeFuncList_;
    QString tradeFuncPwd_;
    QString ifRate_;
};

} // namespace fundrail
