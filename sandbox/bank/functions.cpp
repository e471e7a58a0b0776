#include "sandbox/bank/functions.h"

#include "platform/currency.h"
#include "platform/error.h"
#include "sandbox/bank/checks.h"
#include "sandbox/bank/signing.h"

#include <QMap>

namespace bank {

namespace {

/// Yuan for one dollar, bought or sold.
constexpr Currency DOLLAR_RATE = Currency::FromRaw(71250);

Reply Done()
{
    return {{"Result"}, {{"0"}}};
}

QString WebAddress(const Books& books, QString pattern, const Request& request)
{
    return pattern.replace("{web}", books.webRoot)
        .replace("{trader}", request["CustTradeID"])
        .replace("{amount}", request["ChangeMoney"])
        .replace("{direction}", request["TradeType"]);
}

/// Adds to a balance of the account, which cannot fall below zero.
void Book(Books& books, const QSqlRecord& account, const QString& column, qint64 amount)
{
    if (account.value(column).toLongLong() + amount < 0)
        throw Refusal{"10007", "银行账户余额不足"};
    books.Run(QString("UPDATE Accounts SET %1 = %1 + ? WHERE CustBankAcctNo = ?").arg(column),
              {amount, account.value("CustBankAcctNo")});
}

Reply Login(Books& books, const Request& request)
{
    const QSqlRecord customer = RequireFundsPassword(books, request);
    if (const QString page = customer.value("WebLogin").toString(); !page.isEmpty())
        throw Refusal{"21030", WebAddress(books, page, request)};

    Reply accounts = books.Table(
        "SELECT BankID, BankName, CustBankAcctNo, BankID = '999' AS MoneyType, 'M001' AS CompId, BankType, ? AS Url,"
        " FirmBankNo, TradeFuncList, TradeFuncPwd, Fee = 0 AS IfRate"
        " FROM Accounts JOIN Banks USING (BankID) WHERE CustTradeID = ? ORDER BY Accounts.rowid",
        {books.webRoot, request["CustTradeID"]});
    if (accounts.rows.isEmpty())
        throw Refusal{"10015", "该交易商尚未签约银行[" + request["CustTradeID"] + "]"};
    return accounts;
}

Reply ChangePassword(Books& books, const Request& request)
{
    RequireFundsPassword(books, request);
    if (request["NCustMoneyPwd"].isEmpty())
        throw Refusal{"10009", "新密码不能为空"};
    books.Run("UPDATE Customers SET Password = ? WHERE CustTradeID = ?",
              {request["NCustMoneyPwd"], request["CustTradeID"]});
    return Done();
}

/// The fee is paid from the bank account in both directions.
Reply Transfer(Books& books, const Request& request)
{
    const bool in = request.code == "90004";
    RequireFundsPassword(books, request);
    const QSqlRecord account = RequirePermission(books, request, in ? "50005" : "50006");
    const qint64 amount = RequireAmount(request["ChangeMoney"]);
    const qint64 toMarket = in ? amount : -amount;

    Book(books, account, "Balance", -toMarket - account.value("Fee").toLongLong());
    books.Run("INSERT INTO Transfers VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {request["CustTradeID"], request.bankId, request["CustBankAcctNo"], request["TradeDate"],
               request["TradeTime"], int(in), amount, account.value("Fee"), request["Memo"]});
    if (!books.MoveMarketFunds(request["CustTradeID"], toMarket))
        throw Refusal{"10008", "市场账户可取资金不足"};
    return Done();
}

Reply Fee(Books& books, const Request& request)
{
    RequireFundsPassword(books, request);
    RequireAmount(request["Memo"]);
    return {{"ProRet"}, {{RequireAccount(books, request).value("Fee").toString()}}};
}

Reply TransferHistory(Books& books, const Request& request)
{
    RequireFundsPassword(books, request);
    return books.Table("SELECT TradeDate, TradeTime, CompWaterID, BankWaterID, CustBankAcctNo, TradeType, ChangeMoney,"
                       " Fee, 1 AS WaterState, 1 AS CheckState, 0 AS BusinType, 0 AS MoneySty, 0 AS MoneyType,"
                       " 0 AS TradeStart, 1 AS CardIDType, Memo FROM Transfers"
                       " WHERE CustTradeID = ? AND ? IN ('', CustBankAcctNo) ORDER BY CompWaterID DESC",
                       {request["CustTradeID"], request["CustBankAcctNo"]});
}

Reply TransferState(Books& books, const Request& request)
{
    return books.Table("SELECT BankWaterID, 1 AS WaterState FROM Transfers"
                       " WHERE CustTradeID = ? AND CompWaterID = ? AND TradeType = ?",
                       {request["CustTradeID"], request["CompWaterID"], request["TradeType"]});
}

/// The library shows this reply as it comes, so it is written for the eye.
Reply PrintRecords(Books& books, const Request& request)
{
    RequireFundsPassword(books, request);
    RequirePermission(books, request, "90020");
    return books.Table(
        "SELECT printf('%.4s-%.2s-%s', TradeDate, substr(TradeDate, 5), substr(TradeDate, 7)) AS TradeDate,"
        " printf('%.2s:%.2s:%s', TradeTime, substr(TradeTime, 3), substr(TradeTime, 5)) AS TradeTime,"
        " BankWaterID, CustBankAcctNo, FirmBankNo, TradeType,"
        " 0 AS MoneyType, printf('%d.%02d', ChangeMoney / 100, ChangeMoney % 100) AS Amount, Memo"
        " FROM Transfers JOIN Accounts USING (CustBankAcctNo)"
        " WHERE CustBankAcctNo = ? AND Transfers.TradeDate = ? ORDER BY CompWaterID",
        {request["CustBankAcctNo"], request["QueryDate"]});
}

Reply SupervisedBalance(Books& books, const Request& request)
{
    RequirePermission(books, request, "50015");
    const MarketFunds funds = books.Funds(request["CustTradeID"]);
    return {{"CustBankAcctNo", "CustTradeID", "MoneyType", "Balance", "UsableMoney", "QueryDate"},
            {{request["CustBankAcctNo"], request["CustTradeID"], "0", QString::number(funds.balance),
              QString::number(funds.available), request["QueryDate"]}}};
}

Reply CardBalance(Books& books, const Request& request)
{
    RequireFundsPassword(books, request);
    RequirePermission(books, request, "50017");
    return books.Table("SELECT CustBankAcctNo, CustTradeID, 0 AS MoneyType, Balance, Balance AS UsableMoney"
                       " FROM Accounts WHERE CustBankAcctNo = ?",
                       {request["CustBankAcctNo"]});
}

Reply MarketBalance(Books& books, const Request& request)
{
    const QSqlRecord customer = RequireFundsPassword(books, request);
    const MarketFunds funds = books.Funds(request["CustTradeID"]);
    return {{"CustTradeID", "FirmName", "Balance", "FrozenMoney", "UsableMoney"},
            {{request["CustTradeID"], customer.value("FirmName").toString(), QString::number(funds.balance),
              QString::number(funds.balance - funds.available), QString::number(funds.available)}}};
}

Reply Exchange(Books& books, const Request& request)
{
    const bool buys = request.code == "90008";
    RequireFundsPassword(books, request);
    const QSqlRecord account = RequirePermission(books, request, request.code);
    const qint64 dollars = RequireAmount(request["ChangeMoney"]);
    const qint64 yuan = (DOLLAR_RATE * dollars).Round();

    Book(books, account, "Balance", buys ? -yuan : yuan);
    Book(books, account, "ForeignBalance", buys ? dollars : -dollars);
    books.Run("INSERT INTO Exchanges VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {request["CustTradeID"], request["CustBankAcctNo"], request["TradeDate"], request["TradeTime"],
               buys ? 0 : 1, dollars, DOLLAR_RATE.ToString(), yuan, request["Memo"]});
    return Done();
}

Reply ExchangeHistory(Books& books, const Request& request)
{
    RequireFundsPassword(books, request);
    return books.Table("SELECT TradeDate, TradeTime, CompWaterID, CustBankAcctNo, TradeType, 1 AS BaseMoneyType,"
                       " ChangeMoney, Rate, 0 AS MoneyType, ResultMoney, 1 - TradeType AS Sign, 1 AS BusinType,"
                       " 0 AS MoneySty, 1 AS WaterState, 1 AS DealState, 1 AS CheckState, Memo FROM Exchanges"
                       " WHERE CustTradeID = ? AND ? IN ('', CustBankAcctNo) ORDER BY CompWaterID DESC",
                       {request["CustTradeID"], request["CustBankAcctNo"]});
}

Reply WebPage(Books& books, const Request& request)
{
    RequireAmount(request["ChangeMoney"]);
    return {{"URL"}, {{WebAddress(books, RequireAccount(books, request).value("WebAddress").toString(), request)}}};
}

/// The money comes from another bank, so nothing moves until someone has checked the application.
Reply Apply(Books& books, const Request& request)
{
    RequireFundsPassword(books, request);
    RequirePermission(books, request, "90013");
    books.Run("INSERT INTO Applications VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {request["CustTradeID"], request["CustBankAcctNo"], request["TradeDate"], request["TradeTime"],
               request["InOutStart"], RequireAmount(request["ChangeMoney"]), request["RelName"], request["RelBankName"],
               request["RelAccount"], request["RelDate"]});
    return Done();
}

Reply Applications(Books& books, const Request& request)
{
    RequireFundsPassword(books, request);
    return books.Table("SELECT TradeDate, TradeTime, CompWaterID, CustBankAcctNo, 1 AS TradeType, InOutStart,"
                       " ChangeMoney, RelName, RelBankName, RelAccount, RelDate, 0 AS CheckState, 0 AS BusinType,"
                       " 0 AS MoneySty, 0 AS MoneyType, 1 AS CardIDType FROM Applications"
                       " WHERE CustTradeID = ? AND ? IN ('', CustBankAcctNo) ORDER BY CompWaterID DESC",
                       {request["CustTradeID"], request["CustBankAcctNo"]});
}

using Function = Reply (*)(Books&, const Request&);

const QMap<QString, Function> FUNCTIONS{
    {"50015", SupervisedBalance}, {"70002", Fee},        {"90001", Login},           {"90002", TransferHistory},
    {"90003", ChangePassword},    {"90004", Transfer},   {"90005", Transfer},        {"90006", CardBalance},
    {"90008", Exchange},          {"90009", Exchange},   {"90010", ExchangeHistory}, {"90011", MarketBalance},
    {"90012", WebPage},           {"90013", Apply},      {"90014", Applications},    {"90015", TransferState},
    {"90020", PrintRecords},      {"50003", SignTrader}, {"70005", SigningTables},   {"80003", ServerQuery},
};

} // namespace

Reply Serve(Books& books, const Request& request)
{
    try {
        const Function function = FUNCTIONS.value(request.code);
        if (!function)
            throw Refusal{"99998", "不支持的功能号"};
        return books.Transaction([&] { return function(books, request); });
    } catch (const Refusal& refusal) {
        return refusal.ToReply();
    } catch (const Error& error) {
        return Refusal{"99999", ErrorText(error)}.ToReply();
    }
}

} // namespace bank
