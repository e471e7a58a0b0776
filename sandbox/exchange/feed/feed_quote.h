#pragma once

#include "platform/currency.h"

#include <cstdint>
#include <vector>

namespace exchange {

struct FeedLevel {
    Currency price;
    std::int64_t quantity = 0;
};

/// Best prices first, one entry for each price.
struct FeedBook {
    std::vector<FeedLevel> bids;
    std::vector<FeedLevel> asks;
};

/// What the feed tells of a ware. Before the day's first deal the prices other than `previousClose` are 0.
struct FeedQuote {
    Currency previousClose;
    Currency open;
    Currency high;
    Currency low;
    Currency last;
    Currency average;
    Currency amount;
    std::int64_t volume = 0;
    std::int64_t lastVolume = 0;
    std::int64_t volumeAtBid = 0;
    std::int64_t holding = 0;
    std::int64_t circulating = 0;
    Currency volumeRatio;
    Currency fiveMinuteChange; ///< Percent.
    FeedBook book;
};

} // namespace exchange
