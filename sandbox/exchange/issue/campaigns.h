#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// The campaigns, who has joined them, and where their pages are.
void OpenCampaigns(Venue& venue);

} // namespace exchange
