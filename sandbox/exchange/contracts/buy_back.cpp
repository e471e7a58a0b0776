/*
 * Lets a trader apply to sell a lot back and withdraw the application while it is pending. The
 * quantity still available is not stored: the view buy_back_lots takes the pending applications
 * off each lot, so changing an application's status is enough to correct it. Frozen goods are kept
 * in step by hand, frozen on applying and released on withdrawing. The lots and wares tables must
 * exist before `OpenBuyBack` runs, because it reads them through the view.
 */
#include "sandbox/exchange/contracts/buy_back.h"

#include "sandbox/exchange/contracts/commands.h"
#include "sandbox/exchange/contracts/lots.h"

namespace exchange {
namespace {

constexpr int DAYS_OF_A_TERM = 180;

DataSet Apply(Venue& venue, const Call& call)
{
    const Row lot = RequireLot(venue, call, "FDATE");
    // The view joins lots to offers, so a ware without any offer is refused just like one marked
    // N.
    const auto offer =
        venue.books.Find("SELECT * FROM buy_back_lots WHERE contno = ? AND allowgoback = 'Y'", {lot["CONTNO"]});
    if (!offer)
        throw Refusal("该商品不允许回购");
    const Currency price = call.fields.Amount("PRICE");
    // TEA02 has a fixed price and accepts exactly 275, while TEA01 accepts any price above 0.
    if (const Currency fixed = offer->Amount("GOBACKPRICE"); price <= 0 || (fixed > 0 && price != fixed))
        throw Refusal("回购价格与约定不符");
    const std::int64_t quantity = call.fields.Integer("NUM");
    // HOLDNUM is already net of pending applications: a lot of 100 with 30 applied for allows 70
    // more.
    if (quantity <= 0 || quantity > offer->Integer("HOLDNUM"))
        throw Refusal("回购数量超出可回购数量");

    // Goods are frozen only after every check here has passed. The row added next has status A,
    // which makes the view count it.
    venue.accounts.FreezeGoods(call.trader.id, lot.Text("WAREID"), quantity);
    const std::int64_t serial =
        venue.books.Insert("INSERT INTO buy_backs VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, 'A')",
                           {call.trader.id, lot["CONTNO"], lot["WAREID"], BookDate(), BookTime(), price, quantity});
    return Row{{"SERIALNO", serial}};
}

DataSet Withdraw(Venue& venue, const Call& call)
{
    const std::int64_t serial = call.fields.Integer("SERIALNO");
    // Asking for status A means a second withdrawal finds nothing, so the goods cannot be unfrozen
    // twice.
    const auto application = venue.books.Find(
        "SELECT * FROM buy_backs WHERE serialno = ? AND trader = ? AND wareid = ? AND fdate = ? AND status = 'A'",
        {serial, call.trader.id, call.fields.Required("WAREID"), call.fields.Required("FDATE")});
    if (!application)
        throw Refusal("回购申请不存在或已撤销");
    // Ware and quantity come from the stored application, so exactly what `Apply` froze is given
    // back.
    venue.accounts.UnfreezeGoods(call.trader.id, application->Text("WAREID"), application->Integer("NUM"));
    venue.books.Execute("UPDATE buy_backs SET status = 'D' WHERE serialno = ?", {serial});
    return Row{{"SERIALNO", serial}};
}

// `BookDate` counts days back, so a negative number is a date to come. The first term runs from
// 180 days ago to 180 days ahead, and the second starts the day after, at 181, and ends at 360.
// `Apply` takes its price from buy_back_offers and not from this table, so a change to one does
// not reach the other.
DataSet Terms()
{
    DataSet terms = DataSet::OfTexts({"WAREID", "SDATE", "EDATE", "PRICE"});
    terms.AppendTexts({"TEA01", BookDate(DAYS_OF_A_TERM), BookDate(-DAYS_OF_A_TERM), "98.50"});
    terms.AppendTexts({"TEA01", BookDate(-DAYS_OF_A_TERM - 1), BookDate(-2 * DAYS_OF_A_TERM), "103.00"});
    terms.AppendTexts({"TEA01", "", "", "90.00"});
    terms.AppendTexts({"TEA02", BookDate(DAYS_OF_A_TERM), BookDate(-DAYS_OF_A_TERM), "275.00"});
    terms.AppendTexts({"GRN01", "", "", "5.125"});
    return terms;
}

} // namespace

// In the view, IFNULL is needed because SUM over no rows is null, which would make holdnum null
// for every lot without a pending application.
void OpenBuyBack(Venue& venue)
{
    // An offer's price of 0 leaves the price to the applicant. An application is pending (A) or withdrawn (D).
    venue.books.Define(R"(
        CREATE TABLE buy_back_offers(wareid TEXT PRIMARY KEY, gobackprice$ INTEGER, allowgoback TEXT);
        CREATE TABLE buy_backs(serialno INTEGER PRIMARY KEY AUTOINCREMENT, trader TEXT, contno INTEGER, wareid TEXT,
                               fdate TEXT, time TEXT, price$ INTEGER, num INTEGER, status TEXT);
        INSERT INTO sqlite_sequence VALUES('buy_backs', 610000);
        CREATE VIEW buy_back_lots AS
            SELECT trader, contno, date AS fdate, wareid, warename, price$, gobackprice$, allowgoback,
                   holdnum - IFNULL((SELECT SUM(num) FROM buy_backs
                                     WHERE contno = lots.contno AND status = 'A'), 0) AS holdnum
            FROM lots JOIN buy_back_offers USING(wareid) JOIN wares USING(wareid))");
    const auto offer = [&](const char* ware, Currency price, const char* allowed) {
        venue.books.Execute("INSERT INTO buy_back_offers VALUES(?, ?, ?)", {ware, price, allowed});
    };
    offer("TEA01", 0, "Y");
    offer("TEA02", 275, "Y");
    // Raw 51250 is 5.125, which has more decimals than a whole number such as the 275 above can
    // give.
    offer("GRN01", Currency::FromRaw(51250), "Y");
    offer("WIN01", 0, "N");
    // Gives each TEA02 lot an application that is already withdrawn. Status D needs no frozen
    // goods and leaves the lot's quantity whole. The offers must be in place first, since the view
    // joins them.
    venue.books.Execute(R"(
        INSERT INTO buy_backs SELECT NULL, trader, contno, wareid, ?, '09:35:00', gobackprice$, 20, 'D'
        FROM buy_back_lots WHERE wareid = 'TEA02' ORDER BY contno)",
                        {BookDate()});
    venue.resources.Add("TB_VQ_GOBACK", Terms());

    venue.commands[APPLY_BUY_BACK] = Apply;
    venue.commands[WITHDRAW_BUY_BACK] = Withdraw;
    // A lot that is wholly applied for disappears from this list and returns when an application
    // is withdrawn.
    venue.commands[QUERY_BUY_BACK_LOTS] = TraderQuery(R"(
        SELECT contno, fdate, fdate AS dealdate, wareid, warename, price$, holdnum, gobackprice$, allowgoback
        FROM buy_back_lots WHERE trader = ? AND holdnum > 0 ORDER BY contno)");
    venue.commands[QUERY_BUY_BACKS] = TraderQuery(R"(
        SELECT serialno, fdate, fdate AS applydate, time, contno, wareid, warename, price$, num, status
        FROM buy_backs JOIN wares USING(wareid) WHERE trader = ? ORDER BY serialno)");
}

} // namespace exchange
