#pragma once

#include "sandbox/exchange/settings.h"

#include <algorithm>
#include <span>

namespace exchange {

/// The traders who start with goods and a past. Any further one is a newcomer, who has nothing but funds.
inline std::span<const Trader> EstablishedTraders(const Settings& settings)
{
    constexpr std::size_t COUNT = 2;
    return std::span(settings.traders).first(std::min(COUNT, settings.traders.size()));
}

} // namespace exchange
