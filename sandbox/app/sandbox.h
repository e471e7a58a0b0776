#pragma once

#include "platform/environment.h"
#include "sandbox/app/exchange_accounts.h"
#include "sandbox/bank/simulated_bank.h"
#include "sandbox/exchange/exchange.h"
#include "sandbox/host/host_application.h"
#include "sandbox/web/web_server.h"

/// For the sandbox's program, first thing: its start makes and frees much in a few milliseconds on several threads,
/// and each step of the heap's growth waits for the memory map that the libraries' loading holds.
void PrepareSandboxProcess();

/// Everything that the libraries need around them, put together: an installation in `folder`, the simulated servers,
/// and a host that knows where they listen. A `HostWindow` on that host loads the libraries.
class Sandbox {
public:
    /// Raises an `Error` when the folder cannot be written or a server cannot start. The exchange opens its books
    /// meanwhile: a call to it waits for that.
    explicit Sandbox(const QString& folder);
    ~Sandbox();

    const Installation& Files() const { return installation_; }
    WebServer& Web() { return web_; }
    exchange::Exchange& Exchange() { return exchange_; }
    bank::SimulatedBank& Bank() { return bank_; }
    HostApplication& Host() { return host_; }

private:
    Installation installation_;
    EnvironmentOverrides environment_;
    WebServer web_;
    exchange::Exchange exchange_;
    ExchangeAccounts marketAccounts_{exchange_};
    bank::SimulatedBank bank_;
    HostApplication host_;
};
