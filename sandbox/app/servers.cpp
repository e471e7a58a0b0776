#include "sandbox/app/servers.h"

#include "sandbox/app/exchange_accounts.h"
#include "sandbox/bank/simulated_bank.h"
#include "sandbox/exchange/contracts/lots.h"
#include "sandbox/exchange/exchange.h"
#include "sandbox/host/installation.h"
#include "sandbox/web/web_server.h"

#include <QCoreApplication>

#include <cstdio>

int RunServers(const QString& folder)
{
    const Installation installation(folder);
    WebServer web(installation.WebFolder());
    const QString program = installation.ProgramFolder();
    exchange::Exchange exchange({exchange::ReadTraders(program + "Sandbox.ini"), web.Address()},
                                installation.ResourceFolder());
    ExchangeAccounts marketAccounts(exchange);
    const bank::SimulatedBank bank(program + "SandboxBank.ini", &marketAccounts, web.Address());

    exchange.Run(exchange::MakeOpeningDeals);
    exchange.Run([](exchange::Venue& venue) { venue.feed.SetFrozen(false); });

    // The bank listens twice, as the two servers of the shipped "Bank.ini", so that a host can try the choice of one.
    const QByteArray lines = QString("trade %1\nmarket %2\nbank %3\nbank2 %4\nweb %5\nresources %6\n")
                                 .arg(exchange.TradePort())
                                 .arg(exchange.MarketPort())
                                 .arg(bank.Port())
                                 .arg(bank.Port(1))
                                 .arg(web.Address(), installation.ResourceFolder())
                                 .toUtf8();
    std::fwrite(lines.constData(), 1, lines.size(), stdout);
    std::fflush(stdout);
    return QCoreApplication::exec();
}
