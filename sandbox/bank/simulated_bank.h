#pragma once

#include "sandbox/bank/bank_server.h"
#include "sandbox/serving/server_thread.h"

#include <future>
#include <memory>

namespace bank {

/// A bank-transfer server on a thread of its own, since the library blocks the interface thread while it waits.
class SimulatedBank {
public:
    /// `market` may be null; else it outlives the bank. Returns at once, and then listens and opens the books: the
    /// ports wait until it listens, every call until the books are open, and each raises an `Error` when that fails.
    explicit SimulatedBank(const QString& seedFile, IMarketAccounts* market = nullptr, const QString& webRoot = {});
    ~SimulatedBank();
    Q_DISABLE_COPY_MOVE(SimulatedBank)

    /// Of the first or the second server.
    int Port(int server = 0) const
    {
        listening_.get();
        return ports_.at(server);
    }

    /// Points the library's settings file at this bank. Raises an `Error` when it cannot be written.
    void WriteAddresses(const QString& bankIni) const;

    /// Runs `work` on the bank's thread and waits for it; what it raises is raised here.
    void Run(const std::function<void(BankServer&)>& work);

    /// For the next request with that function code that has no script yet.
    void AddScript(const QString& code, const Script& script);

    /// Those with that function code, or all.
    QList<Request> Requests(const QString& code = {});

    // In hundredths.
    std::int64_t AccountBalance(const QString& account);
    std::int64_t MarketBalance(const QString& trader);

private:
    QString webRoot_;
    ServerThread thread_{"bank"};
    std::unique_ptr<BankServer> server_;
    std::array<int, 2> ports_{};
    std::shared_future<void> listening_;
    std::shared_future<void> started_;
};

} // namespace bank
