#pragma once

#include "sandbox/bank/books.h"

namespace bank {

/// Carries the request out as a whole, or answers with a refusal and changes nothing.
Reply Serve(Books& books, const Request& request);

} // namespace bank
