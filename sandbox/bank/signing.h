#pragma once

// The functions with which a trader signs up. None of them needs a login.

#include "sandbox/bank/books.h"

namespace bank {

/// 80003: runs the client's query on the signing tables and answers with a data packet.
Reply ServerQuery(Books& books, const Request& request);

/// 70005: the banks or the required-field rules, as lists of items.
Reply SigningTables(Books& books, const Request& request);

/// 50003: opens the account.
Reply SignTrader(Books& books, const Request& request);

} // namespace bank
