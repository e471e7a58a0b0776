#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// Where goods lie and in which forms: the tables depots(depotid, depotname, warekindid, ...) and
/// styles(styleid, wareid, stylename, num), the areas, and the pages on which a client chooses among them.
void OpenDepots(Venue& venue);

/// Refuses a depot that does not take the ware.
void RequireDepot(Venue& venue, const QString& depotId, const Ware& ware);

} // namespace exchange
