/*
 * Runs the simulated exchange on its own thread and lets other threads call into it. Opening is
 * posted as one task: it makes the listeners, publishes their ports, lays out the books and lets
 * the departments fill them. Two futures mark the progress, `listening_` for the ports and
 * `opened_` for the books. A public call that needs the books waits for `opened_`, then runs on
 * the exchange's thread, either as a transaction of the venue or directly on the connections. The
 * floor holds all that belongs to that thread.
 */
#include "sandbox/exchange/exchange.h"

#include "platform/format.h"
#include "sandbox/exchange/departments.h"
#include "sandbox/exchange/spot/funds.h"
#include "sandbox/exchange/trade_service.h"

#include <optional>

namespace exchange {
namespace {

// Turns either name of a trader into its own id, under which the accounts are looked up, and
// refuses an unknown name.
QString AccountOf(const Venue& venue, const QString& idOrFirmId)
{
    if (const Trader* trader = venue.FindTrader(idOrFirmId))
        return trader->id;
    throw Refusal(Format("交易商%s不存在", idOrFirmId));
}

// Looks a handler up by name and refuses an unknown one. The reference points into the table, so
// it lasts as long as the entry does.
template <typename Handler>
const Handler& HandlerOf(const std::map<QString, Handler>& table, const QString& name)
{
    const auto found = table.find(name);
    if (found == table.end())
        throw Refusal(Format("不支持的功能码:%s", name));
    return found->second;
}

// The filter keeps a reference to the script, which must therefore outlive the listeners.
// `Exchange` declares its script before the floor for that.
Listener::Filter FilterOf(Script& script)
{
    return [&script](Connection& connection, const Packet& request, const std::function<void()>& serve) {
        script.Intercept(connection, request, serve);
    };
}

/// Hands a listener's clients to a service made after the listener, so that the ports are known while the books are
/// laid out. No client reaches it before then: both are made in one task of the exchange's thread.
class LaterService : public Service {
public:
    void Set(Service& service) { service_ = &service; }

    void Received(Connection& connection, const Packet& request) override { service_->Received(connection, request); }
    void Closed(Connection& connection) override { service_->Closed(connection); }

private:
    // Null until `LayOut` sets it, and used unchecked, so no request may be served earlier.
    Service* service_ = nullptr;
};

} // namespace

/// What is created, used and destroyed on the exchange's thread.
struct Exchange::Floor {
    explicit Floor(Script& script)
        : tradeListener(std::in_place, tradeService, FilterOf(script))
        , marketListener(std::in_place, marketService, FilterOf(script))
    {
    }

    ~Floor()
    {
        // No client is served by books that are going.
        tradeListener.reset();
        marketListener.reset();
    }

    // The trade service refers to the venue, so the venue is made first. Both later services are
    // set before the opening task ends.
    void LayOut(Settings settings)
    {
        venue = std::make_unique<Venue>(std::move(settings));
        trade = std::make_unique<TradeService>(*venue);
        tradeService.Set(*trade);
        marketService.Set(venue->feed);
    }

    // The order of the members matters: the listeners refer to these two services, and the trade
    // service to the venue. Destruction runs backwards, so each user goes before what it uses.
    LaterService tradeService;
    LaterService marketService;
    std::optional<Listener> tradeListener;
    std::optional<Listener> marketListener;
    std::unique_ptr<Venue> venue;
    std::unique_ptr<TradeService> trade;
};

Exchange::Exchange(Settings settings, const QString& resourceFolder)
{
    // Opening the books is most of the simulators' start, so the caller goes on meanwhile: the bank opens its own, and
    // a host loads its libraries. The listeners are made in the same task, and so serve no client before it ends.
    auto listening = std::make_shared<std::promise<void>>();
    // Both futures are shared because several threads may wait on them, and each wait raises a
    // stored exception again.
    listening_ = listening->get_future().share();
    opened_ = thread_
                  .Post([this, settings = std::move(settings), resourceFolder, listening]() mutable {
                      Open(std::move(settings), resourceFolder, *listening);
                  })
                  .share();
}

void Exchange::Open(Settings settings, const QString& resourceFolder, std::promise<void>& listening)
{
    try {
        floor_ = std::make_unique<Floor>(script_);
    } catch (...) {
        // The failure goes to both futures: here to those who wait for a port, and by the rethrow
        // to those who wait for the books.
        listening.set_exception(std::current_exception());
        throw;
    }
    // The ports are stored before the promise is kept, so a thread that has waited on `listening_`
    // reads them complete.
    tradePort_ = floor_->tradeListener->Port();
    marketPort_ = floor_->marketListener->Port();
    listening.set_value();
    try {
        floor_->LayOut(std::move(settings));
        floor_->venue->Transact([this] { OpenDepartments(*floor_->venue); });
        if (!resourceFolder.isEmpty())
            floor_->venue->resources.Write(resourceFolder);
    } catch (...) {
        floor_.reset(); // Books that did not open serve no client.
        throw;
    }
}

// The floor must end on the thread that made it, so it is destroyed there while the thread still
// runs, not with the other members.
Exchange::~Exchange()
{
    thread_.Run([this] { floor_.reset(); });
}

quint16 Exchange::TradePort() const
{
    listening_.get();
    return tradePort_;
}

quint16 Exchange::MarketPort() const
{
    listening_.get();
    return marketPort_;
}

void Exchange::WriteResources(const QString& folder)
{
    Run([&](Venue& venue) { venue.resources.Write(folder); });
}

DataSet Exchange::QueryHistory(const Credentials& credentials, const QString& id, const QStringList& params)
{
    // The script sees the call on the caller's thread, before the books are entered.
    script_.Intercept(id, params);
    return Run([&](Venue& venue) {
        const Trader& trader = venue.Authenticate(credentials.trader, credentials.password);
        return HandlerOf(venue.histories, id)(venue, {trader, Fields(params)});
    });
}

QString Exchange::ExecuteFunction(const Credentials& credentials, const QString& code, const QStringList& params,
                                  const QStringList& list)
{
    script_.Intercept(code, params + list);
    QString answer = Run([&](Venue& venue) {
        const Trader& trader = venue.Authenticate(credentials.trader, credentials.password);
        return HandlerOf(venue.functions, code)(venue, {trader, Fields(params), list});
    });
    // Reached only when the handler has succeeded and its change is complete. A refusal leaves
    // through `Run` and skips this.
    script_.AfterCarriedOut(code);
    return answer;
}

Currency Exchange::Balance(const QString& trader)
{
    return Run([&](Venue& venue) { return venue.accounts.Balance(AccountOf(venue, trader)); });
}

Currency Exchange::Available(const QString& trader)
{
    return Run([&](Venue& venue) { return venue.accounts.Available(AccountOf(venue, trader)); });
}

void Exchange::Transfer(const QString& trader, Currency amount)
{
    Run([&](Venue& venue) {
        const QString account = AccountOf(venue, trader);
        // The sign chooses the direction: -500 debits 500 as a withdrawal, while 500, or 0, is
        // credited as a deposit.
        if (amount < 0)
            venue.accounts.Debit(account, Subject::Withdrawal, -amount);
        else
            venue.accounts.Credit(account, Subject::Deposit, amount);
        ReportMoney(venue, account);
    });
}

void Exchange::Fill(std::int64_t serial, std::int64_t quantity)
{
    Run([&](Venue& venue) { venue.orders.Fill(serial, quantity); });
}

void Exchange::Push(const QString& trader, std::uint16_t code, const DataSet& rows)
{
    Run([&](Venue& venue) { venue.Push(trader, code, rows); });
}

void Exchange::SendToAll(quint16 port, const QByteArray& bytes)
{
    ForEachConnection(port, [&](Connection& connection) { connection.SendBytes(bytes); });
}

void Exchange::CutConnections(quint16 port)
{
    ForEachConnection(port, &Connection::Cut);
}

// Waits for the opening first, since `floor_` is null before it and after a failed one. In the
// second case `Opened` throws here.
void Exchange::Transact(const std::function<void(Venue&)>& work)
{
    Opened();
    thread_.Run([&] { floor_->venue->Transact([&] { work(*floor_->venue); }); });
}

void Exchange::ForEachConnection(quint16 port, const std::function<void(Connection&)>& action)
{
    Opened();
    thread_.Run([&] {
        for (Connection* connection :
             (port == TradePort() ? *floor_->tradeListener : *floor_->marketListener).Connections())
            action(*connection);
    });
}

} // namespace exchange
