#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

enum TransferCommand : std::uint16_t {
    APPLY_FOR_TRANSFER = 0x1401,
    CONFIRM_TRANSFER = 0x1402,
    QUERY_SENT_TRANSFERS = 0x1403,
    QUERY_OPEN_TRANSFERS = 0x1404,
    QUERY_CONFIRMED_TRANSFERS = 0x1405,
};

/// The business function whose message is the text that the trader's phone would get.
inline constexpr char SEND_SMS_CODE[] = "100005";

/// Transfers of holdings: at a price, which the receiver confirms, and without payment, which wait for a review.
void OpenTransfers(Venue& venue);

} // namespace exchange
