#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// The holdings purchase by purchase, their designated close, and the queries of contracts and results.
///
/// The view lots(contno, trader, date, time, wareid, price$, holdnum) has what is left of each purchase.
void OpenLots(Venue& venue);

/// Has each trader buy and sell at the market, so that the lists of the day do not start empty.
void MakeOpeningDeals(Venue& venue);

/// The lot that the request's CONTNO, WAREID and `dateField` name. Refuses one that the trader does not hold.
Row RequireLot(Venue& venue, const Call& call, const QString& dateField);

} // namespace exchange
