#pragma once

#include "sandbox/exchange/commands.h"
#include "sandbox/exchange/server/script.h"
#include "sandbox/exchange/venue.h"
#include "sandbox/serving/server_thread.h"

#include <future>

namespace exchange {

struct Credentials {
    QString trader;
    QString password;
};

/// The simulated exchange, on a thread of its own with two loopback listeners. Any other thread may call it; a call
/// waits for its turn between the clients' requests, and passes on a `Refusal`.
class Exchange {
public:
    /// Returns at once, and then listens, opens its books and writes the reference tables into `resourceFolder`
    /// unless it is empty: a call or a client is served only after that. The ports wait until it listens, and raise
    /// an `Error` when it cannot; an `Error` in opening closes the listeners, and every call raises it.
    Exchange(Settings settings, const QString& resourceFolder);
    ~Exchange();
    Q_DISABLE_COPY_MOVE(Exchange)

    quint16 TradePort() const;
    quint16 MarketPort() const;

    void WriteResources(const QString& folder);

    DataSet QueryHistory(const Credentials& credentials, const QString& id, const QStringList& params);
    QString ExecuteFunction(const Credentials& credentials, const QString& code, const QStringList& params,
                            const QStringList& list = {});

    // The bank's side. A trader is named by its own id or by its firm's.
    Currency Balance(const QString& trader);
    Currency Available(const QString& trader);
    void Transfer(const QString& trader, Currency amount); ///< Into the market account; negative for a withdrawal.

    // For tests.
    Script& GetScript() { return script_; }
    void Fill(std::int64_t serial, std::int64_t quantity = std::numeric_limits<std::int64_t>::max());
    void Push(const QString& trader, std::uint16_t code, const DataSet& rows);
    void SendToAll(quint16 port, const QByteArray& bytes);
    void CutConnections(quint16 port);

    /// Runs `work(Venue&)` on the exchange's thread as one change of the books, and gives its result.
    template <typename Work>
    auto Run(Work work)
    {
        std::packaged_task<std::invoke_result_t<Work, Venue&>(Venue&)> task(std::move(work));
        std::shared_future result = task.get_future().share();
        Transact([&](Venue& venue) {
            task(venue);
            result.get();
        });
        return result.get();
    }

private:
    struct Floor;

    void Transact(const std::function<void(Venue&)>& work);
    void ForEachConnection(quint16 port, const std::function<void(Connection&)>& action);

    void Open(Settings settings, const QString& resourceFolder, std::promise<void>& listening);
    /// Waits for the opening, and raises its `Error`.
    void Opened() const { opened_.get(); }

    Script script_;
    ServerThread thread_{"exchange"};
    std::unique_ptr<Floor> floor_;
    std::shared_future<void> listening_;
    std::shared_future<void> opened_;
    quint16 tradePort_ = 0;
    quint16 marketPort_ = 0;
};

} // namespace exchange
