#pragma once

#include "fundrail/link/query_sys_param.h"

namespace fundrail {

/// Which transfers go through the bank's own web site.
enum class BankType {
    None,
    NetBankIn,
    NetBankOut,
    NetBankBoth,
    AskServer, ///< The server says before each transfer whether it has a page for it.
};

/// The switches of the login reply. They are not the codes of the requests that they permit.
namespace switches {
inline constexpr char FUNDS_IN[] = "50005";
inline constexpr char FUNDS_OUT[] = "50006";
inline constexpr char SUPERVISED_BALANCE[] = "50015";
inline constexpr char CARD_BALANCE[] = "50017";
inline constexpr char BUY_CURRENCY[] = "90008";
inline constexpr char SETTLE_CURRENCY[] = "90009";
inline constexpr char MARKET_FUNDS[] = "90011";
inline constexpr char APPLY_FUNDS_IN[] = "90013";
inline constexpr char TRANSFER_STATE[] = "90015";
inline constexpr char WITHDRAW[] = "90018";
inline constexpr char PRINT_RECORDS[] = "90020";
inline constexpr char UNIONPAY_IN[] = "UNIONPAYIN";
inline constexpr char UNIONPAY_OUT[] = "UNIONPAYOUT";
} // namespace switches

/// One signed bank account: a row of the login reply.
struct TBankInfo {
    /// Without `netBank` every account is of type `None`.
    static TBankInfo From(const Record& loginRow, bool netBank);

    /// "name(id)"
    QString NameWithId() const;

    QString bankId;
    QString bankName;
    QString custBankAcctNo;
    QString firmBankNo;
    int moneyType = 0;
    BankType bankType = BankType::None;
    TQuerySysParam switches;
};

enum class AccountKind { Bank, CurrencyExchange };

/// The rows of the login reply that are accounts of that kind.
DataSet AccountsOf(DataSet loginBankData, AccountKind kind);

} // namespace fundrail
