/*
 * Answers the queries of holdings and money, and pushes the available money when it has changed.
 * Holdings values the goods at the last prices, and Money calls it and adds up its columns, so
 * both answers rest on one valuation. The other figures of Money come from the accounts and the
 * day's deals. Everything is worked out anew at each call, and nothing here writes to the books.
 */
#include "sandbox/exchange/spot/funds.h"

#include "sandbox/exchange/commands.h"

namespace exchange {
namespace {

struct SummaryItem {
    const char* field;
    Subject subject;
};

constexpr SummaryItem SUMMARY_ITEMS[] = {
    {"INMONEY", Subject::Deposit},  {"OUTMONEY", Subject::Withdrawal},  {"BUYMONEY", Subject::Purchase},
    {"SALEMONEY", Subject::Sale},   {"TRADECOMM", Subject::Commission}, {"SELLCOMM", Subject::ListingFee},
    {"STAMP", Subject::StampDuty},  {"OTHERIN", Subject::OtherIncome},  {"OTHERINOUT", Subject::OtherExpense},
    {"RZIN", Subject::ToFinancing}, {"RZOUT", Subject::FromFinancing},
};

// The query leaves three columns at zero because the last price comes from the venue, not from the
// tables; the loop fills them in. Rows with a quantity of zero must stay out, since the average
// price divides by it. HOLDLOSS is positive for a gain: 600 pieces that cost 57600 and now stand
// at 100 are worth 60000, which gives 2400.
DataSet Holdings(Venue& venue, const Call& call)
{
    DataSet table = venue.books.Select(R"(
        SELECT wareid, warename, num AS holdnum, frozen AS frozennum, num - frozen AS wareremain,
               num - frozen AS enablepicknum, cost$, cost$ / num AS avgprice$, 0 AS newprice$, 0 AS marketval$,
               0 AS holdloss$
        FROM holdings JOIN wares USING(wareid) WHERE trader = ? AND num > 0 ORDER BY wareid)",
                                       {call.trader.id});
    for (const Record& holding : table.Records()) {
        const Currency price = venue.LastPrice(holding.Text("WAREID"));
        const Currency value = price * holding["HOLDNUM"].AsInteger();
        table.Set(holding.Row(), "NEWPRICE", price);
        table.Set(holding.Row(), "MARKETVAL", value);
        table.Set(holding.Row(), "HOLDLOSS", value - holding["COST"].AsCurrency());
    }
    return table;
}

Currency Sum(const DataSet& table, const QString& field)
{
    Currency sum;
    for (const Record& record : table.Records())
        sum += record[field].AsCurrency();
    return sum;
}

DataSet Money(Venue& venue, const Call& call)
{
    Accounts& accounts = venue.accounts;
    const QString& trader = call.trader.id;
    const DataSet holdings = Holdings(venue, call);
    // Goods count at their market value here, not at the cost that GOODSMONEY shows.
    const Currency equity = accounts.Balance(trader) + Sum(holdings, "MARKETVAL");
    const Value gain =
        venue.books.Scalar("SELECT SUM(gain$) AS gain$ FROM deals WHERE trader = ? AND date = ?", {trader, BookDate()});
    Row row{{"YMONEY", accounts.Opening(trader)},
            {"ENDMONEY", accounts.Balance(trader)},
            {"ENABLEMONEY", accounts.Available(trader)},
            {"ENABLEOUTMONEY", accounts.Available(trader)},
            {"ORDERFREEZED", accounts.Frozen(trader, Purpose::Order)},
            {"BUYFREEZED", accounts.Frozen(trader, Purpose::Subscription)},
            {"GOODSMONEY", Sum(holdings, "COST")},
            {"NEWMARKETVAL", Sum(holdings, "MARKETVAL")},
            {"HOLDLOSS", Sum(holdings, "HOLDLOSS")},
            {"SALELOSS", gain.AsCurrency()},
            {"ASSETSSUM", equity},
            {"EQUITYSUM", equity}};
    // The totals are sent without their sign; the field's name tells whether money came or went.
    for (const auto& [field, subject] : SUMMARY_ITEMS)
        row.Set(field, accounts.Total(trader, subject).Abs());
    return row;
}

} // namespace

void OpenFunds(Venue& venue)
{
    venue.commands[QUERY_HOLDINGS] = Holdings;
    venue.commands[QUERY_MONEY] = Money;
    venue.commands[QUERY_MONEY_SUMMARY] = Money;
    venue.commands[QUERY_MOVEMENTS] = TraderQuery(R"(
        SELECT IIF(amount$ < 0, 'O', 'I') AS mtype, subject AS subid, amount$ AS amoney$
        FROM ledger WHERE trader = ? ORDER BY subject)");
}

// Reads the available money at the moment of the call, so call it after the accounts have been
// changed.
void ReportMoney(Venue& venue, const QString& trader)
{
    venue.Push(trader, MONEY_REPORT, Row{{"ENABLEMONEY", venue.accounts.Available(trader)}});
}

} // namespace exchange
