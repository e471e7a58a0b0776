#pragma once

// The records of the binary pushes.

#include "market/series/market_time.h"

#include <cstdint>

/// One minute or one day.
struct Bar {
    MarketSeconds time = 0;
    float open = 0;
    float high = 0;
    float low = 0;
    float close = 0;
    std::uint32_t volume = 0;
    float amount = 0;
    std::uint32_t holding = 0;

    bool operator==(const Bar&) const = default;
};

/// One minute of the time-share line.
struct TrendPoint {
    MarketSeconds time = 0;
    float price = 0;
    std::uint32_t volume = 0;
    float amount = 0;
    std::uint32_t holding = 0;

    bool operator==(const TrendPoint&) const = default;
};

struct Tick {
    MarketSeconds time = 0;
    float price = 0;
    std::uint32_t volume = 0;
    std::uint8_t direction = 0; ///< 0 when the buyer took the price, 1 when the seller did.

    bool operator==(const Tick&) const = default;
};
