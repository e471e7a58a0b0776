#pragma once

#include "sandbox/exchange/venue.h"

namespace exchange {

// The financed holdings at the last prices: a row for each contract, or for each ware and side.
DataSet FinancedHoldings(Venue& venue, const Call& call);
DataSet FinancedTotals(Venue& venue, const Call& call);

DataSet FinancingMoney(Venue& venue, const Call& call);

/// Moves MONEY between the trader's two accounts, in the direction that MTYPE gives.
DataSet TransferBetweenAccounts(Venue& venue, const Call& call);

/// The money that the trader still owes on a ware.
Currency LoanOn(Venue& venue, const QString& trader, const QString& ware);

/// Pays MONEY off the loans on WAREID, the oldest first.
DataSet RepayInCash(Venue& venue, const Call& call);

} // namespace exchange
