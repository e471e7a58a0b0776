#pragma once

#include <QString>

#include <cstdint>
#include <optional>

/// A trader's money at the exchange, in hundredths.
struct MarketFunds {
    std::int64_t balance = 0;
    std::int64_t available = 0; ///< What may be taken out.
};

/// The exchange's side of a bank transfer. It is called on the bank's thread.
class IMarketAccounts {
public:
    virtual ~IMarketAccounts() = default;

    /// None for a trader whom the exchange does not know; the bank then keeps that market account itself.
    virtual std::optional<MarketFunds> Funds(const QString& trader) = 0;

    /// Pays in, or takes out when negative. False, with nothing changed, when too little is available.
    virtual bool Transfer(const QString& trader, std::int64_t hundredths) = 0;
};
