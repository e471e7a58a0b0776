#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// Rented goods, which are given back or bought at their agreed value.
void OpenRents(Venue& venue);

} // namespace exchange
