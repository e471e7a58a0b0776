#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

/// Each trader's receivers and pickers, with the functions that edit them.
void OpenAddressBooks(Venue& venue);

} // namespace exchange
