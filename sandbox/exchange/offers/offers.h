#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

enum OfferCommand : std::uint16_t {
    APPLY_OFFER = 0x1410,
    REPRICE_OFFER = 0x1411,
    QUERY_WAITING_OFFERS = 0x1412,
    QUERY_MADE_OFFERS = 0x1413,
    QUERY_WAITING_COUNTER_OFFERS = 0x1414,
    QUERY_MADE_COUNTER_OFFERS = 0x1415,
};

/// The tenders on the traders' holdings, and the offers and counter-offers that answer them.
void OpenOffers(Venue& venue);

} // namespace exchange
