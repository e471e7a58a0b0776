/*
 * Runs spot trading: SpotDesk moves money and goods for the order book, and the commands read
 * requests, place or cancel orders and answer from the tables. An order enters through ReadOrder
 * and the order book's Place. The desk's Reserve and Release hold and free what the order needs,
 * Settle books a deal, and Report pushes the order's row to the trader. WareInfo, ReadOrder,
 * CancelOrder and CancelOrders take the trader or the desk as arguments, so that other desks can
 * use them too.
 */
#include "sandbox/exchange/spot/trading.h"

#include "platform/format.h"
#include "platform/text.h"
#include "sandbox/exchange/commands.h"

namespace exchange {
namespace {

constexpr std::size_t QUOTED_LEVELS = 5;

// These are the values of the request's FLAG, counted from 1, so their order must not change.
enum CancelGroup { ALL_ORDERS = 1, BUY_ORDERS, SELL_ORDERS, LAST_ORDER, ONE_WARE };

/// Paid in full: a buyer's money and a seller's goods are frozen while the order is open.
class SpotDesk : public Desk {
public:
    explicit SpotDesk(Venue& venue)
        : venue_(venue)
    {
    }

    // A market purchase freezes nothing, because its Stake is zero; a market sale freezes its
    // goods like any other sale.
    void Reserve(const Order& order) override
    {
        if (order.buys)
            venue_.accounts.Freeze(order.trader, Purpose::Order, Stake(order));
        else
            venue_.accounts.FreezeGoods(order.trader, order.ware, order.Left());
    }

    // Works out the sum afresh from the order's price and Left(), as Reserve does. The two cancel
    // out only if both see the same remaining quantity, so a fill must not change it between them
    // unnoticed.
    void Release(const Order& order) override
    {
        if (order.buys)
            venue_.accounts.Unfreeze(order.trader, Purpose::Order, Stake(order));
        else
            venue_.accounts.UnfreezeGoods(order.trader, order.ware, order.Left());
    }

    // Books one fill, which may be a part of the order, at the price of the deal and not of the
    // order. It unfreezes nothing itself; that is the work of Release.
    void Settle(const Order& order, Currency price, std::int64_t quantity) override
    {
        Accounts& accounts = venue_.accounts;
        const Currency amount = price * quantity;
        const Currency fee = venue_.wares.Get(order.ware).Fee(price, quantity);
        Currency gain;
        if (order.buys) {
            accounts.Debit(order.trader, Subject::Purchase, amount);
            accounts.AddGoods(order.trader, order.ware, quantity, amount);
        } else {
            // TakeGoods gives the cost of the goods that leave, so the gain is the proceeds less
            // that cost, before commission. Selling 50 at 275 brings 13750; if they had cost
            // 13500, the gain is 250. A purchase leaves the gain at its initial value.
            gain = amount - accounts.TakeGoods(order.trader, order.ware, quantity);
            accounts.Credit(order.trader, Subject::Sale, amount);
        }
        accounts.Debit(order.trader, Subject::Commission, fee);
        venue_.books.Execute("INSERT INTO deals VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             {order.serial, order.trader, BookDate(), BookTime(), order.ware, order.buys ? "B" : "S",
                              price, quantity, fee, gain});
    }

    void Report(const Order& order) override
    {
        venue_.Push(order.trader, ORDER_REPORT, venue_.orders.OrderRow(order.serial));
    }

private:
    /// A market order never rests, so it pays as it goes.
    Currency Stake(const Order& order) const
    {
        // The price 0 marks a market order. For a limit order only the part still open counts, so
        // the stake shrinks as the order is filled.
        return order.price == 0 ? 0 : venue_.wares.Get(order.ware).Cost(order.price, order.Left());
    }

    Venue& venue_;
};

void AddLevels(Row& row, const QString& side, const std::vector<FeedLevel>& levels, const Ware& ware)
{
    // Five levels are written however many the book has; missing ones take the values of an empty
    // FeedLevel. Field numbers begin at 1, as in SALPRICE1 and BUYQTY5.
    for (std::size_t index = 0; index < QUOTED_LEVELS; ++index) {
        const FeedLevel level = index < levels.size() ? levels[index] : FeedLevel{};
        row.Set(Format("%sPRICE%d", side, index + 1), ware.PriceText(level.price));
        row.Set(Format("%sQTY%d", side, index + 1), level.quantity);
    }
}

// The caller passes the last of the open orders for LAST_ORDER to compare with. WAREID is required
// only when FLAG asks for one ware. An unknown FLAG is refused at the first order examined.
bool IsInGroup(const Order& order, const Order& last, const Fields& request)
{
    switch (request.Integer("FLAG")) {
    case ALL_ORDERS:
        return true;
    case BUY_ORDERS:
        return order.buys;
    case SELL_ORDERS:
        return !order.buys;
    case LAST_ORDER:
        return order.serial == last.serial;
    case ONE_WARE:
        return SameText(order.ware, request.Required("WAREID"));
    default:
        throw Refusal("撤单方式无效");
    }
}

Venue::Query OrderCommand(bool atMarket)
{
    return [atMarket](Venue& venue, const Call& call) -> DataSet {
        return venue.orders.OrderRow(venue.orders.Place(ReadOrder(call, SPOT_DESK, atMarket)));
    };
}

// The condition becomes part of the SQL text, while the trader stays a bound parameter. The desk
// is in the text too, so orders of other desks do not show up here.
Venue::Query OrdersQuery(const char* condition)
{
    return TraderQuery(Format("SELECT %s FROM order_rows WHERE trader = ? AND desk = '%s' AND %s ORDER BY serialno",
                              OrderBook::ORDER_COLUMNS, SPOT_DESK, condition));
}

// The average is weighted by quantity: 100 at 10 and 300 at 12 make 4600 for 400 pieces, or 11.5.
// Purchases and sales of a ware give separate rows, and only today's deals count.
DataSet DealTotals(Venue& venue, const Call& call)
{
    return venue.books.Select(R"(
        SELECT wareid, warename, buyorsal, SUM(num) AS num, SUM(price$ * num) / SUM(num) AS avgprice$,
               SUM(price$ * num) AS amount$, SUM(comm$) AS comm$
        FROM deals JOIN wares USING(wareid) WHERE trader = ? AND date = ? GROUP BY wareid, buyorsal)",
                              {call.trader.id, BookDate()});
}

} // namespace

void OpenTrading(Venue& venue)
{
    // The row in sqlite_sequence makes deal numbers begin at 500001. SQLite creates that table
    // along with the first AUTOINCREMENT table, so the insert has to follow the CREATE.
    venue.books.Define(R"(
        CREATE TABLE deals(dealno INTEGER PRIMARY KEY AUTOINCREMENT, serialno INTEGER, trader TEXT, date TEXT,
                           time TEXT, wareid TEXT, buyorsal TEXT, price$ INTEGER, num INTEGER, comm$ INTEGER,
                           gain$ INTEGER);
        INSERT INTO sqlite_sequence VALUES('deals', 500000))");
    venue.orders.AddDesk(SPOT_DESK, std::make_unique<SpotDesk>(venue));

    venue.commands[QUERY_WARE] = [](Venue& venue, const Call& call) -> DataSet {
        return WareInfo(venue, call.trader, venue.wares.Get(call.fields.Required("WAREID")));
    };
    venue.commands[LIMIT_ORDER] = OrderCommand(false);
    venue.commands[MARKET_ORDER] = OrderCommand(true);
    venue.commands[CANCEL_ORDER] = [](Venue& venue, const Call& call) { return CancelOrder(venue, call, SPOT_DESK); };
    venue.commands[CANCEL_ORDERS] = [](Venue& venue, const Call& call) { return CancelOrders(venue, call, SPOT_DESK); };
    // Statuses are compared as text, so the open orders are those whose status sorts before "C".
    venue.commands[QUERY_OPEN_ORDERS] = OrdersQuery("status < 'C'");
    venue.commands[QUERY_ORDERS] = OrdersQuery("TRUE");
    venue.commands[QUERY_DEAL_TOTALS] = DealTotals;
    venue.histories["VQ_10001"] = HistoryQuery(R"(
        SELECT dealno, serialno, date, time, wareid, warename, buyorsal, price$, num, price$ * num AS amount$, comm$
        FROM deals JOIN wares USING(wareid) WHERE trader = ? AND date BETWEEN ? AND ? ORDER BY dealno)");
}

Row WareInfo(Venue& venue, const Trader& trader, const Ware& ware)
{
    const FeedQuote quote = venue.feed.Quote(ware.id).value_or(FeedQuote{});
    const Currency price = venue.LastPrice(ware.id);
    const Currency change = price - quote.previousClose;
    const Currency money = venue.accounts.Available(trader.id);
    // Counts the whole lots the available money can pay for. With 10000 available, a lot of 10 and
    // a lot's cost of 965, the quotient 10.36 is cut to 10 lots, which gives 100 pieces.
    const std::int64_t affordable = (money / ware.Cost(price, ware.lot)).Trunc() * ware.lot;

    Row row{{"WAREID", ware.id},
            {"WARENAME", ware.name},
            {"NEWPRICE", ware.PriceText(quote.last)},
            {"YCLOSEPRICE", ware.PriceText(quote.previousClose)},
            {"LOSS", ware.PriceText(change)},
            {"RATE", FormatNumber("0.00", change * 100 / quote.previousClose)},
            {"LIMITUP", ware.PriceText(ware.limitUp)},
            {"LIMITDOWN", ware.PriceText(ware.limitDown)},
            {"MINPRICE", ware.PriceText(ware.tick)},
            {"COMMMONEY", ware.commission},
            {"ENABLEMONEY", money},
            {"BMAXNUM", affordable},
            {"SMAXNUM", venue.accounts.HoldingOf(trader.id, ware.id).Free()}};
    AddLevels(row, "SAL", quote.book.asks, ware);
    AddLevels(row, "BUY", quote.book.bids, ware);
    return row;
}

Order ReadOrder(const Call& call, const QString& desk, bool atMarket)
{
    const QString side = call.fields.Required("BUYORSAL");
    if (side != "B" && side != "S")
        throw Refusal("买卖方向无效");
    // Since 0 stands for a market order, a limit order must not carry it: Stake would freeze
    // nothing for it. Hence the refusal of prices that are not positive.
    const Currency price = atMarket ? 0 : call.fields.Amount("PRICE");
    if (!atMarket && price <= 0)
        throw Refusal("委托价格无效");
    return {.desk = desk,
            .trader = call.trader.id,
            .ware = call.fields.Required("WAREID"),
            .buys = side == "B",
            .price = price,
            .quantity = call.fields.Integer("NUM")};
}

Row CancelOrder(Venue& venue, const Call& call, const QString& desk)
{
    const std::int64_t serial = call.fields.Integer("ORDERNO");
    // Desk, trader, ware and date must all match, so a serial that belongs to another trader is
    // answered as one that does not exist.
    if (!venue.books.Find(
            "SELECT 1 FROM orders WHERE serialno = ? AND desk = ? AND trader = ? AND wareid = ? AND date = ?",
            {serial, desk, call.trader.id, call.fields.Required("WAREID"), call.fields.Required("ORDERDATE")}))
        throw Refusal(Format("委托%d不存在", serial));
    venue.orders.Cancel(serial);
    // Read after the cancellation, so that the answer shows the order's new state.
    return venue.orders.OrderRow(serial);
}

Row CancelOrders(Venue& venue, const Call& call, const QString& desk)
{
    // A copy of the list, so cancelling does not disturb the loop, and open.back() stays the same
    // order throughout.
    const std::vector<Order> open = venue.orders.OpenOrders(desk, call.trader.id);
    int count = 0;
    for (const Order& order : open) {
        if (IsInGroup(order, open.back(), call.fields)) {
            venue.orders.Cancel(order.serial);
            ++count;
        }
    }
    // An empty list and a group that matches nothing end in the same refusal.
    if (count == 0)
        throw Refusal("没有可撤销的委托");
    return {{"COUNT", count}};
}

} // namespace exchange
