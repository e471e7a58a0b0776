/*
 * Numbers that a request or a push carries as its code; MarketFeed picks its answer by them, and
 * Subscription marks its snapshots, ticks and minute bars with them, so both ends must agree on
 * each value.
 */
#pragma once

#include <cstdint>

namespace exchange {

/// The command words of the "Market" service.
enum MarketCommand : std::uint16_t {
    MARKET_BLOCKS = 0xF001,
    MARKET_WARES = 0xF002,
    MARKET_CATEGORIES = 0xF003,
    MARKET_EX_RIGHTS = 0xF004,
    MARKET_BLOCK_DATES = 0xF005,
    MARKET_WARE_INDEX = 0xF014,
    MARKET_WARE_CHANGES = 0xF016,
    MARKET_NEW_DAY = 0xF050,
    MARKET_SUBSCRIBE = 0xF051,
    MARKET_SNAPSHOT = 0xF100,
    MARKET_LATEST_TICKS = 0xF110,
    MARKET_ALL_TICKS = 0xF112,
    MARKET_TREND = 0xF120,
    MARKET_MINUTES = 0xF130,
    MARKET_PAST_MINUTES = 0xF131,
    MARKET_DAYS = 0xF140,
};

} // namespace exchange
