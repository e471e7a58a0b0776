#include "sandbox/bank/books.h"

#include "platform/error.h"
#include "sandbox/bank/seeds.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace bank {

Books::Books(const IniFile& seeds, IMarketAccounts* market)
    : database_(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
    , market_(market)
{
    database_.setDatabaseName(":memory:");
    if (!database_.open())
        throw Error(database_.lastError().text());
    Seed(*this, seeds);
}

Books::~Books()
{
    const QString name = database_.connectionName();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

QList<QSqlRecord> Books::Run(const QString& sql, const QVariantList& parameters)
{
    QList<QSqlRecord> records;
    for (QSqlQuery query = Execute(sql, parameters); query.next();)
        records += query.record();
    return records;
}

std::optional<QSqlRecord> Books::First(const QString& sql, const QVariantList& parameters)
{
    const QList<QSqlRecord> records = Run(sql, parameters);
    return records.isEmpty() ? std::nullopt : std::optional(records.first());
}

Reply Books::Table(const QString& sql, const QVariantList& parameters)
{
    QSqlQuery query = Execute(sql, parameters);
    const QSqlRecord columns = query.record();
    Reply reply;
    for (int column = 0; column < columns.count(); ++column)
        reply.columns += columns.fieldName(column);
    while (query.next()) {
        QStringList& row = reply.rows.emplace_back();
        for (int column = 0; column < columns.count(); ++column)
            row += query.value(column).toString();
    }
    return reply;
}

Reply Books::Transaction(const std::function<Reply()>& work)
{
    database_.transaction();
    auto undo = qScopeGuard([this] { database_.rollback(); });
    const Reply reply = work();
    database_.commit();
    undo.dismiss();
    return reply;
}

MarketFunds Books::Funds(const QString& trader)
{
    if (const auto funds = market_ ? market_->Funds(trader) : std::nullopt)
        return *funds;
    const auto customer = First("SELECT MarketBalance FROM Customers WHERE CustTradeID = ?", {trader});
    const std::int64_t balance = customer ? customer->value(0).toLongLong() : 0;
    return {balance, balance};
}

bool Books::MoveMarketFunds(const QString& trader, std::int64_t amount)
{
    if (market_ && market_->Funds(trader))
        return market_->Transfer(trader, amount);
    if (Funds(trader).available + amount < 0)
        return false;
    Run("UPDATE Customers SET MarketBalance = MarketBalance + ? WHERE CustTradeID = ?", {qint64(amount), trader});
    return true;
}

QSqlQuery Books::Execute(const QString& sql, const QVariantList& parameters)
{
    QSqlQuery query(database_);
    if (!query.prepare(sql))
        throw Error(query.lastError().text());
    // An empty text is bound as such, also when Qt calls it null.
    for (const QVariant& parameter : parameters)
        query.addBindValue(parameter.toString().isEmpty() ? QVariant("") : parameter);
    if (!query.exec())
        throw Error(query.lastError().text());
    return query;
}

} // namespace bank
