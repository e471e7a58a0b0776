#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

enum IssueCommand : std::uint16_t {
    QUERY_ISSUE = 0x1501,
    PURCHASE_ISSUE = 0x1502,
    CANCEL_PURCHASE = 0x1503,
    QUERY_PURCHASES = 0x1504,
};

/// The wares on issue, the purchase orders on them with their lots, and the subscriptions.
void OpenIssues(Venue& venue);

} // namespace exchange
