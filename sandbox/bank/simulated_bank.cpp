/*
 * Hosts a bank server on its own thread and lets other threads reach it by blocking calls. The
 * constructor only posts the start-up; listening_ reports that the ports are known and started_
 * that the server is complete. Scripts, recorded requests and balances all go through Run, which
 * waits for started_ and then works on the bank's thread, so the server's state needs no lock
 * here.
 */
#include "sandbox/bank/simulated_bank.h"

#include "platform/error.h"
#include "platform/files.h"

namespace bank {

SimulatedBank::SimulatedBank(const QString& seedFile, IMarketAccounts* market, const QString& webRoot)
    : webRoot_(webRoot)
{
    // Meanwhile the exchange opens its books, and a host loads its libraries.
    auto listening = std::make_shared<std::promise<void>>();
    // The promise is held by a shared pointer because the posted work may outlive this
    // constructor.
    listening_ = listening->get_future().share();
    started_ = thread_
                   .Post([this, seedFile, market, listening] {
                       bool listens = false;
                       try {
                           // The callback refers to the local `listens`, so it may be called only
                           // while this work is running.
                           server_ = std::make_unique<BankServer>(IniFile(seedFile), market,
                                                                  [&](const std::array<int, 2>& ports) {
                                                                      // Must be stored before set_value, which releases
                                                                      // the callers of Port that read it.
                                                                      ports_ = ports;
                                                                      listens = true;
                                                                      listening->set_value();
                                                                  });
                       } catch (...) {
                           // A promise can be set only once. A failure before listening reaches
                           // both futures, a later one only started_, through the rethrow.
                           if (!listens)
                               listening->set_exception(std::current_exception());
                           throw;
                       }
                       server_->books.webRoot = webRoot_;
                   })
                   .share();
}

SimulatedBank::~SimulatedBank()
{
    // The server is destroyed on the thread that made it. This bypasses the class's own Run, whose
    // wait would throw again after a failed start; server_ is then null and the reset does
    // nothing.
    thread_.Run([this] { server_.reset(); });
}

void SimulatedBank::WriteAddresses(const QString& bankIni) const
{
    IniFile ini(bankIni);
    ini.WriteInteger("system", "Port", Port());
    // Drops the last character of the web root. An empty root stays empty, as left() returns the
    // whole string for a negative length.
    ini.WriteString("OwnSign", "protocolurl", webRoot_.left(webRoot_.size() - 1));
    // Sections count from 1 and ports from 0, so MoneyServer1 gets Port(0). A section that names
    // another host keeps its port.
    for (int server = 0; server < std::ssize(ports_); ++server) {
        const QString section = "MoneyServer" + QString::number(server + 1);
        if (ini.ReadString(section, "ServerIP") == "127.0.0.1")
            ini.WriteInteger(section, "Port", Port(server));
    }
    // Made again at each start, with the ports of that start.
    if (QString error; !ini.Save(&error, Durability::Replaced))
        throw Error(error);
}

void SimulatedBank::Run(const std::function<void(BankServer&)>& work)
{
    // Raises a start-up failure here; past this line server_ is set.
    started_.get();
    thread_.Run([&] { work(*server_); });
}

void SimulatedBank::AddScript(const QString& code, const Script& script)
{
    Run([&](BankServer& server) { server.scripts[code] += script; });
}

QList<Request> SimulatedBank::Requests(const QString& code)
{
    QList<Request> requests;
    // Copied on the bank's thread and filtered afterwards on the caller's copy.
    Run([&](BankServer& server) { requests = server.requests; });
    requests.removeIf([&](const Request& request) { return !code.isEmpty() && request.code != code; });
    return requests;
}

std::int64_t SimulatedBank::AccountBalance(const QString& account)
{
    std::optional<QSqlRecord> row;
    Run([&](BankServer& server) {
        row = server.books.First("SELECT Balance FROM Accounts WHERE CustBankAcctNo = ?", {account});
    });
    // An unknown account has no row, and value() then throws std::bad_optional_access.
    return row.value().value(0).toLongLong();
}

std::int64_t SimulatedBank::MarketBalance(const QString& trader)
{
    MarketFunds funds;
    Run([&](BankServer& server) { funds = server.books.Funds(trader); });
    return funds.balance;
}

} // namespace bank
