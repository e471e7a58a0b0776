/*
 * Opens each line of business on one venue by calling the openers one after another, on the thread
 * that calls. They share nothing here but the venue, so whatever one opener leaves in it is there
 * for those after it. `Exchange::Open` runs the whole list as one transaction.
 */
#include "sandbox/exchange/departments.h"

#include "sandbox/exchange/contracts/acquisitions.h"
#include "sandbox/exchange/contracts/buy_back.h"
#include "sandbox/exchange/contracts/lots.h"
#include "sandbox/exchange/contracts/rents.h"
#include "sandbox/exchange/delivery/address_books.h"
#include "sandbox/exchange/delivery/depots.h"
#include "sandbox/exchange/delivery/pick_ups.h"
#include "sandbox/exchange/financing/financing.h"
#include "sandbox/exchange/issue/campaigns.h"
#include "sandbox/exchange/issue/issues.h"
#include "sandbox/exchange/offers/offers.h"
#include "sandbox/exchange/spot/crowd.h"
#include "sandbox/exchange/spot/funds.h"
#include "sandbox/exchange/spot/loans.h"
#include "sandbox/exchange/spot/reference.h"
#include "sandbox/exchange/spot/seed.h"
#include "sandbox/exchange/spot/trading.h"
#include "sandbox/exchange/transfers/transfers.h"

namespace exchange {

// An opener that throws ends the list, so the later ones do not run, and `Exchange::Open` then
// drops the venue.
void OpenDepartments(Venue& venue)
{
    OpenReference(venue);
    OpenTrading(venue);
    AdmitCrowd(venue);
    OpenFunds(venue);
    OpenLoans(venue);
    SeedSpotMarket(venue);
    OpenLots(venue);
    OpenBuyBack(venue);
    OpenAcquisitions(venue);
    OpenRents(venue);
    OpenIssues(venue);
    OpenCampaigns(venue);
    OpenTransfers(venue);
    OpenDepots(venue);
    OpenAddressBooks(venue);
    OpenPickUps(venue);
    OpenOffers(venue);
    OpenFinancing(venue);
}

} // namespace exchange
