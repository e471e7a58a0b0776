#include "sandbox/exchange/financing/financing.h"

#include "platform/format.h"
#include "sandbox/exchange/financing/financing_desk.h"
#include "sandbox/exchange/financing/financing_funds.h"
#include "sandbox/exchange/spot/trading.h"

namespace exchange {
namespace {

// The states of a trader's financing business.
constexpr char CLOSED[] = "A";
constexpr char OPEN[] = "B";
constexpr char APPLIED[] = "C";

constexpr int SEED_FUNDS = 200'000;
constexpr int SEED_DAYS_AGO = 6;

struct Terms {
    const char* ware;
    bool lendsMoney;
    bool lendsGoods;
};

constexpr Terms TERMS[] = {{"TEA01", true, true},
                           {"TEA02", false, true},
                           {"WIN01", true, true},
                           {"GRN01", true, false},
                           {"FRT01", false, false}};

struct SeedContract {
    const char* ware;
    bool buys;
    int quantity;
    int price;
};

constexpr SeedContract SEED_CONTRACTS[] = {
    {"TEA01", true, 200, 98}, {"TEA01", true, 100, 103}, {"TEA02", false, 30, 272}, {"WIN01", true, 10, 1260}};

bool Lends(const QString& ware, bool buys)
{
    return std::any_of(std::begin(TERMS), std::end(TERMS), [&](const Terms& terms) {
        return ware == terms.ware && (buys ? terms.lendsMoney : terms.lendsGoods);
    });
}

DataSet WareTable(const Wares& wares)
{
    DataSet table = DataSet::OfTexts({"WAREID", "WARENAME", "RZFLAG", "RHFLAG"});
    for (const Terms& terms : TERMS) {
        table.AppendTexts(
            {terms.ware, wares.Get(terms.ware).name, terms.lendsMoney ? "Y" : "N", terms.lendsGoods ? "Y" : "N"});
    }
    return table;
}

QString StatusOf(Venue& venue, const Call& call)
{
    return venue.books.Scalar("SELECT status FROM borrowers WHERE trader = ?", {call.trader.id}).AsString();
}

DataSet Apply(Venue& venue, const Call& call)
{
    if (StatusOf(venue, call) != CLOSED)
        throw Refusal("请勿重复申请");
    venue.books.Execute("UPDATE borrowers SET status = ? WHERE trader = ?", {APPLIED, call.trader.id});
    return Row{{"STATUS", APPLIED}};
}

Venue::Query OnceOpen(Venue::Query handler)
{
    return [handler = std::move(handler)](Venue& venue, const Call& call) {
        if (StatusOf(venue, call) != OPEN)
            throw Refusal("尚未开通融资融货业务");
        return handler(venue, call);
    };
}

/// What an order of that side can close: the other side's contracts, less what open orders are closing.
std::int64_t Closable(Venue& venue, const QString& trader, const QString& ware, bool buys)
{
    std::int64_t quantity =
        venue.books
            .Scalar("SELECT SUM(num) FROM financed WHERE trader = ? AND wareid = ? AND buyorsal = ?",
                    {trader, ware, buys ? "S" : "B"})
            .AsInteger();
    for (const Order& order : venue.orders.OpenOrders(FINANCING_DESK, trader)) {
        if (order.ware == ware && order.buys == buys && !order.note.isEmpty())
            quantity -= order.Left();
    }
    return quantity;
}

DataSet FinancingWareInfo(Venue& venue, const Call& call)
{
    const QString& trader = call.trader.id;
    const Ware& ware = venue.wares.Get(call.fields.Required("WAREID"));
    const Currency money = venue.accounts.Available(FinancingAccount(trader));
    const Currency price = venue.LastPrice(ware.id);
    const std::int64_t most = (money / (Margin(price * ware.lot) + ware.Fee(price, ware.lot))).Trunc() * ware.lot;

    Row row = WareInfo(venue, call.trader, ware);
    row.Set("ENABLEMONEY", money);
    row.Set("BMAXNUM", Lends(ware.id, true) ? most : 0);
    row.Set("SMAXNUM", Lends(ware.id, false) ? most : 0);
    row.Set("BFLATNUM", Closable(venue, trader, ware.id, true));
    row.Set("SFLATNUM", Closable(venue, trader, ware.id, false));
    row.Set("INDEBTED", LoanOn(venue, trader, ware.id));
    return row;
}

/// The contract that the request names, which must hold enough; 0 when it names none.
std::int64_t DesignatedContract(Venue& venue, const Call& call, const Order& order)
{
    if (call.fields.Text("CONTNO").isEmpty())
        return 0;
    const auto contract = venue.books.Find(
        "SELECT * FROM financed WHERE contno = ? AND fdate = ? AND trader = ? AND wareid = ? AND buyorsal = ?",
        {call.fields.Integer("CONTNO"), call.fields.Required("FDATE"), order.trader, order.ware,
         order.buys ? "S" : "B"});
    if (!contract)
        throw Refusal("合同不存在");
    if (order.quantity > contract->Integer("NUM"))
        throw Refusal("数量超出合同的持有数量");
    return contract->Integer("CONTNO");
}

DataSet PlaceOrder(Venue& venue, const Call& call)
{
    Order order = ReadOrder(call, FINANCING_DESK, false);
    order.ware = venue.wares.Get(order.ware).id;
    if (call.fields.Required("OPENFLAT") == "B") {
        order.note = ClosingNote(DesignatedContract(venue, call, order));
        if (const std::int64_t most = Closable(venue, order.trader, order.ware, order.buys); order.quantity > most)
            throw Refusal(Format("可还数量不足:需要%d,可还%d", order.quantity, most));
    } else if (!Lends(order.ware, order.buys)) {
        throw Refusal(order.buys ? "该商品不能借款买入" : "该商品不能借货卖出");
    }
    return FinancingOrderRow(venue, venue.orders.Place(order));
}

void Seed(Venue& venue, Desk& desk)
{
    for (const Trader& trader : venue.settings.traders) {
        const bool open = &trader == &venue.settings.traders.front();
        venue.books.Execute("INSERT INTO borrowers VALUES(?, ?)", {trader.id, open ? OPEN : CLOSED});
        venue.accounts.Open(FinancingAccount(trader.id), open ? SEED_FUNDS : 0);
        if (!open)
            continue;
        for (const SeedContract& deal : SEED_CONTRACTS)
            desk.Settle({.trader = trader.id, .ware = deal.ware, .buys = deal.buys}, deal.price, deal.quantity);
        // At the limits, where they wait without being in anyone's way.
        const Ware& ware = venue.wares.Get("WIN01");
        venue.orders.Rest({0, FINANCING_DESK, trader.id, ware.id, true, ware.limitDown, 5});
        venue.orders.Rest({0, FINANCING_DESK, trader.id, ware.id, false, ware.limitUp, 2});
    }
    venue.books.Execute("UPDATE financed SET fdate = ?, time = '10:30:00'", {BookDate(SEED_DAYS_AGO)});
}

} // namespace

void OpenFinancing(Venue& venue)
{
    venue.books.Define("CREATE TABLE borrowers(trader TEXT PRIMARY KEY, status TEXT)");
    auto owned = std::make_unique<FinancingDesk>(venue);
    Desk& desk = *owned;
    venue.orders.AddDesk(FINANCING_DESK, std::move(owned));
    venue.resources.Add("TB_RZRH_WARE", WareTable(venue.wares));
    Seed(venue, desk);

    venue.commands[FINANCING_STATUS] = TraderQuery("SELECT status FROM borrowers WHERE trader = ?");
    venue.commands[FINANCING_APPLY] = Apply;
    venue.commands[FINANCING_WARE] = OnceOpen(FinancingWareInfo);
    venue.commands[FINANCING_MONEY] = OnceOpen(FinancingMoney);
    venue.commands[FINANCING_TRANSFER] = OnceOpen(TransferBetweenAccounts);
    venue.commands[FINANCING_ORDER] = OnceOpen(PlaceOrder);
    venue.commands[FINANCING_REPAY] = OnceOpen(RepayInCash);
    venue.commands[FINANCING_CANCEL] = [](Venue& venue, const Call& call) {
        return CancelOrder(venue, call, FINANCING_DESK);
    };
    venue.commands[FINANCING_CANCEL_GROUP] = [](Venue& venue, const Call& call) {
        return CancelOrders(venue, call, FINANCING_DESK);
    };
    venue.commands[FINANCING_HOLDING_TOTALS] = FinancedTotals;
    venue.commands[FINANCING_HOLDINGS] = FinancedHoldings;
    venue.commands[FINANCING_OPEN_ORDERS] = TraderQuery(Format(
        "SELECT %s, date AS fdate FROM order_rows WHERE trader = ? AND desk = '%s' AND status < 'C' ORDER BY serialno",
        OrderBook::ORDER_COLUMNS, FINANCING_DESK));
}

} // namespace exchange
