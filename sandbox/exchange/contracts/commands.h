#pragma once

#include <cstdint>

namespace exchange {

/// The command words of what follows a deal.
enum ContractCommand : std::uint16_t {
    CLOSE_CONTRACT = 0x1340,
    APPLY_BUY_BACK = 0x1341,
    WITHDRAW_BUY_BACK = 0x1342,
    CONFIRM_ACQUISITION = 0x1343,
    QUERY_CONTRACTS = 0x1348,
    QUERY_CLOSINGS = 0x1349,
    QUERY_LOTS = 0x134A,
    QUERY_RESULTS = 0x134B,
    QUERY_BUY_BACK_LOTS = 0x134C,
    QUERY_BUY_BACKS = 0x134D,
    QUERY_ACQUISITIONS = 0x134E,
};

} // namespace exchange
