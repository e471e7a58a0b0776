#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// Agreed acquisitions, of which the buyer pays and receives what he confirms.
void OpenAcquisitions(Venue& venue);

} // namespace exchange
