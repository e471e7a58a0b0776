/*
 * Makes repeatable prices for the benches: the same count and seed give the same walk.
 */
#pragma once

#include "platform/currency.h"

#include <random>
#include <vector>

/// Prices in cents that stay around 50.
inline std::vector<Currency> RandomWalk(int count, unsigned seed = 1)
{
    std::mt19937 random(seed);
    std::vector<Currency> prices;
    // At 5400 cents the pull is -400 / 40 = -10, added to a random step of -100 to 100.
    for (std::int64_t cents = 5000; std::ssize(prices) < count; cents += random() % 201 - 100 + (5000 - cents) / 40)
        prices.push_back(Currency(cents) / 100);
    return prices;
}
