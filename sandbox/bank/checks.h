#pragma once

// What the bank checks before it acts. Each function throws a `Refusal`.

#include "sandbox/bank/books.h"

namespace bank {

/// The trader of CustTradeID.
QSqlRecord RequireCustomer(Books& books, const Request& request);

/// The same, whose funds password is CustMoneyPwd.
QSqlRecord RequireFundsPassword(Books& books, const Request& request);

/// The trader's account at the header's bank; it must be CustBankAcctNo when the request has that field.
QSqlRecord RequireAccount(Books& books, const Request& request);

/// The same, for which the function is permitted, with the bank password in CustBankPass where it needs one.
QSqlRecord RequirePermission(Books& books, const Request& request, const QString& function);

/// A positive number of hundredths.
qint64 RequireAmount(const QString& text);

} // namespace bank
