#pragma once

#include "platform/ini_file.h"
#include "sandbox/bank/market_accounts.h"
#include "sandbox/bank/wire.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariantList>

namespace bank {

/// The bank's customers, accounts and records, in a database in memory. Amounts are hundredths.
///
/// A statement that fails raises an `Error`.
class Books {
public:
    /// `market` may be null; else it outlives the books.
    Books(const IniFile& seeds, IMarketAccounts* market);
    ~Books();
    Q_DISABLE_COPY_MOVE(Books)

    QList<QSqlRecord> Run(const QString& sql, const QVariantList& parameters = {});
    std::optional<QSqlRecord> First(const QString& sql, const QVariantList& parameters = {});

    /// The statement's columns and rows as they are sent.
    Reply Table(const QString& sql, const QVariantList& parameters = {});

    /// Undoes the statements of `work` when it raises.
    Reply Transaction(const std::function<Reply()>& work);

    MarketFunds Funds(const QString& trader);

    /// Pays into the market account, or takes out when negative. It cannot be undone, so it comes last.
    [[nodiscard]] bool MoveMarketFunds(const QString& trader, std::int64_t amount);

    /// Stands for "{web}" in the seeded addresses; it ends in "/".
    QString webRoot;

private:
    QSqlQuery Execute(const QString& sql, const QVariantList& parameters);

    QSqlDatabase database_;
    IMarketAccounts* market_;
};

} // namespace bank
