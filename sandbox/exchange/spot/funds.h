#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// The queries of money and holdings.
void OpenFunds(Venue& venue);

/// Tells the trader's screens that the money has changed without an order.
void ReportMoney(Venue& venue, const QString& trader);

} // namespace exchange
