/*
 * Keeps the loan contracts and their repayments. Repay takes the trader's money for a part of a
 * contract, hands over the goods, lowers what is still due and notes the payment; the two queries
 * then show what is left and what was paid. A contract whose remaining quantity is zero drops out
 * of the list of loans but stays in its table, where the repayments still join it.
 */
#include "sandbox/exchange/spot/loans.h"

#include "sandbox/exchange/commands.h"
#include "sandbox/exchange/spot/funds.h"

namespace exchange {
namespace {

DataSet Repay(Venue& venue, const Call& call)
{
    const std::int64_t contract = call.fields.Integer("CONTNO");
    const auto loan =
        venue.books.Find("SELECT * FROM loans WHERE contno = ? AND trader = ? AND wareid = ? AND fdate = ?",
                         {contract, call.trader.id, call.fields.Required("WAREID"), call.fields.Required("FDATE")});
    if (!loan)
        throw Refusal("合同不存在");
    const std::int64_t quantity = call.fields.Integer("NUM");
    // These bounds also make sure that RTNNUM is at least 1 where it serves as the whole in Share.
    if (quantity <= 0 || quantity > loan->Integer("RTNNUM"))
        throw Refusal("还款数量超出应还数量");

    // The goods enter at their full value, while only the part the deposit does not cover is
    // debited. At a price of 180, 25 pieces are worth 4500; if their share of the deposit is 900,
    // the trader pays 3600.
    const Currency value = loan->Amount("PRICE") * quantity;
    const Currency deposit = Share(loan->Amount("BAILMONEY"), quantity, loan->Integer("RTNNUM"));
    venue.accounts.Debit(call.trader.id, Subject::Repayment, value - deposit);
    venue.accounts.AddGoods(call.trader.id, loan->Text("WAREID"), quantity, value);
    // Quantity and deposit fall together, so that the next part payment takes its share from what
    // remains of both.
    venue.books.Execute("UPDATE loans SET rtnnum = rtnnum - ?, bailmoney$ = bailmoney$ - ? WHERE contno = ?",
                        {quantity, deposit, contract});
    venue.books.Execute("INSERT INTO repayments VALUES(NULL, ?, ?, ?, ?)",
                        {contract, quantity, value - deposit, BookTime()});
    ReportMoney(venue, call.trader.id);
    return Row{{"CONTNO", contract}, {"AMOUNT", value - deposit}};
}

} // namespace

void OpenLoans(Venue& venue)
{
    venue.books.Define(R"(
        CREATE TABLE loans(contno INTEGER PRIMARY KEY AUTOINCREMENT, trader TEXT, wareid TEXT, fdate TEXT, num INTEGER,
                           price$ INTEGER, bailmoney$ INTEGER, rtnnum INTEGER);
        INSERT INTO sqlite_sequence VALUES('loans', 700000);
        CREATE TABLE repayments(payno INTEGER PRIMARY KEY, contno INTEGER, num INTEGER, amount$ INTEGER, time TEXT))");

    venue.commands[REPAY] = Repay;
    venue.commands[QUERY_LOANS] = TraderQuery(R"(
        SELECT contno, wareid, warename, fdate, num, price$, bailmoney$, rtnnum
        FROM loans JOIN wares USING(wareid) WHERE trader = ? AND rtnnum > 0 ORDER BY contno)");
    venue.commands[QUERY_REPAYMENTS] = TraderQuery(R"(
        SELECT payno, contno, wareid, warename, repayments.num AS num, price$, amount$, time
        FROM repayments JOIN loans USING(contno) JOIN wares USING(wareid) WHERE trader = ? ORDER BY payno)");
}

} // namespace exchange
