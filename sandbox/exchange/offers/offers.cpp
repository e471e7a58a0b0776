#include "sandbox/exchange/offers/offers.h"

#include "platform/format.h"
#include "sandbox/exchange/established_traders.h"

namespace exchange {
namespace {

constexpr char OFFER[] = "A";
constexpr char COUNTER_OFFER[] = "B";
constexpr char WAITING[] = "orddate IS NULL";
constexpr char MADE[] = "orddate IS NOT NULL";

struct Tender {
    const char* type;
    const char* ware;
    int quantity;
    int price;
    int answeredAt = 0; ///< The price of yesterday's answer; 0 while it waits.
};

constexpr Tender TENDERS[] = {{OFFER, "TEA01", 300, 105},         {OFFER, "GRN01", 2000, 6},
                              {OFFER, "WIN01", 10, 1300, 1300},   {COUNTER_OFFER, "TEA02", 80, 280},
                              {COUNTER_OFFER, "WIN01", 15, 1290}, {COUNTER_OFFER, "TEA01", 100, 104, 108}};

DataSet Apply(Venue& venue, const Call& call)
{
    const QString ware = call.fields.Required("WAREID");
    const QString type = call.fields.Required("FTYPE");
    const auto tender =
        venue.books.Find(Format("SELECT * FROM offers WHERE trader = ? AND wareid = ? AND ftype = ? AND %s", WAITING),
                         {call.trader.id, ware, type});
    if (!tender)
        throw Refusal("该商品没有待处理的要约");
    if (tender->Integer("NEEDINV") > venue.accounts.HoldingOf(call.trader.id, ware).Free())
        throw Refusal("可用持仓不足");

    const Currency price = type == OFFER ? tender->Amount("INVPRC") : call.fields.Amount("PRICE");
    if (type == COUNTER_OFFER && price <= tender->Amount("INVPRC"))
        throw Refusal("反要约价格必须高于要约价格");
    venue.books.Execute("UPDATE offers SET orddate = ?, price$ = ? WHERE ordno = ?",
                        {BookDate(), price, tender->Integer("ORDNO")});
    return Row{{"ORDNO", tender->Integer("ORDNO")}};
}

DataSet Reprice(Venue& venue, const Call& call)
{
    const Currency price = call.fields.Amount("PRICE");
    if (price <= 0)
        throw Refusal("要约价格无效");
    const std::int64_t number = call.fields.Integer("ORDNO");
    const int changed = venue.books.Execute(
        "UPDATE offers SET invprc$ = ?, price$ = ? WHERE ordno = ? AND orddate = ? AND wareid = ? AND trader = ? "
        "AND ftype = ?",
        {price, price, number, call.fields.Required("ORDDATE"), call.fields.Required("WAREID"), call.trader.id, OFFER});
    if (changed == 0)
        throw Refusal("要约不存在");
    return Row{{"ORDNO", number}};
}

Venue::Query OffersQuery(const char* type, const char* state)
{
    return TraderQuery(Format(R"(
        SELECT ordno, orddate, wareid, warename, needinv, invprc$, price$, needinv * invprc$ AS amount$
        FROM offers JOIN wares USING(wareid) WHERE trader = ? AND ftype = '%s' AND %s ORDER BY ordno)",
                              type, state));
}

} // namespace

void OpenOffers(Venue& venue)
{
    venue.books.Define(R"(
        CREATE TABLE offers(ordno INTEGER PRIMARY KEY AUTOINCREMENT, trader TEXT, ftype TEXT, wareid TEXT,
                            needinv INTEGER, invprc$ INTEGER, price$ INTEGER, orddate TEXT);
        INSERT INTO sqlite_sequence VALUES('offers', 840000))");
    for (const Trader& trader : EstablishedTraders(venue.settings)) {
        for (const Tender& tender : TENDERS) {
            venue.books.Execute("INSERT INTO offers VALUES(NULL, ?, ?, ?, ?, ?, ?, IIF(?, ?, NULL))",
                                {trader.id, tender.type, tender.ware, tender.quantity, Currency(tender.price),
                                 Currency(tender.answeredAt), tender.answeredAt, BookDate(1)});
        }
    }

    venue.commands[APPLY_OFFER] = Apply;
    venue.commands[REPRICE_OFFER] = Reprice;
    venue.commands[QUERY_WAITING_OFFERS] = OffersQuery(OFFER, WAITING);
    venue.commands[QUERY_MADE_OFFERS] = OffersQuery(OFFER, MADE);
    venue.commands[QUERY_WAITING_COUNTER_OFFERS] = OffersQuery(COUNTER_OFFER, WAITING);
    venue.commands[QUERY_MADE_COUNTER_OFFERS] = OffersQuery(COUNTER_OFFER, MADE);
}

} // namespace exchange
