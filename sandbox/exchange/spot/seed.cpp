/*
 * Fills the spot market with its starting state. Established traders get goods, earlier deals and
 * loans; the first account of the settings also gets open orders, and each ware gets a crowd book
 * around its price. Deals and loans are written straight into their tables, so OpenTrading and
 * OpenLoans must have created these before.
 */
#include "sandbox/exchange/spot/seed.h"

#include "sandbox/exchange/established_traders.h"
#include "sandbox/exchange/spot/trading.h"

namespace exchange {
namespace {

// With a tick of 1 the five levels lie 2, 4, 6, 8 and 10 away from the ware's price on either
// side.
constexpr int TICKS_BETWEEN_LEVELS = 2;
constexpr int ASK_QUANTITIES[] = {500, 1200, 800, 2000, 1500};
constexpr int BID_QUANTITIES[] = {600, 900, 1800, 700, 2400};
constexpr int FIRST_EARLIER_SERIAL = 90001;
constexpr Currency DEPOSIT_RATE = Currency::FromRaw(2000);

/// Prices are whole, so that tests can do their sums by hand.
struct Position {
    const char* ware;
    int quantity;
    int price;
    int daysAgo = 0;
};

// TEA01 is bought twice: 600 at 96 and 400 at 101 cost 98000 together, an average of 98 for 1000
// pieces.
constexpr Position PURCHASES[] = {{"TEA01", 600, 96, 21},
                                  {"TEA02", 200, 270, 14},
                                  {"WIN01", 50, 1250, 7},
                                  {"GRN01", 5000, 5, 3},
                                  {"TEA01", 400, 101, 1}};
constexpr Position LOANS[] = {{"TEA03", 100, 180, 10}, {"FRT02", 40, 85, 5}};
constexpr Position OPEN_BUYS[] = {{"TEA03", 100, 185}, {"FRT01", 200, 48}};
constexpr Position OPEN_SALES[] = {{"TEA02", 50, 275}};

OrderBook::CrowdBook SeedDepth(const Ware& ware)
{
    OrderBook::CrowdBook book{.ware = ware.id};
    book.levels.reserve(2 * std::size(ASK_QUANTITIES));
    const auto rest = [&](bool buys, Currency price, int quantity) {
        // Levels beyond the day's limits are left out, so a ware with narrow limits has fewer than
        // five on a side.
        if (price >= ware.limitDown && price <= ware.limitUp)
            book.levels.push_back({.buys = buys, .price = price, .quantity = quantity});
    };
    for (int level = 0; level < int(std::size(ASK_QUANTITIES)); ++level) {
        const Currency distance = ware.tick * (TICKS_BETWEEN_LEVELS * (level + 1));
        rest(false, ware.price + distance, ASK_QUANTITIES[level]);
        rest(true, ware.price - distance, BID_QUANTITIES[level]);
    }
    return book;
}

// The serial is shared by reference, so numbers run on from trader to trader: the first takes
// 90001 to 90005, the next begins at 90006. The goods are booked at price times quantity; the fee
// appears in the deal alone.
void SeedTrader(Venue& venue, const QString& trader, int& serial)
{
    for (const Position& bought : PURCHASES) {
        const Currency price = bought.price;
        venue.accounts.AddGoods(trader, bought.ware, bought.quantity, price * bought.quantity);
        venue.books.Execute("INSERT INTO deals VALUES(NULL, ?, ?, ?, '10:30:00', ?, 'B', ?, ?, ?, 0)",
                            {serial++, trader, BookDate(bought.daysAgo), bought.ware, price, bought.quantity,
                             venue.wares.Get(bought.ware).Fee(price, bought.quantity)});
    }
    for (const Position& loan : LOANS) {
        const Currency price = loan.price;
        // The last value is the quantity still to be paid, which at first is the whole loan.
        venue.books.Execute("INSERT INTO loans VALUES(NULL, ?, ?, ?, ?, ?, ?, ?)",
                            {trader, loan.ware, BookDate(loan.daysAgo), loan.quantity, price,
                             price * loan.quantity * DEPOSIT_RATE, loan.quantity});
    }
}

void SeedOrders(Venue& venue, const QString& trader, bool buys, std::span<const Position> orders)
{
    for (const Position& order : orders) {
        venue.orders.Rest({0, SPOT_DESK, trader, order.ware, buys, order.price, order.quantity});
    }
}

} // namespace

void SeedSpotMarket(Venue& venue)
{
    int serial = FIRST_EARLIER_SERIAL;
    for (const Trader& trader : EstablishedTraders(venue.settings))
        SeedTrader(venue, trader.id, serial);
    // The list of accounts may be empty, and then it has no front to take.
    if (!venue.settings.traders.empty()) {
        SeedOrders(venue, venue.settings.traders.front().id, true, OPEN_BUYS);
        SeedOrders(venue, venue.settings.traders.front().id, false, OPEN_SALES);
    }
    std::vector<OrderBook::CrowdBook> books;
    for (const Ware& ware : venue.wares.All())
        books.push_back(SeedDepth(ware));
    // All wares' books are gathered first and handed over in one call.
    venue.orders.RestCrowd(books);
}

} // namespace exchange
