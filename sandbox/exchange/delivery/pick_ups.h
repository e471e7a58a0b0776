#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

inline constexpr std::uint16_t PICK_APPLY = 0x1301;
inline constexpr std::uint16_t QUERY_PICKABLE = 0x1302;

/// Applications for delivery, their changes and their lists. It follows `OpenDepots`.
void OpenPickUps(Venue& venue);

} // namespace exchange
