#include "sandbox/bank/checks.h"

#include <QRegularExpression>

namespace bank {

QSqlRecord RequireCustomer(Books& books, const Request& request)
{
    const auto customer = books.First("SELECT * FROM Customers WHERE CustTradeID = ?", {request["CustTradeID"]});
    if (!customer)
        throw Refusal{"10001", "交易商不存在"};
    return *customer;
}

QSqlRecord RequireFundsPassword(Books& books, const Request& request)
{
    const QSqlRecord customer = RequireCustomer(books, request);
    if (customer.value("Password") != request["CustMoneyPwd"])
        throw Refusal{"10002", "资金密码错误"};
    return customer;
}

QSqlRecord RequireAccount(Books& books, const Request& request)
{
    const auto accounts = books.Run("SELECT * FROM Accounts WHERE CustTradeID = ? AND BankID = ?",
                                    {request["CustTradeID"], request.bankId});
    for (const QSqlRecord& account : accounts) {
        if (!request.names.contains("CustBankAcctNo") || account.value("CustBankAcctNo") == request["CustBankAcctNo"])
            return account;
    }
    throw Refusal{"10004", "银行账号未签约"};
}

QSqlRecord RequirePermission(Books& books, const Request& request, const QString& function)
{
    const QSqlRecord account = RequireAccount(books, request);
    const auto lists = [&](const char* column) {
        return account.value(column).toString().split(u',').contains(function);
    };
    if (!lists("TradeFuncList"))
        throw Refusal{"10005", "该账户未开通此业务"};
    if (lists("TradeFuncPwd") && account.value("Password") != request["CustBankPass"])
        throw Refusal{"10003", "银行密码错误"};
    return account;
}

qint64 RequireAmount(const QString& text)
{
    static const QRegularExpression amount(R"(\A[1-9]\d{0,13}\z)");
    if (!text.contains(amount))
        throw Refusal{"10006", "金额无效"};
    return text.toLongLong();
}

} // namespace bank
