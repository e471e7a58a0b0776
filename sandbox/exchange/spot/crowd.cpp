/*
 * Installs a callback on the feed that turns each deal of the crowd into orders on the exchange's
 * own book, withdrawing its old quotes for the ware and placing new ones in one transaction.
 */
#include "sandbox/exchange/spot/crowd.h"

#include <algorithm>

namespace exchange {
namespace {

/// Deeper than a made-up book, so that an everyday order is filled at once.
constexpr int DEPTH_FACTOR = 5;

void Trade(OrderBook& orders, const Ware& ware, FeedDeal deal, Random& random)
{
    const auto place = [&](bool buys, Currency price, std::int64_t quantity) {
        if (price < ware.limitDown || price > ware.limitUp)
            return;
        // Rounds up to whole lots: with a lot of 10, a quantity of 23 becomes 3 lots, or 30.
        const std::int64_t lots = (quantity + ware.lot - 1) / ware.lot;
        orders.Place(
            {.desk = OrderBook::CROWD, .ware = ware.id, .buys = buys, .price = price, .quantity = lots * ware.lot});
    };
    deal.price = std::clamp(deal.price, ware.limitDown, ware.limitUp);
    const FeedBook book = MakeUpBook(ware, deal, random);

    orders.WithdrawCrowd(ware.id);
    for (const FeedLevel& bid : book.bids)
        place(true, bid.price, bid.quantity * DEPTH_FACTOR);
    for (const FeedLevel& ask : book.asks)
        place(false, ask.price, ask.quantity * DEPTH_FACTOR);
    // Placed last, on the side that started the deal, when the new quotes already stand.
    place(deal.buyerInitiated, deal.price, deal.quantity);
}

} // namespace

void AdmitCrowd(Venue& venue)
{
    venue.feed.SetCrowd([&venue, random = Random()](const QString& wareId, const FeedDeal& deal) mutable {
        venue.Transact([&] { Trade(venue.orders, venue.wares.Get(wareId), deal, random); });
    });
}

} // namespace exchange
