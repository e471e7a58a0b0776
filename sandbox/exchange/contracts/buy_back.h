#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// Applications to have a lot bought back by its issuer. The goods are frozen while one is pending.
void OpenBuyBack(Venue& venue);

} // namespace exchange
