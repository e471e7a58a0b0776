/*
 * Tracks what is left of each purchase and answers the queries about contracts, closings, lots and
 * results. A trigger on deals writes closings rows for a sale, and the views unsold, lots and
 * daily_results derive everything else when they are read. CloseContract ties a sell order to one
 * purchase through the order's note, which the trigger looks up again once the order deals.
 * OpenLots must run after the deals table exists and before the first sale, or that sale leaves no
 * closings.
 */
#include "sandbox/exchange/contracts/lots.h"

#include "platform/text.h"
#include "sandbox/exchange/contracts/commands.h"
#include "sandbox/exchange/established_traders.h"
#include "sandbox/exchange/spot/trading.h"

namespace exchange {
namespace {

// A sale closes the purchase that its order's note designates, and then the oldest ones. Goods that have left in
// another way, as by a pick-up, are also taken to be the oldest.
void DefineLots(Books& books)
{
    // The view lots hands a holding out to the newest purchases first, so whatever left without a
    // sale is missing from the oldest. With 10 left of deal 1, 10 left of deal 2 and a holding of
    // 15, deal 2 gets MIN(10, 15 + 10 - 10) = 10 and deal 1 gets MIN(10, 15 + 10 - 20) = 5. A
    // purchase that gets zero or less is dropped.
    books.Define(R"(
        CREATE TABLE closings(sale INTEGER, purchase INTEGER, num INTEGER);
        CREATE INDEX closings_of_purchase ON closings(purchase);
        CREATE VIEW unsold AS
            SELECT *, num - IFNULL((SELECT SUM(num) FROM closings WHERE purchase = dealno), 0) AS rest
            FROM deals WHERE buyorsal = 'B';
        CREATE VIEW lots AS
            SELECT * FROM (
                SELECT dealno AS contno, trader, date, time, wareid, price$,
                       MIN(rest, holdings.num + rest
                                 - SUM(rest) OVER (PARTITION BY trader, wareid ORDER BY dealno DESC)) AS holdnum
                FROM unsold JOIN holdings USING(trader, wareid))
            WHERE holdnum > 0)");
    // The running sum takes the designated purchase first and then the others by deal number,
    // until the sale is used up. A sale of 12 that designates deal 2, with 10 left of deals 1 and
    // 2, takes MIN(10, 12 + 10 - 10) = 10 from deal 2 and MIN(10, 12 + 10 - 20) = 2 from deal 1.
    // Without a matching note no row is designated and the order is simply oldest first.
    books.Execute(R"(
        CREATE TRIGGER close_purchases AFTER INSERT ON deals WHEN NEW.buyorsal = 'S' BEGIN
            INSERT INTO closings SELECT NEW.dealno, dealno, taken FROM (
                SELECT dealno, MIN(rest, NEW.num + rest - SUM(rest) OVER (ORDER BY designated DESC, dealno)) AS taken
                FROM (SELECT *, dealno IN (SELECT CAST(note AS INTEGER) FROM orders
                                           WHERE serialno = NEW.serialno) AS designated
                      FROM unsold WHERE trader = NEW.trader AND wareid = NEW.wareid))
            WHERE taken > 0;
        END)");
}

DataSet CloseContract(Venue& venue, const Call& call)
{
    const Row lot = RequireLot(venue, call, "CONTDATE");
    const std::int64_t quantity = call.fields.Integer("NUM");
    // Open sell orders on the same lot have not reduced HOLDNUM yet, so their undealt quantity is
    // subtracted. Of a lot of 10 with 4 on offer, 6 can still be sold and 7 is refused. Without
    // such orders the SUM is NULL, which the check below needs to read as 0.
    const Value offered = venue.books.Scalar("SELECT SUM(nocontnum) FROM order_rows WHERE desk = ? AND note = ?",
                                             {SPOT_DESK, lot.Text("CONTNO")});
    if (quantity > lot.Integer("HOLDNUM") - offered.AsInteger())
        throw Refusal("转让数量超出该合同的可转让数量");
    // The note must be the plain contract number, since both the trigger and the sum above match
    // on it.
    return venue.orders.OrderRow(venue.orders.Place({.desk = SPOT_DESK,
                                                     .trader = call.trader.id,
                                                     .ware = lot.Text("WAREID"),
                                                     .buys = false,
                                                     .price = call.fields.Amount("PRICE"),
                                                     .quantity = quantity,
                                                     .note = lot.Text("CONTNO")}));
}

DataSet Contracts(Venue& venue, const Call& call)
{
    return venue.books.Select(R"(
        SELECT dealno AS contno, serialno, date AS fdate, time, wareid, warename, buyorsal, price$, num,
               price$ * num AS contmoney$, comm$
        FROM deals JOIN wares USING(wareid) WHERE trader = ? AND date = ? ORDER BY dealno)",
                              {call.trader.id, BookDate()});
}

DataSet Closings(Venue& venue, const Call& call)
{
    // The subselect exposes just three columns of the purchase, so the unqualified trader and
    // wareid can only mean those of the sale. A sale that closed several purchases gives one row
    // for each; 3 bought at 100 and sold at 110 show a margin of 30.
    return venue.books.Select(R"(
        SELECT bought.dealno AS buycontno, bought.date AS buydate, wareid, warename, bought.price$ AS buyprice$,
               sold.price$ AS price$, closings.num AS num, (sold.price$ - bought.price$) * closings.num AS margin$
        FROM closings JOIN deals AS sold ON sold.dealno = sale JOIN wares USING(wareid)
             JOIN (SELECT dealno, date, price$ FROM deals) AS bought ON bought.dealno = purchase
        WHERE trader = ? AND sold.date = ? AND sale = ? ORDER BY purchase)",
                              {call.trader.id, call.fields.Required("FDATE"), call.fields.Integer("CONTNO")});
}

/// Fills NEWPRICE and HOLDLOSS of rows that have WAREID, NUM and, in `costField`, what that quantity has cost.
DataSet Valued(Venue& venue, DataSet table, const QString& costField)
{
    for (const Record& row : table.Records()) {
        const Currency price = venue.LastPrice(row.Text("WAREID"));
        table.Set(row.Row(), "NEWPRICE", price);
        // Positive is a gain: 10 held at a last price of 12 that cost 100 give 20.
        table.Set(row.Row(), "HOLDLOSS", price * row["NUM"].AsInteger() - row[costField].AsCurrency());
    }
    return table;
}

DataSet Lots(Venue& venue, const Call& call)
{
    // The two zero columns are placeholders that Valued overwrites, and CONTMONEY is the cost of
    // what remains, not of the whole purchase.
    const DataSet lots = venue.books.Select(R"(
        SELECT contno, date AS fdate, date AS dealdate, time, wareid, warename, price$, holdnum AS num,
               price$ * holdnum AS contmoney$, 0 AS newprice$, 0 AS holdloss$
        FROM lots JOIN wares USING(wareid) WHERE trader = ? ORDER BY contno)",
                                            {call.trader.id});
    return Valued(venue, lots, "CONTMONEY");
}

DataSet TodaysResults(Venue& venue, const Call& call)
{
    // The LEFT JOIN keeps holdings without a deal today, whose NULL sums become 0. A holding sold
    // down to zero still shows on the day of the sale through salenum > 0.
    const DataSet results = venue.books.Select(R"(
        SELECT wareid, warename, num, cost$, 0 AS newprice$, 0 AS holdloss$, IFNULL(salenum, 0) AS salenum,
               IFNULL(saleloss$, 0) AS saleloss$, IFNULL(comm$, 0) AS comm$
        FROM holdings JOIN wares USING(wareid) LEFT JOIN daily_results AS day
             ON (day.trader, day.ware, day.date) = (holdings.trader, wareid, ?)
        WHERE holdings.trader = ? AND (num > 0 OR salenum > 0) ORDER BY wareid)",
                                               {BookDate(), call.trader.id});
    return Valued(venue, results, "COST");
}

DataSet EarlierResults(Venue& venue, const Call& call)
{
    DataSet results = HistoryQuery(R"(
        SELECT date, wareid, warename, buynum, salenum, saleloss$, comm$, saleloss$ - comm$ AS netloss$
        FROM daily_results JOIN wares ON wareid = ware
        WHERE trader = ? AND date BETWEEN ? AND ? ORDER BY date, wareid)")(venue, call);
    const QString ware = call.fields.Text("WAREID");
    // Runs backwards because removing a row shifts those after it. An empty WAREID ends the loop
    // at once and keeps every row.
    for (int row = results.RowCount() - 1; row >= 0 && !ware.isEmpty(); --row) {
        if (!SameText(results.At(row).Text("WAREID"), ware))
            results.Remove(row);
    }
    return results;
}

} // namespace

void OpenLots(Venue& venue)
{
    DefineLots(venue.books);
    // Counts a deal's quantity on its own side: a purchase of 20 and sales of 20 and 5 give buynum
    // 20 and salenum 25.
    venue.books.Define(R"(
        CREATE VIEW daily_results AS
            SELECT trader, date, wareid AS ware, SUM(IIF(buyorsal = 'B', num, 0)) AS buynum,
                   SUM(IIF(buyorsal = 'S', num, 0)) AS salenum, SUM(gain$) AS saleloss$, SUM(comm$) AS comm$
            FROM deals GROUP BY trader, date, wareid)");
    venue.commands[CLOSE_CONTRACT] = CloseContract;
    venue.commands[QUERY_CONTRACTS] = Contracts;
    venue.commands[QUERY_CLOSINGS] = Closings;
    venue.commands[QUERY_LOTS] = Lots;
    venue.commands[QUERY_RESULTS] = TodaysResults;
    venue.histories["VQ_10041"] = EarlierResults;
}

void MakeOpeningDeals(Venue& venue)
{
    constexpr int QUANTITY = 20;
    for (const Trader& trader : EstablishedTraders(venue.settings)) {
        // The purchase goes first so that the sale has something to close. No contract is
        // designated, so the oldest purchase of the ware is closed first.
        for (const bool buys : {true, false})
            venue.orders.Place(
                {.desk = SPOT_DESK, .trader = trader.id, .ware = "TEA01", .buys = buys, .quantity = QUANTITY});
    }
}

Row RequireLot(Venue& venue, const Call& call, const QString& dateField)
{
    const Fields& fields = call.fields;
    // Number, ware and date must all agree with the same lot of this trader. The view leaves out
    // used-up purchases, so a closed contract is refused just like an unknown one.
    const auto lot = venue.books.Find(
        "SELECT * FROM lots WHERE trader = ? AND contno = ? AND wareid = ? AND date = ?",
        {call.trader.id, fields.Integer("CONTNO"), fields.Required("WAREID"), fields.Required(dateField)});
    if (!lot)
        throw Refusal("合同不存在或已了结");
    return *lot;
}

} // namespace exchange
