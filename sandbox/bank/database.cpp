#include "sandbox/bank/database.h"

#include "platform/error.h"
#include "sandbox/serving/memory_database.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace bank {

Database::Database()
    : database_(OpenMemoryDatabase(QUuid::createUuid().toString()))
{
    if (!database_.isOpen())
        throw Error(database_.lastError().text());
}

Database::~Database()
{
    const QString name = database_.connectionName();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

QList<QSqlRecord> Database::Run(const QString& sql, const QVariantList& parameters)
{
    QList<QSqlRecord> records;
    for (QSqlQuery query = Execute(sql, parameters); query.next();)
        records += query.record();
    return records;
}

std::optional<QSqlRecord> Database::First(const QString& sql, const QVariantList& parameters)
{
    const QList<QSqlRecord> records = Run(sql, parameters);
    return records.isEmpty() ? std::nullopt : std::optional(records.first());
}

Reply Database::Table(const QString& sql, const QVariantList& parameters)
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

Reply Database::Transaction(const std::function<Reply()>& work)
{
    database_.transaction();
    auto undo = qScopeGuard([this] { database_.rollback(); });
    Reply reply = work();
    database_.commit();
    undo.dismiss();
    return reply;
}

QSqlQuery Database::Execute(const QString& sql, const QVariantList& parameters)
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
