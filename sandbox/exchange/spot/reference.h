#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// Login, the trading hours and the resource tables of the wares.
void OpenReference(Venue& venue);

} // namespace exchange
