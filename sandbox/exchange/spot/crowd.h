#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// Has the rest of the market trade on the exchange's own book. For each of its deals it quotes anew around the price
/// of that deal, and so fills the traders' orders that the price has crossed.
void AdmitCrowd(Venue& venue);

} // namespace exchange
