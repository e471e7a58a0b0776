/*
 * Handles requests to take goods out of a depot, either collected in person or sent by mail. Apply
 * checks the request, freezes the goods, stores the application with its styles and then the
 * picker or the receiver; for mail it also debits the freight. Change alters the depot or the
 * password while the status is still A. The queries derive stock lists and pacts from the stored
 * applications, and those about one application go through OwnApplication, so a trader reaches
 * just their own. OpenPickUps creates the tables, seeds applications and registers the handlers.
 */
#include "sandbox/exchange/delivery/pick_ups.h"

#include "platform/format.h"
#include "platform/text.h"
#include "sandbox/exchange/delivery/depots.h"
#include "sandbox/exchange/established_traders.h"
#include "sandbox/exchange/spot/funds.h"

#include <QCryptographicHash>

#include <string_view>

namespace exchange {
namespace {

// The values are those of the request's PICKTYPE and of the stored picktype, 0 and 1, so the order
// matters.
enum PickType { IN_PERSON, BY_MAIL };

// In PICK_STYLE the count mark separates a style id from its count, and the end mark closes the
// item: "TEA01-1", 0x02, "3", 0x03 asks for three of the first style.
constexpr char16_t COUNT_MARK = 0x02;
constexpr char16_t END_MARK = 0x03;

/// STATUS: A applied for, whose goods are frozen in the holdings; B on its way and C out of the depot, whose goods have
/// left them.
constexpr char TABLES[] = R"(
    CREATE TABLE pick_ups(waterid INTEGER PRIMARY KEY AUTOINCREMENT, trader TEXT, fdate TEXT, time TEXT, wareid TEXT,
                          depotid TEXT, picknum INTEGER, picktype INTEGER, pickflag TEXT, status TEXT DEFAULT 'A',
                          goodsmoney$ INTEGER, transfee$ INTEGER DEFAULT 0, memo TEXT, pickname TEXT, pickcardno TEXT,
                          carno TEXT, picktel TEXT, pickpwd TEXT, recv_name TEXT, recv_tel TEXT, recv_address TEXT,
                          express_company TEXT, express_no TEXT);
    INSERT INTO sqlite_sequence VALUES('pick_ups', 300000);
    CREATE TABLE pick_up_styles(waterid INTEGER, styleid TEXT, count INTEGER))";

// The placeholder takes a further condition, whose parameters follow that of the trader. The inner
// joins leave out an application whose ware or depot is not in its table.
constexpr char APPLICATIONS[] = R"(
    SELECT fdate, fdate AS applydate, time, waterid, wareid, warename, unitname, depotid, depotname, picknum, picktype,
           pickflag, status, transfee$, memo, pickname, pickcardno, carno, picktel, recv_name, recv_tel, recv_address,
           express_company, express_no
    FROM pick_ups JOIN wares USING(wareid) JOIN depots USING(depotid) WHERE trader = ? AND %s ORDER BY waterid DESC)";

constexpr char STYLES[] = R"(
    SELECT stylename, count AS num FROM pick_up_styles JOIN styles USING(styleid) WHERE waterid = ? ORDER BY styleid)";

// Multiplies the number of packages by the goods in one: 2 packages of a style that holds 20 give
// a stylenum of 2 and a num of 40.
constexpr char STOCK[] = R"(
    SELECT depotid || '-' || styleid AS stockno, depotname, warename, stylename, count AS stylenum, count * num AS num
    FROM pick_ups JOIN wares USING(wareid) JOIN depots USING(depotid) JOIN pick_up_styles USING(waterid)
    JOIN styles USING(styleid) WHERE waterid = ? ORDER BY styleid)";

/// Every application is settled by one pact.
constexpr char PACTS[] = R"(
    SELECT fdate AS matchdate, 'P' || waterid AS matchno, fdate AS bldate, waterid AS blno, fdate AS pactdate,
           fdate AS billdate, wareid, warename, picknum AS num, goodsmoney$ + transfee$ AS amount$, status
    FROM pick_ups JOIN wares USING(wareid) WHERE trader = ? ORDER BY waterid DESC)";

// Pairs the application with two fixed rows, one for the goods and one for the freight. The
// freight row is dropped when there is no fee, so a pick-up in person has one item and a paid
// delivery has two.
constexpr char PACT_ITEMS[] = R"(
    SELECT 'P' || waterid AS matchno, itemname, picknum AS num, IIF(isfee, transfee$, goodsmoney$) AS amount$
    FROM pick_ups, (SELECT '货款' AS itemname, 0 AS isfee UNION ALL SELECT '运费', 1)
    WHERE waterid = ? AND (NOT isfee OR transfee$ > 0) ORDER BY isfee)";

QString Digest(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
}

Row OwnApplication(Venue& venue, const Call& call, const QString& dateField, const QString& numberField)
{
    // Number, date and trader must all match, so a number alone does not lead to another trader's
    // application.
    const auto found =
        venue.books.Find("SELECT * FROM pick_ups WHERE trader = ? AND fdate = ? AND waterid = ?",
                         {call.trader.id, call.fields.Required(dateField), call.fields.Integer(numberField)});
    if (!found)
        throw Refusal("提货单不存在");
    return *found;
}

/// A handler that answers with the rows of `sql`, whose one argument is the number of the trader's application.
Venue::Query DetailQuery(const char* sql, const char* dateField = "FDATE", const char* numberField = "WATERID")
{
    // The lambda copies the pointers and not the text, so the SQL and the field names must live as
    // long as the handler, as literals and the constants above do.
    return [=](Venue& venue, const Call& call) {
        return venue.books.Select(sql, {OwnApplication(venue, call, dateField, numberField)["WATERID"]});
    };
}

/// Gives the quantity that the styles add up to.
Currency StoreStyles(Books& books, std::int64_t number, const Ware& ware, const QString& text)
{
    Currency total;
    for (const QString& item : text.split(END_MARK, Qt::SkipEmptyParts)) {
        const QString id = item.section(COUNT_MARK, 0, 0);
        // A count that is missing or does not parse turns into 0 and is refused below together
        // with negative ones.
        const int count = ParseInt(item.section(COUNT_MARK, 1)).value_or(0);
        // Looking the style up together with the ware refuses a style that exists but belongs to
        // other goods.
        const auto style = books.Find("SELECT num FROM styles WHERE styleid = ? AND wareid = ?", {id, ware.id});
        if (!style || count <= 0)
            throw Refusal("提货规格不正确");
        books.Execute("INSERT INTO pick_up_styles VALUES(?, ?, ?)", {number, id, count});
        // Adds goods, not packages: 1 of a style of 5 and 2 of a style of 20 make 45.
        total += Currency(count) * style->Integer("NUM");
    }
    return total;
}

void StorePicker(Books& books, std::int64_t number, const Fields& fields)
{
    // The password is stored as its digest; the plain text is not kept in the table.
    books.Execute(
        "UPDATE pick_ups SET pickname = ?, pickcardno = ?, carno = ?, picktel = ?, pickpwd = ? WHERE waterid = ?",
        {fields.Required("PICKNAME"), fields.Required("PICKCARDNO"), fields.Text("CARNO"), fields.Required("PICKTEL"),
         Digest(fields.Required("PICKPWD")), number});
}

void StoreReceiver(Books& books, std::int64_t number, const Fields& fields, Currency freight)
{
    books.Execute(
        "UPDATE pick_ups SET recv_name = ?, recv_tel = ?, recv_address = ?, transfee$ = ? WHERE waterid = ?",
        {fields.Required("RECV_NAME"), fields.Required("RECV_TEL"), fields.Required("RECV_ADDRESS"), freight, number});
}

DataSet Apply(Venue& venue, const Call& call)
{
    const Fields& fields = call.fields;
    const Ware& ware = venue.wares.Get(fields.Required("WAREID"));
    const std::int64_t quantity = fields.Integer("PICKNUM");
    const std::int64_t type = fields.Integer("PICKTYPE");
    const QString flag = fields.Required("PICKFLAG");
    if (quantity <= 0)
        throw Refusal("提货数量必须大于零");
    if ((type != IN_PERSON && type != BY_MAIL) || (flag != "P" && flag != "B"))
        throw Refusal("提货方式不正确");
    RequireDepot(venue, fields.Required("DEPOTID"), ware);

    // The goods stay the trader's, held back from sale and from further pick-ups, until they leave the depot.
    const Holding holding = venue.accounts.HoldingOf(call.trader.id, ware.id);
    venue.accounts.FreezeGoods(call.trader.id, ware.id, quantity);
    // Values the goods at their part of the holding's cost instead of at a market price. PACTS and
    // PACT_ITEMS later show this as the money for the goods.
    const Currency cost = Share(holding.cost, quantity, holding.quantity);
    // The row comes before its styles and its picker or receiver, because these are stored under
    // the number that the insert gives.
    const std::int64_t number = venue.books.Insert(
        "INSERT INTO pick_ups(trader, fdate, time, wareid, depotid, picknum, picktype, pickflag, goodsmoney$, memo) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {call.trader.id, BookDate(), BookTime(), ware.id, fields.Text("DEPOTID"), quantity, type, flag, cost,
         fields.Text("MEMO")});
    // The packages must add up to PICKNUM exactly, since that is the quantity frozen. For 40
    // goods, 2 packages of 20 pass, while 1 of 20 and 3 of 5 make 35 and are refused. Empty items
    // add nothing and so cannot match a positive quantity.
    if (StoreStyles(venue.books, number, ware, fields.Required("PICK_STYLE")) != quantity)
        throw Refusal("提货数量与规格不符");

    if (type == IN_PERSON) {
        StorePicker(venue.books, number, fields);
    } else {
        // Freight grows with the goods and not with the packages: a rate of 0.5 for 40 goods makes
        // 20. The same amount is stored and debited, so the pact agrees with the account. A
        // pick-up in person keeps the column's default of 0.
        const Currency freight = ware.freightRate * quantity;
        StoreReceiver(venue.books, number, fields, freight);
        venue.accounts.Debit(call.trader.id, Subject::OtherExpense, freight);
        ReportMoney(venue, call.trader.id);
    }
    // The later detail queries and Change ask for this date and number together, so the client
    // needs both.
    return Row{{"FDATE", BookDate()}, {"WATERID", number}};
}

QString Change(Venue& venue, const Call& call)
{
    const Row application = OwnApplication(venue, call, "FDATE", "WATERID");
    if (application.Text("STATUS") != "A")
        throw Refusal("提货单已受理，不能修改");

    // A request changes one thing: if it has DEPOTID, the depot is changed and a PICKPWD sent
    // along is ignored. The new depot must take the ware of the application, as when applying.
    if (call.fields.Has("DEPOTID")) {
        const QString depot = call.fields.Required("DEPOTID");
        RequireDepot(venue, depot, venue.wares.Get(application.Text("WAREID")));
        venue.books.Execute("UPDATE pick_ups SET depotid = ? WHERE waterid = ?", {depot, application["WATERID"]});
    } else {
        venue.books.Execute("UPDATE pick_ups SET pickpwd = ? WHERE waterid = ?",
                            {Digest(call.fields.Required("PICKPWD")), application["WATERID"]});
    }
    return "已修改";
}

/// The goods and money of those on their way or out left the account before its opening figures; those of the one
/// applied for today are still frozen in it.
void SeedApplications(Venue& venue, const QString& trader)
{
    struct Seed {
        int daysAgo;
        const char* ware;
        int price;
        PickType type;
        const char* status;
    };
    // The seeds use each ware's third style, which holds 20, so 2 cases must equal the 40 of
    // QUANTITY. Changing either of them, or that style, breaks the agreement that Apply enforces
    // for requests.
    constexpr int CASES = 2;
    constexpr int QUANTITY = 40;
    constexpr Seed SEEDS[] = {
        {12, "WIN01", 1240, IN_PERSON, "C"}, {2, "TEA02", 270, BY_MAIL, "B"}, {0, "TEA01", 96, IN_PERSON, "A"}};
    // One set of fields serves both kinds of seed, because StorePicker and StoreReceiver each read
    // their own names. The password is the trader's id.
    const Fields people({"PICKNAME=王强", "PICKCARDNO=310000198001010000", "CARNO=沪A00001", "PICKTEL=13800000003",
                         "PICKPWD=" + trader, "RECV_NAME=张明", "RECV_TEL=13800000001",
                         "RECV_ADDRESS=上海市市辖区浦东新区 示范路88号12层"});

    Books& books = venue.books;
    for (const Seed& seed : SEEDS) {
        if (std::string_view(seed.status) == "A")
            venue.accounts.FreezeGoods(trader, seed.ware, QUANTITY);
        // Every seed names D01, which takes all kinds of ware, so it suits each of the three.
        const std::int64_t number = books.Insert(
            "INSERT INTO pick_ups(trader, fdate, time, wareid, depotid, picknum, picktype, pickflag, status, "
            "goodsmoney$) VALUES(?, ?, '09:45:00', ?, 'D01', ?, ?, 'P', ?, ?)",
            {trader, BookDate(seed.daysAgo), seed.ware, QUANTITY, int(seed.type), seed.status,
             Currency(seed.price) * QUANTITY});
        books.Execute("INSERT INTO pick_up_styles VALUES(?, ? || '-3', ?)", {number, seed.ware, CASES});
        if (seed.type == IN_PERSON) {
            StorePicker(books, number, people);
        } else {
            StoreReceiver(books, number, people, Currency(QUANTITY) / 2);
            // The waybill number is derived from the application's. Numbering starts after 300000
            // and the mailed seed is the second one, so the first trader's becomes KD300002.
            books.Execute("UPDATE pick_ups SET express_company = '示范快递', express_no = 'KD' || waterid "
                          "WHERE waterid = ?",
                          {number});
        }
    }
}

} // namespace

void OpenPickUps(Venue& venue)
{
    // The tables must exist before the seeding below. Seeding also freezes goods, so the traders'
    // accounts have to hold their opening goods by then.
    venue.books.Define(TABLES);
    for (const Trader& trader : EstablishedTraders(venue.settings))
        SeedApplications(venue, trader.id);

    venue.commands[PICK_APPLY] = Apply;
    // Frozen goods still count as held but cannot be picked up again: 100 held with 40 frozen
    // leave 60.
    venue.commands[QUERY_PICKABLE] = TraderQuery(R"(
        SELECT wareid, warename, unitname, num AS holdnum, frozen AS frozennum, num - frozen AS enablepicknum
        FROM holdings JOIN wares USING(wareid) WHERE trader = ? AND num > 0 ORDER BY wareid)");
    venue.functions["151003"] = Change;

    venue.histories["VQ_10007"] = venue.histories["VQ_10008"] = DetailQuery(STYLES);
    venue.histories["VQ_10031"] = TraderQuery(Format(APPLICATIONS, "status <> 'C'"));
    // The dates fill the two placeholders after the trader's, and limit the day of application
    // whatever the status.
    venue.histories["VQ_10032"] = HistoryQuery(Format(APPLICATIONS, "fdate BETWEEN ? AND ?"));
    venue.histories["VQ_10033"] = venue.histories["VQ_10034"] = DetailQuery(STOCK);
    venue.histories["VQ_10035"] = TraderQuery(PACTS);
    // A pact is listed with its date and number as bldate and blno, so the request for its items
    // names them that way.
    venue.histories["VQ_10036"] = DetailQuery(PACT_ITEMS, "BLDATE", "BLNO");
}

} // namespace exchange
