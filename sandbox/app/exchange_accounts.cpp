/*
 * Converts between the exchange's currency amounts and the bank's whole hundredths, and turns the
 * exchange's refusals into an empty result or false.
 */
#include "sandbox/app/exchange_accounts.h"

std::optional<MarketFunds> ExchangeAccounts::Funds(const QString& trader)
{
    try {
        // 12.34 becomes 1234, and anything smaller than a hundredth is cut off.
        return MarketFunds{(exchange_.Balance(trader) * 100).Trunc(), (exchange_.Available(trader) * 100).Trunc()};
    } catch (const exchange::Refusal&) {
        return std::nullopt;
    }
}

bool ExchangeAccounts::Transfer(const QString& trader, std::int64_t hundredths)
{
    try {
        // Converting before dividing keeps the fraction: 1234 becomes 12.34, where integers would
        // give 12.
        exchange_.Transfer(trader, Currency(hundredths) / 100);
        return true;
    } catch (const exchange::Refusal&) {
        return false;
    }
}
