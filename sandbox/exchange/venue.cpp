#include "sandbox/exchange/venue.h"

#include <QScopedValueRollback>

namespace exchange {

Venue::Venue(Settings chosen)
    : settings(std::move(chosen))
    , wares(books, SeedBlocks(), SeedWares())
    , accounts(books)
    , orders(books, wares,
             {.dealt =
                  [this](const QString& ware, Currency price, std::int64_t quantity, bool buyerInitiated) {
                      afterCommit_.push_back([=, this] { feed.ReportDeal(ware, price, quantity, buyerInitiated); });
                  },
              .changed = [this](const QString& ware) { changedWares_.insert(ware); }})
{
    for (const Trader& trader : settings.traders)
        accounts.Open(trader.id, trader.funds);
}

const Trader* Venue::FindTrader(const QString& idOrFirmId) const
{
    for (const Trader& trader : settings.traders) {
        if (trader.id == idOrFirmId || trader.firmId == idOrFirmId)
            return &trader;
    }
    return nullptr;
}

const Trader& Venue::Authenticate(const QString& id, const QString& password) const
{
    const Trader* trader = FindTrader(id);
    if (!trader || trader->id != id || trader->password != password)
        throw Refusal("交易员代码或交易密码错误");
    return *trader;
}

Currency Venue::LastPrice(const QString& ware)
{
    const FeedQuote quote = feed.Quote(ware).value_or(FeedQuote{});
    return quote.last > 0 ? quote.last : quote.previousClose;
}

void Venue::Push(const QString& trader, std::uint16_t code, const DataSet& rows)
{
    if (pusher_)
        afterCommit_.push_back([=, this] { pusher_(trader, code, rows); });
}

void Venue::Transact(const std::function<void()>& work)
{
    if (changing_)
        return work();
    books.Execute("BEGIN");
    try {
        const QScopedValueRollback changing(changing_, true);
        work();
    } catch (...) {
        books.Execute("ROLLBACK");
        afterCommit_.clear();
        changedWares_.clear();
        throw;
    }
    books.Execute("COMMIT");
    for (const auto& action : std::exchange(afterCommit_, {}))
        action();
    for (const QString& ware : std::exchange(changedWares_, {}))
        feed.ReportBook(ware, orders.Depth(ware));
}

Venue::Query TraderQuery(const QString& sql)
{
    return [sql](Venue& venue, const Call& call) { return venue.books.Select(sql, {call.trader.id}); };
}

Venue::Query HistoryQuery(const QString& sql)
{
    return [sql](Venue& venue, const Call& call) {
        const QString first = call.fields.Text("BDATE");
        const QString last = call.fields.Has("EDATE") ? call.fields.Text("EDATE") : "99991231";
        if (first > last)
            throw Refusal("开始日期不能晚于结束日期");
        return venue.books.Select(sql, {call.trader.id, first, last});
    };
}

} // namespace exchange
