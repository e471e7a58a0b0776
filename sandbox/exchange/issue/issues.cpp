#include "sandbox/exchange/issue/issues.h"

#include "platform/format.h"
#include "sandbox/exchange/established_traders.h"
#include "sandbox/exchange/spot/funds.h"

namespace exchange {
namespace {

constexpr char TABLES[] = R"(
    CREATE TABLE issues(reqwareid TEXT PRIMARY KEY, reqwarename TEXT, price_unit TEXT, publishmode TEXT,
                        req_price$ INTEGER, limitdown$ INTEGER, limitup$ INTEGER, publish_num INTEGER, quota INTEGER,
                        bdate TEXT, edate TEXT);
    CREATE TABLE purchases(orderno INTEGER PRIMARY KEY AUTOINCREMENT, trader TEXT, reqwareid TEXT, orderdate TEXT,
                           time TEXT, price$ INTEGER, num INTEGER, frozen$ INTEGER, luckynum INTEGER, status TEXT);
    INSERT INTO sqlite_sequence VALUES('purchases', 500000);
    CREATE TABLE subscriptions(keyid INTEGER PRIMARY KEY AUTOINCREMENT, trader TEXT, reqwareid TEXT, fdate TEXT,
                               rgtype TEXT, num INTEGER, state TEXT);
    INSERT INTO sqlite_sequence VALUES('subscriptions', 600000);
    CREATE VIEW purchase_rows AS
        SELECT trader, orderno, orderdate, time, reqwareid, reqwarename, price$, num, price$ * num AS amount$, luckynum,
               status, orderno * 10000 + 1 AS firstcode
        FROM purchases JOIN issues USING(reqwareid);
    CREATE VIEW subscription_rows AS
        SELECT trader, keyid, fdate, reqwareid, reqwarename, rgtype, req_price$ AS price$, num,
               req_price$ * num AS amount$, state
        FROM subscriptions JOIN issues USING(reqwareid))";

Row IssueOf(Venue& venue, const QString& id)
{
    const auto issue = venue.books.Find("SELECT * FROM issues WHERE reqwareid = ?", {id});
    if (!issue)
        throw Refusal("发售商品不存在");
    return *issue;
}

std::int64_t Purchased(Venue& venue, const QString& trader, const Row& issue)
{
    return venue.books
        .Scalar("SELECT SUM(num) FROM purchases WHERE trader = ? AND reqwareid = ? AND status = 'A'",
                {trader, issue["REQWAREID"]})
        .AsInteger();
}

DataSet IssueInfo(Venue& venue, const Call& call)
{
    const Row issue = IssueOf(venue, call.fields.Required("WAREID"));
    const std::int64_t purchased = Purchased(venue, call.trader.id, issue);
    const std::int64_t affordable = (venue.accounts.Available(call.trader.id) / issue.Amount("LIMITUP")).Trunc();
    return Row{{"HN", purchased},
               {"BMAXNUM", std::min(issue.Integer("QUOTA") - purchased, affordable)},
               {"PUBLISHMODE", issue["PUBLISHMODE"]},
               {"REQPRICE", Format("%.2f", issue.Amount("REQ_PRICE"))},
               {"LIMITUP", issue["LIMITUP"]},
               {"LIMITDOWN", issue["LIMITDOWN"]}};
}

DataSet Purchase(Venue& venue, const Call& call)
{
    const Row issue = IssueOf(venue, call.fields.Required("WAREID"));
    const Currency price = call.fields.Amount("PRICE");
    const std::int64_t quantity = call.fields.Integer("NUM");
    if (price < issue.Amount("LIMITDOWN") || price > issue.Amount("LIMITUP"))
        throw Refusal("申购价格超出发售价格范围");
    if (quantity <= 0 || quantity > issue.Integer("QUOTA") - Purchased(venue, call.trader.id, issue))
        throw Refusal("申购数量超出可申购量");

    venue.accounts.Freeze(call.trader.id, Purpose::Subscription, price * quantity);
    ReportMoney(venue, call.trader.id);
    return Row{{"ORDERNO", venue.books.Insert("INSERT INTO purchases VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, 0, 'A')",
                                              {call.trader.id, issue["REQWAREID"], BookDate(), BookTime(), price,
                                               quantity, price * quantity})}};
}

DataSet CancelPurchase(Venue& venue, const Call& call)
{
    const std::int64_t number = call.fields.Integer("ORDERNO");
    const auto order = venue.books.Find(
        "SELECT * FROM purchases WHERE orderno = ? AND trader = ? AND reqwareid = ? AND orderdate = ? AND status = 'A'",
        {number, call.trader.id, call.fields.Required("WAREID"), call.fields.Required("ORDERDATE")});
    if (!order)
        throw Refusal("申购单不存在或已撤销");
    venue.books.Execute("UPDATE purchases SET status = 'D' WHERE orderno = ?", {number});
    venue.accounts.Unfreeze(call.trader.id, Purpose::Subscription, order->Amount("FROZEN"));
    ReportMoney(venue, call.trader.id);
    return Row{{"ORDERNO", number}};
}

DataSet PastPurchases(Venue& venue, const Call& call)
{
    DataSet rows = HistoryQuery(
        "SELECT * FROM purchase_rows WHERE trader = ? AND orderdate BETWEEN ? AND ? ORDER BY orderno")(venue, call);
    const QString ware = call.fields.Text("REQWAREID");
    for (int row = rows.RowCount() - 1; row >= 0 && !ware.isEmpty(); --row) {
        if (rows.At(row).Text("REQWAREID") != ware)
            rows.Remove(row);
    }
    return rows;
}

QString Subscribe(Venue& venue, const Call& call)
{
    const Row issue = IssueOf(venue, call.fields.Required("REQWAREID"));
    const std::int64_t quantity = call.fields.Integer("REQNUM");
    if (quantity <= 0 || quantity > issue.Integer("QUOTA"))
        throw Refusal(Format("认购数量应在1到%d之间", issue.Integer("QUOTA")));
    venue.books.Execute("INSERT INTO subscriptions VALUES(NULL, ?, ?, ?, 'B', ?, 'N')",
                        {call.trader.id, issue["REQWAREID"], BookDate(), quantity});
    return "认购申请已受理";
}

QString ConfirmSubscription(Venue& venue, const Call& call)
{
    const auto subscription = venue.books.Find("SELECT * FROM subscription_rows WHERE keyid = ? AND trader = ? AND "
                                               "reqwareid = ? AND rgtype = ? AND state = 'N'",
                                               {call.fields.Integer("KEYID"), call.trader.id,
                                                call.fields.Required("REQWAREID"), call.fields.Required("TYPE")});
    if (!subscription || call.fields.Required("STATE") != "Y")
        throw Refusal("没有这笔待确认的认购");
    venue.accounts.Debit(call.trader.id, Subject::Purchase, subscription->Amount("AMOUNT"));
    venue.books.Execute("UPDATE subscriptions SET state = 'Y' WHERE keyid = ?", {subscription->Integer("KEYID")});
    ReportMoney(venue, call.trader.id);
    return "认购已确认";
}

void SeedIssues(Books& books)
{
    const auto add = [&](Cell id, Cell name, Cell unit, Cell mode, Currency price, Currency spread, int quantity,
                         int quota) {
        books.Execute("INSERT INTO issues VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {std::move(id), std::move(name), std::move(unit), std::move(mode), price, price - spread,
                       price + spread, quantity, quota, BookDate(10), BookDate(-5)});
    };
    add("NEW01", "古树普洱", "饼", "D", 88, 0, 200000, 2000);
    add("NEW02", "陈年花雕", "坛", "J", 150, 15, 50000, 500);
    add("NEW03", "金丝皇菊", "罐", "D", 36, 0, 80000, 1000);
}

/// What was seeded freezes nothing, so that the opening funds are those of the spot market alone.
void SeedTrader(Books& books, const QString& trader)
{
    const auto purchase = [&](Cell ware, int daysAgo, Currency price, int quantity, int won, Cell status) {
        books.Execute("INSERT INTO purchases VALUES(NULL, ?, ?, ?, '09:45:00', ?, ?, 0, ?, ?)",
                      {trader, std::move(ware), BookDate(daysAgo), price, quantity, won, std::move(status)});
    };
    purchase("NEW01", 8, 88, 1000, 100, "B");
    purchase("NEW02", 6, 152, 200, 0, "C");
    purchase("NEW03", 4, 36, 500, 50, "B");
    purchase("NEW03", 0, 36, 300, 0, "A");

    const auto subscription = [&](Cell ware, int daysAgo, int quantity, Cell state) {
        books.Execute("INSERT INTO subscriptions VALUES(NULL, ?, ?, ?, 'A', ?, ?)",
                      {trader, std::move(ware), BookDate(daysAgo), quantity, std::move(state)});
    };
    subscription("NEW01", 7, 100, "Y");
    subscription("NEW03", 3, 50, "N");
}

} // namespace

void OpenIssues(Venue& venue)
{
    venue.books.Define(TABLES);
    SeedIssues(venue.books);
    for (const Trader& trader : EstablishedTraders(venue.settings))
        SeedTrader(venue.books, trader.id);
    venue.resources.Add("TB_FS_REQWARE", venue.books.Select(R"(
        SELECT reqwareid, reqwarename, req_price$, bdate || '-' || edate AS reqdate, publish_num, price_unit
        FROM issues)"));

    venue.commands[QUERY_ISSUE] = IssueInfo;
    venue.commands[PURCHASE_ISSUE] = Purchase;
    venue.commands[CANCEL_PURCHASE] = CancelPurchase;
    venue.commands[QUERY_PURCHASES] = TraderQuery(R"(
        SELECT orderno, orderdate, time, reqwareid AS wareid, reqwarename AS warename, price$, num, amount$
        FROM purchase_rows WHERE trader = ? AND status = 'A' ORDER BY orderno)");
    venue.functions["150001"] = ConfirmSubscription;
    venue.functions["150003"] = Subscribe;

    venue.histories["FS_10001"] = TraderQuery(
        "SELECT *, firstcode + num - 1 AS lastcode FROM purchase_rows WHERE trader = ? AND status IN ('B', 'C')");
    venue.histories["FS_10002"] =
        TraderQuery("SELECT *, firstcode + num / 2 AS luckycode FROM purchase_rows WHERE trader = ? AND status = 'B'");
    venue.histories["FS_10003"] = TraderQuery("SELECT * FROM subscription_rows WHERE trader = ? AND state = 'N'");
    venue.histories["FS_10004"] = TraderQuery("SELECT * FROM subscription_rows WHERE trader = ? AND state = 'Y'");
    venue.histories["FS_10005"] = PastPurchases;
    venue.histories["FS_10007"] = [](Venue& own, const Call&) { return own.books.Select("SELECT * FROM issues"); };
    venue.histories["FS_10008"] = TraderQuery("SELECT * FROM subscription_rows WHERE trader = ?");
}

} // namespace exchange
