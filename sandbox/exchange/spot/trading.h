#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

inline constexpr char SPOT_DESK[] = "spot";

/// Spot orders, their cancellation and their queries. Their deals are kept in the table `deals`.
void OpenTrading(Venue& venue);

/// What an order screen needs to know of a ware.
Row WareInfo(Venue& venue, const Trader& trader, const Ware& ware);

/// The order of a request's WAREID, BUYORSAL, NUM and, unless it is at market, PRICE.
Order ReadOrder(const Call& call, const QString& desk, bool atMarket);

/// Cancels the trader's order that ORDERNO names, or the group that FLAG names.
Row CancelOrder(Venue& venue, const Call& call, const QString& desk);
Row CancelOrders(Venue& venue, const Call& call, const QString& desk);

} // namespace exchange
