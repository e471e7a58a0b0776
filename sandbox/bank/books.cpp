#include "sandbox/bank/books.h"

#include "sandbox/bank/seeds.h"

namespace bank {

Books::Books(const IniFile& seeds, IMarketAccounts* market)
    : market_(market)
{
    // One transaction for all the rows, which would otherwise each be one.
    Transaction([&] {
        Seed(*this, seeds);
        return Reply();
    });
}

MarketFunds Books::Funds(const QString& trader)
{
    if (const auto funds = market_ ? market_->Funds(trader) : std::nullopt)
        return *funds;
    const auto customer = First("SELECT MarketBalance FROM Customers WHERE CustTradeID = ?", {trader});
    const std::int64_t balance = customer ? customer->value(0).toLongLong() : 0;
    return {balance, balance};
}

bool Books::MoveMarketFunds(const QString& trader, std::int64_t amount)
{
    if (market_ && market_->Funds(trader))
        return market_->Transfer(trader, amount);
    if (Funds(trader).available + amount < 0)
        return false;
    Run("UPDATE Customers SET MarketBalance = MarketBalance + ? WHERE CustTradeID = ?", {qint64(amount), trader});
    return true;
}

} // namespace bank
