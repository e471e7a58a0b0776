#pragma once

#include "sandbox/exchange/books/accounts.h"
#include "sandbox/exchange/books/order_book.h"
#include "sandbox/exchange/feed/market_feed.h"
#include "sandbox/exchange/resources.h"
#include "sandbox/exchange/server/fields.h"
#include "sandbox/exchange/settings.h"

#include <set>

namespace exchange {

/// A request whose password has been checked.
struct Call {
    const Trader& trader;
    Fields fields;
    QStringList list; ///< A business function's second list.
};

/// Everything that the exchange knows, and the tables of what it can be asked. It lives on the exchange's thread.
class Venue {
public:
    using Query = std::function<DataSet(Venue&, const Call&)>;
    using Function = std::function<QString(Venue&, const Call&)>; ///< Gives the message of its success.
    using Pusher = std::function<void(const QString& trader, std::uint16_t code, const DataSet& rows)>;

    explicit Venue(Settings chosen);
    Q_DISABLE_COPY_MOVE(Venue)

    const Settings settings;
    Books books;
    const Wares wares;
    Accounts accounts;
    OrderBook orders;
    MarketFeed feed;
    Resources resources;

    // A handler that raises an exception refuses the request and leaves the books as they were.
    std::map<std::uint16_t, Query> commands; ///< The "Trade" service, by command word.
    std::map<QString, Query> histories;      ///< "RoRarar.Simple", by query id.
    std::map<QString, Function> functions;   ///< "Common.Orvane", by function code.

    const Trader* FindTrader(const QString& idOrFirmId) const;
    const Trader& Authenticate(const QString& id, const QString& password) const;

    /// The last price, or the previous close before the day's first deal.
    Currency LastPrice(const QString& ware);

    /// Sends rows to the trader's connections once the current request has been answered.
    void Push(const QString& trader, std::uint16_t code, const DataSet& rows);
    void SetPusher(Pusher pusher) { pusher_ = std::move(pusher); }

    /// Runs `work` as one change of the books, which an exception undoes; then the pushes and the feed follow.
    /// Inside another change it is part of that one.
    void Transact(const std::function<void()>& work);

private:
    Pusher pusher_;
    bool changing_ = false;
    std::vector<std::function<void()>> afterCommit_;
    std::set<QString> changedWares_;
};

/// A handler that answers with the rows of `sql`, whose one argument is the trader's id.
Venue::Query TraderQuery(const QString& sql);

/// The same with two more: the first and the last day of the request's BDATE and EDATE, which may be absent.
Venue::Query HistoryQuery(const QString& sql);

} // namespace exchange
