#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

inline constexpr char FINANCING_DESK[] = "financing";

/// The trader's second account among the `Accounts`. Loans are its other income.
QString FinancingAccount(const QString& trader);

/// What the trader puts up himself for a deal of that amount.
Currency Margin(Currency amount);

/// The note of an order that closes contracts: that one first, and then the oldest. An opening order has no note.
QString ClosingNote(std::int64_t contract = 0);

/// Each opening deal is a row of `financed`. A buyer borrows what the margin does not cover; a seller borrows the
/// goods, and his proceeds and margin stay frozen until he has returned them.
class FinancingDesk : public Desk {
public:
    explicit FinancingDesk(Venue& venue);

    void Reserve(const Order& order) override;
    void Release(const Order& order) override;
    void Settle(const Order& order, Currency price, std::int64_t quantity) override;
    void Report(const Order& order) override;

private:
    Currency Stake(const Order& order) const;
    void Borrow(const Order& order, Currency price, std::int64_t quantity);
    void Close(const Order& order, Currency price, std::int64_t quantity);

    Venue& venue_;
};

/// The order's row, with its date also as FDATE.
Row FinancingOrderRow(Venue& venue, std::int64_t serial);

} // namespace exchange
