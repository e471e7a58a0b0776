#pragma once

#include "platform/currency.h"

/// What is still owed on goods that were bought on a deposit.
struct Loan {
    Currency price;
    Currency deposit;
    std::int64_t remaining = 0;

    /// The part of the deposit that repaying `quantity` sets free.
    Currency DepositFor(std::int64_t quantity) const { return deposit * quantity / remaining; }

    Currency AmountFor(std::int64_t quantity) const { return price * quantity - DepositFor(quantity); }
};
