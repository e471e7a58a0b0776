#pragma once

#include "sandbox/bank/wire.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariantList>

namespace bank {

/// A database in memory. A statement that fails raises an `Error`, and so does a text of several statements.
class Database {
public:
    Database();
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    QSqlQuery Execute(const QString& sql, const QVariantList& parameters = {});
    QList<QSqlRecord> Run(const QString& sql, const QVariantList& parameters = {});
    std::optional<QSqlRecord> First(const QString& sql, const QVariantList& parameters = {});

    /// The statement's columns and rows as they are sent.
    Reply Table(const QString& sql, const QVariantList& parameters = {});

    /// Undoes the statements of `work` when it raises.
    Reply Transaction(const std::function<Reply()>& work);

private:
    QSqlDatabase database_;
};

} // namespace bank
