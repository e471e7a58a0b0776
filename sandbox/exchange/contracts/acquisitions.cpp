/*
 * Sets up a table of agreed acquisitions, gives each established trader the same sample
 * agreements, and registers the commands to confirm and list them. An agreement can be confirmed
 * in several parts; its row counts what has been confirmed, and the status is worked out from that
 * count when it is queried.
 */
#include "sandbox/exchange/contracts/acquisitions.h"

#include "sandbox/exchange/contracts/commands.h"
#include "sandbox/exchange/established_traders.h"
#include "sandbox/exchange/spot/funds.h"

namespace exchange {
namespace {

struct Agreement {
    const char* ware;
    int price;
    int quantity;
    int confirmed;
    int daysAgo;
};

// The first is untouched and lists as A. The second has 200 of 500 confirmed, so it lists as B
// with 300 to go.
constexpr Agreement AGREEMENTS[] = {{"TEA01", 99, 300, 0, 2}, {"FRT01", 47, 500, 200, 1}};

DataSet ConfirmAcquisition(Venue& venue, const Call& call)
{
    const std::int64_t serial = call.fields.Integer("SERIALNO");
    // Serial number, trader, ware and date must all agree, so another trader's agreement is
    // refused as if it did not exist.
    const auto agreement =
        venue.books.Find("SELECT * FROM acquisitions WHERE serialno = ? AND trader = ? AND wareid = ? AND fdate = ?",
                         {serial, call.trader.id, call.fields.Required("WAREID"), call.fields.Required("FDATE")});
    if (!agreement)
        throw Refusal("收购申请不存在");
    const std::int64_t quantity = call.fields.Integer("NUM");
    if (quantity <= 0 || quantity > agreement->Integer("NUM") - agreement->Integer("CONTNUM"))
        throw Refusal("确认数量超出未确认量");

    // The same amount is debited and entered with the goods, and `Ware::Fee` is not part of it:
    // 300 at 47 come to 14100.
    const Currency amount = agreement->Amount("PRICE") * quantity;
    venue.accounts.Debit(call.trader.id, Subject::Purchase, amount);
    venue.accounts.AddGoods(call.trader.id, agreement->Text("WAREID"), quantity, amount);
    // Adding to contnum lowers what the check above allows next time.
    venue.books.Execute("UPDATE acquisitions SET contnum = contnum + ? WHERE serialno = ?", {quantity, serial});
    ReportMoney(venue, call.trader.id);
    return Row{{"SERIALNO", serial}};
}

} // namespace

void OpenAcquisitions(Venue& venue)
{
    // The first serial number is 620001.
    venue.books.Define(R"(
        CREATE TABLE acquisitions(serialno INTEGER PRIMARY KEY AUTOINCREMENT, trader TEXT, fdate TEXT, wareid TEXT,
                                  price$ INTEGER, num INTEGER, contnum INTEGER);
        INSERT INTO sqlite_sequence VALUES('acquisitions', 620000))");
    for (const Trader& trader : EstablishedTraders(venue.settings)) {
        for (const Agreement& agreed : AGREEMENTS) {
            venue.books.Execute("INSERT INTO acquisitions VALUES(NULL, ?, ?, ?, ?, ?, ?)",
                                {trader.id, BookDate(agreed.daysAgo), agreed.ware, Currency(agreed.price),
                                 agreed.quantity, agreed.confirmed});
        }
    }
    venue.commands[CONFIRM_ACQUISITION] = ConfirmAcquisition;
    venue.commands[QUERY_ACQUISITIONS] = TraderQuery(R"(
        SELECT serialno, fdate, fdate AS applydate, wareid, warename, price$, num, contnum, num - contnum AS nocontnum,
               CASE contnum WHEN 0 THEN 'A' WHEN num THEN 'C' ELSE 'B' END AS status
        FROM acquisitions JOIN wares USING(wareid) WHERE trader = ? ORDER BY serialno)");
}

} // namespace exchange
