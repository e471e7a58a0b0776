#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// Goods bought against a deposit, which become the trader's as they are paid for.
void OpenLoans(Venue& venue);

} // namespace exchange
