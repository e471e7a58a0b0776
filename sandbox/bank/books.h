#pragma once

#include "platform/ini_file.h"
#include "sandbox/bank/database.h"
#include "sandbox/bank/market_accounts.h"

namespace bank {

/// The bank's customers, accounts and records, in a database in memory. Amounts are hundredths.
class Books : public Database {
public:
    /// `market` may be null; else it outlives the books.
    Books(const IniFile& seeds, IMarketAccounts* market);

    MarketFunds Funds(const QString& trader);

    /// Pays into the market account, or takes out when negative. It cannot be undone, so it comes last.
    [[nodiscard]] bool MoveMarketFunds(const QString& trader, std::int64_t amount);

    /// Stands for "{web}" in the seeded addresses; it ends in "/".
    QString webRoot;

    /// What clients may query. It is a database of its own, so that no query can reach a password or a balance.
    Database signingTables;

private:
    IMarketAccounts* market_;
};

} // namespace bank
