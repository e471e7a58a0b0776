/*
 * Turns rows of the login reply into bank accounts and divides those rows between ordinary banks
 * and the bank id reserved for currency exchange.
 */
#include "fundrail/funds/bank_info.h"

#include "platform/format.h"
#include "platform/text.h"

namespace fundrail {

namespace {

constexpr char CURRENCY_EXCHANGE_BANK[] = "999";

} // namespace

TBankInfo TBankInfo::From(const Record& loginRow, bool netBank)
{
    // A field that ParseInt rejects becomes 0.
    const auto number = [&](const QString& field) { return ParseInt(Trim(loginRow.Text(field))).value_or(0); };
    return {.bankId = Trim(loginRow.Text("BankID")),
            .bankName = Trim(loginRow.Text("BankName")),
            .custBankAcctNo = Trim(loginRow.Text("CustBankAcctNo")),
            .firmBankNo = Trim(loginRow.Text("FirmBankNo")),
            .moneyType = number("MoneyType"),
            .bankType = netBank ? BankType(number("BankType")) : BankType::None,
            .switches = TQuerySysParam(loginRow)};
}

QString TBankInfo::NameWithId() const
{
    return Format("%s(%s)", bankName, bankId);
}

DataSet AccountsOf(DataSet loginBankData, AccountKind kind)
{
    // Going from the last row to the first keeps the rows still to be visited at their index after
    // a removal.
    for (int row = loginBankData.RowCount() - 1; row >= 0; --row) {
        const bool exchanges = Trim(loginBankData.At(row).Text("BankID")) == CURRENCY_EXCHANGE_BANK;
        // For `Bank`, a row with id "999" gives true != false and is removed; for
        // `CurrencyExchange` the same row stays.
        if (exchanges != (kind == AccountKind::CurrencyExchange))
            loginBankData.Remove(row);
    }
    return loginBankData;
}

} // namespace fundrail
