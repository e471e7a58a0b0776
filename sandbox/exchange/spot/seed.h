#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// The crowd's resting orders, and each trader's holdings, loans, earlier deals and first orders of the day.
void SeedSpotMarket(Venue& venue);

} // namespace exchange
