/*
 * Keeps orders as rows of one SQL table and matches them there. An incoming order is checked,
 * entered like a resting one, then dealt against the best opposite row until nothing is left or
 * nothing fits. Both sides of a deal go through `Execute`, which moves the desk's reservation and
 * the row together. An `Order` is only a copy of its row, so each round of matching reads the
 * other side afresh. An order's desk must have been added first, because `desks_.at` throws for an
 * unknown name.
 */
#include "sandbox/exchange/books/order_book.h"

#include "platform/format.h"
#include "sandbox/exchange/server/fields.h"

namespace exchange {
namespace {

constexpr std::int64_t LARGEST_ORDER = 100'000'000;

// Lets `Execute` and `Cancel` treat crowd orders like any others, without a branch for a missing
// desk.
class CrowdDesk : public Desk {
public:
    void Reserve(const Order&) override {}
    void Release(const Order&) override {}
    void Settle(const Order&, Currency, std::int64_t) override {}
    void Report(const Order&) override {}
};

} // namespace

// Seeding sqlite_sequence makes the first serial number 100001, and AUTOINCREMENT keeps numbers
// from being reused after `WithdrawCrowd` deletes rows. The state letters are compared by order:
// `status < 'C'` means open. SQLite can use the partial index only for queries that carry that
// condition too. In order_rows, nocontnum is 0 for a cancelled order even if part of it was never
// filled.
OrderBook::OrderBook(Books& books, const Wares& wares, Observer observer)
    : books_(books)
    , wares_(wares)
    , observer_(std::move(observer))
{
    // The states: A open, B partly filled, C filled, D cancelled.
    books_.Define(R"(
        CREATE TABLE orders(serialno INTEGER PRIMARY KEY AUTOINCREMENT, desk TEXT, trader TEXT, note TEXT, date TEXT,
                            time TEXT, wareid TEXT, buyorsal TEXT, price$ INTEGER, num INTEGER,
                            contnum INTEGER DEFAULT 0, status TEXT DEFAULT 'A', curprc$ INTEGER DEFAULT 0,
                            curnum INTEGER DEFAULT 0);
        INSERT INTO sqlite_sequence VALUES('orders', 100000);
        CREATE INDEX resting ON orders(wareid, buyorsal, price$) WHERE status < 'C';
        CREATE VIEW order_rows AS
            SELECT *, IIF(status < 'C', num - contnum, 0) AS nocontnum FROM orders JOIN wares USING(wareid))");
    AddDesk(CROWD, std::make_unique<CrowdDesk>());
}

void OrderBook::AddDesk(const QString& name, std::unique_ptr<Desk> desk)
{
    // A second desk under the same name replaces the first.
    desks_[name] = std::move(desk);
}

std::int64_t OrderBook::Place(Order order)
{
    // `Get` ignores case but the SQL comparisons do not, so the order takes on the ware's own
    // spelling before anything is stored or matched.
    const Ware& ware = wares_.Get(order.ware);
    order.ware = ware.id;
    Check(order, ware);
    if (order.price == 0 && !BestMatch(order))
        throw Refusal("没有对手方报价,市价委托无法成交");

    // The order is entered before it is matched, because `Execute` updates its row by serial
    // number and releases what `Rest` has reserved. It cannot meet itself, since `BestMatch` looks
    // only at the opposite side.
    order.serial = Rest(order);
    while (order.Left() > 0) {
        std::optional<Order> resting = BestMatch(order);
        if (!resting)
            break;
        // A buy of 500 at 10.00 that meets a sale of 300 at 9.90 deals 300 at 9.90. The sale's row
        // is then C and drops out, and the next round looks for a match for the remaining 200.
        const std::int64_t quantity = std::min(order.Left(), resting->Left());
        Execute(*resting, resting->price, quantity);
        Execute(order, resting->price, quantity);
        observer_.dealt(order.ware, resting->price, quantity, order.buys);
    }
    // The rest of a limit order stays open, but a market order has no price to rest at. `Cancel`
    // reads the row again and so releases only what is still unfilled.
    if (order.price == 0 && order.Left() > 0)
        Cancel(order.serial);
    return order.serial;
}

std::int64_t OrderBook::Rest(const Order& order)
{
    // The desk is given a copy that carries the new serial number. Nothing is checked or matched
    // here; `Place` does both around this call.
    Order entered = order;
    entered.serial = books_.Insert(
        "INSERT INTO orders(desk, trader, note, date, time, wareid, buyorsal, price$, num) VALUES(?,?,?,?,?,?,?,?,?)",
        {order.desk, order.trader, order.note, BookDate(), BookTime(), order.ware, order.buys ? "B" : "S", order.price,
         order.quantity});
    desks_.at(order.desk)->Reserve(entered);
    observer_.changed(order.ware);
    return entered.serial;
}

void OrderBook::RestCrowd(std::span<const CrowdBook> books)
{
    // One statement for every ware: each statement costs more than its rows. The crowd's desk reserves nothing.
    RowBatch rows;
    // The rows are numbered in the order given (`ORDER BY key`), and that order decides who deals
    // first among equal prices.
    for (const CrowdBook& book : books) {
        for (const Level& level : book.levels)
            rows.Add({book.ware, level.buys ? "B" : "S", level.price, level.quantity});
    }
    if (rows.IsEmpty())
        return;
    books_.Execute("INSERT INTO orders(desk, trader, note, date, time, wareid, buyorsal, price$, num) "
                   "SELECT ?, '', '', ?, ?, value ->> 0, value ->> 1, value ->> 2, value ->> 3 FROM json_each(?) "
                   "ORDER BY key",
                   {CROWD, BookDate(), BookTime(), rows.Text()});
    // Observers are told only after all rows are in, and only about wares that received some.
    for (const CrowdBook& book : books) {
        if (!book.levels.empty())
            observer_.changed(book.ware);
    }
}

void OrderBook::WithdrawCrowd(const QString& ware)
{
    // Deletes filled and cancelled crowd orders as well as open ones. The ware must be spelled as
    // it is stored.
    books_.Execute("DELETE FROM orders WHERE desk = ? AND wareid = ?", {CROWD, ware});
    observer_.changed(ware);
}

void OrderBook::Cancel(std::int64_t serial)
{
    // The desk gives back what `Left()` still needs, so the release uses the order as it was
    // loaded. The report follows the update, so that a desk reading the row finds it cancelled.
    const Order order = LoadOpen(serial);
    Desk& desk = *desks_.at(order.desk);
    desk.Release(order);
    books_.Execute("UPDATE orders SET status = 'D' WHERE serialno = ?", {serial});
    desk.Report(order);
    observer_.changed(order.ware);
}

void OrderBook::Fill(std::int64_t serial, std::int64_t quantity)
{
    Order order = LoadOpen(serial);
    // Filling 500 of an order with 300 left deals 300.
    quantity = std::min(quantity, order.Left());
    Execute(order, order.price, quantity);
    // The crowd is the side that acts here, so the buyer initiated the deal exactly when the
    // resting order sells.
    observer_.dealt(order.ware, order.price, quantity, !order.buys);
    observer_.changed(order.ware);
}

std::vector<Order> OrderBook::OpenOrders(const QString& desk, const QString& trader)
{
    return Load("desk = ? AND trader = ? ORDER BY serialno", {desk, trader});
}

Row OrderBook::OrderRow(std::int64_t serial)
{
    return Row(books_.Select(Format("SELECT %s FROM order_rows WHERE serialno = ?", ORDER_COLUMNS), {serial}));
}

FeedBook OrderBook::Depth(const QString& ware)
{
    // Adds up what is open at each price: two buys with 300 and 200 left at 10.00 make one level
    // of 500. Buys run from the highest price and sales from the lowest, so the limit keeps the
    // levels nearest the market. The sort direction is formatted in because SQL cannot bind a
    // keyword.
    const auto levels = [&](const char* side, const char* direction) {
        const DataSet table = books_.Select(Format("SELECT price$, SUM(num - contnum) FROM orders WHERE status < 'C' "
                                                   "AND wareid = ? AND buyorsal = ? GROUP BY 1 ORDER BY 1 %s LIMIT ?",
                                                   direction),
                                            {ware, side, wares_.Get(ware).depth});
        std::vector<FeedLevel> result;
        for (const Record& level : table.Records())
            result.push_back({level[0].AsCurrency(), level[1].AsInteger()});
        return result;
    };
    return {levels("B", "DESC"), levels("S", "ASC")};
}

std::vector<Order> OrderBook::Load(const QString& condition, Cells arguments)
{
    // The condition is appended to the text, so it may end in ORDER BY and LIMIT, but an OR in it
    // would need parentheses to keep closed orders out.
    const DataSet table = books_.Select("SELECT * FROM orders WHERE status < 'C' AND " + condition, arguments);
    std::vector<Order> orders;
    for (const Record& row : table.Records()) {
        orders.push_back({row["SERIALNO"].AsInteger(), row.Text("DESK"), row.Text("TRADER"), row.Text("WAREID"),
                          row.Text("BUYORSAL") == "B", row["PRICE"].AsCurrency(), row["NUM"].AsInteger(),
                          row["CONTNUM"].AsInteger(), row.Text("NOTE")});
    }
    return orders;
}

Order OrderBook::LoadOpen(std::int64_t serial)
{
    // A filled, a cancelled and an unknown serial number all end in the same refusal.
    const std::vector<Order> orders = Load("serialno = ?", {serial});
    if (orders.empty())
        throw Refusal(Format("委托%d已成交或已撤销", serial));
    return orders.front();
}

std::optional<Order> OrderBook::BestMatch(const Order& order)
{
    // A market buy has price 0, and `price$ <= 0` would match no real offer, so the upper price
    // limit stands in. A market sale needs no such step, as `price$ >= 0` already takes any bid.
    // Among equal prices the lower serial number, which is the older order, comes first.
    const Currency limit = order.buys && order.price == 0 ? wares_.Get(order.ware).limitUp : order.price;
    const std::vector<Order> best =
        Load(order.buys ? "wareid = ? AND buyorsal = 'S' AND price$ <= ? ORDER BY price$, serialno LIMIT 1"
                        : "wareid = ? AND buyorsal = 'B' AND price$ >= ? ORDER BY price$ DESC, serialno LIMIT 1",
             {order.ware, limit});
    return best.empty() ? std::nullopt : std::optional(best.front());
}

void OrderBook::Check(const Order& order, const Ware& ware) const
{
    if (order.quantity <= 0 || order.quantity > LARGEST_ORDER)
        throw Refusal("委托数量无效");
    // Only purchases must be whole lots: with a lot of 100, buying 150 is refused and selling 150
    // passes.
    if (order.buys && order.quantity % ware.lot != 0)
        throw Refusal(Format("买入数量必须是%d的整数倍", ware.lot));
    // A market order has no price to test, so the checks below are for limit orders. Both price
    // limits are themselves allowed.
    if (order.price == 0)
        return;
    if (order.price < ware.limitDown || order.price > ware.limitUp)
        throw Refusal("委托价格超出涨跌停范围");
    // Raw integers make the remainder exact: with a tick of 0.01 (raw 100), 10.005 (raw 100050)
    // leaves 50 and is refused.
    if (order.price.Raw() % ware.tick.Raw() != 0)
        throw Refusal(Format("委托价格必须是%s的整数倍", ware.tick.ToString()));
}

// The order of steps matters because desks reckon with `Left()`. For an order of 500 that deals
// 200, 500 is released, 200 settled and 300 reserved again; raising `filled` before the release
// would give back too little. `order` is changed in place, which is what ends the loop in `Place`.
// The row's curprc and curnum hold the latest deal only.
void OrderBook::Execute(Order& order, Currency price, std::int64_t quantity)
{
    Desk& desk = *desks_.at(order.desk);
    desk.Release(order);
    desk.Settle(order, price, quantity);
    order.filled += quantity;
    desk.Reserve(order);
    books_.Execute("UPDATE orders SET contnum = ?, status = ?, curprc$ = ?, curnum = ? WHERE serialno = ?",
                   {order.filled, order.Left() > 0 ? "B" : "C", price, quantity, order.serial});
    desk.Report(order);
}

} // namespace exchange
