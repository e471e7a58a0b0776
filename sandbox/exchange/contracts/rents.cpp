/*
 * Keeps the goods that traders rent and lets them end a rent by returning the goods or by buying
 * them. An empty renttype marks a rent as open; EndRent fills it with the chosen ending and sets
 * the return date, which moves the row from the list of open rents to the history of ended ones.
 * OpenRents creates and seeds the table before it registers these handlers.
 */
#include "sandbox/exchange/contracts/rents.h"

#include "sandbox/exchange/established_traders.h"
#include "sandbox/exchange/spot/funds.h"

namespace exchange {
namespace {

constexpr int RENT_SWITCH = 44;
constexpr char GIVE_BACK[] = "A";
constexpr char TAKE_DELIVERY[] = "B";

struct Rent {
    const char* ware;
    const char* style;
    int quantity;
    int value;
    int daysAgo;
    // Empty for a rent that is still open; otherwise the seed counts as ended today.
    const char* ending = "";
};

constexpr Rent RENTS[] = {
    {"TEA02", "礼盒装", 2, 540, 40, GIVE_BACK}, {"WIN01", "六瓶整箱", 6, 7500, 12}, {"TEA01", "七饼一提", 7, 700, 4}};

QString EndRent(Venue& venue, const Call& call)
{
    const QString ending = call.fields.Required("RENTTYPE");
    if (ending != GIVE_BACK && ending != TAKE_DELIVERY)
        throw Refusal("归还方式无效");
    const std::int64_t serial = call.fields.Integer("WATERID");
    // Matching renttype = '' lets a rent end once; a repeated request finds no row and is refused
    // before money moves.
    const auto rent =
        venue.books.Find("SELECT * FROM rents WHERE waterid = ? AND trader = ? AND rentdate = ? AND renttype = ''",
                         {serial, call.trader.id, call.fields.Required("RENTDATE")});
    if (!rent || call.fields.Required("FIRMID") != call.trader.firmId)
        throw Refusal("租借记录不存在或已归还");

    // Giving the goods back costs nothing here, while keeping them debits the agreed value. The
    // debit precedes the update, so if it throws, this function has not marked the rent as ended.
    if (ending == TAKE_DELIVERY) {
        venue.accounts.Debit(call.trader.id, Subject::Purchase, rent->Amount("GOODSMONEY"));
        ReportMoney(venue, call.trader.id);
    }
    venue.books.Execute("UPDATE rents SET renttype = ?, rtndate = ? WHERE waterid = ?", {ending, BookDate(), serial});
    return "归还成功";
}

} // namespace

void OpenRents(Venue& venue)
{
    // Seeding sqlite_sequence makes AUTOINCREMENT continue from there, so the first rent is number
    // 630001.
    venue.books.Define(R"(
        CREATE TABLE rents(waterid INTEGER PRIMARY KEY AUTOINCREMENT, trader TEXT, wareid TEXT, stylename TEXT,
                           num INTEGER, goodsmoney$ INTEGER, rentdate TEXT, renttype TEXT, rtndate TEXT);
        INSERT INTO sqlite_sequence VALUES('rents', 630000))");
    for (const Trader& trader : EstablishedTraders(venue.settings)) {
        for (const Rent& rent : RENTS) {
            venue.books.Execute("INSERT INTO rents VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?)",
                                {trader.id, rent.ware, rent.style, rent.quantity, Currency(rent.value),
                                 BookDate(rent.daysAgo), rent.ending, *rent.ending ? BookDate() : QString()});
        }
    }
    venue.resources.Configure("TB_VQ_COMDBCONFIG", RENT_SWITCH, "Y");
    venue.functions["151004"] = EndRent;
    venue.histories["VQ_10042"] = TraderQuery(R"(
        SELECT waterid, rentdate, rentdate AS startdate, wareid, warename, stylename, num, goodsmoney$
        FROM rents JOIN wares USING(wareid) WHERE trader = ? AND renttype = '' ORDER BY waterid)");
    // The period applies to the return date, so a rent begun 40 days ago and ended today is found
    // under today.
    venue.histories["VQ_10043"] = HistoryQuery(R"(
        SELECT waterid, rentdate, wareid, warename, stylename, num, renttype, rtndate
        FROM rents JOIN wares USING(wareid)
        WHERE trader = ? AND renttype <> '' AND rtndate BETWEEN ? AND ? ORDER BY waterid)");
}

} // namespace exchange
