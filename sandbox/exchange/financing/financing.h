#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

enum FinancingCommand : std::uint16_t {
    FINANCING_WARE = 0x1601,
    FINANCING_STATUS = 0x1602,
    FINANCING_APPLY = 0x1603,
    FINANCING_MONEY = 0x1604,
    FINANCING_TRANSFER = 0x1605,
    FINANCING_ORDER = 0x1610,
    FINANCING_REPAY = 0x1611,
    FINANCING_CANCEL = 0x1612,
    FINANCING_CANCEL_GROUP = 0x1613,
    FINANCING_HOLDING_TOTALS = 0x1620,
    FINANCING_HOLDINGS = 0x1621,
    FINANCING_OPEN_ORDERS = 0x1622,
};

/// Trading on borrowed money and goods. It is open to the first trader; the others can apply.
void OpenFinancing(Venue& venue);

} // namespace exchange
