#pragma once

#include "sandbox/bank/market_accounts.h"
#include "sandbox/exchange/exchange.h"

/// The simulated exchange's accounts as the simulated bank sees them.
class ExchangeAccounts : public IMarketAccounts {
public:
    explicit ExchangeAccounts(exchange::Exchange& exchange)
        : exchange_(exchange)
    {
    }

    std::optional<MarketFunds> Funds(const QString& trader) override;
    bool Transfer(const QString& trader, std::int64_t hundredths) override;

private:
    exchange::Exchange& exchange_;
};
