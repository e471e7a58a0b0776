#include "sandbox/exchange/departments.h"

#include "sandbox/exchange/spot/funds.h"
#include "sandbox/exchange/spot/loans.h"
#include "sandbox/exchange/spot/reference.h"
#include "sandbox/exchange/spot/seed.h"
#include "sandbox/exchange/spot/trading.h"

namespace exchange {

void OpenDepartments(Venue& venue)
{
    OpenReference(venue);
    OpenTrading(venue);
    OpenFunds(venue);
    OpenLoans(venue);
    SeedSpotMarket(venue);
}

} // namespace exchange
