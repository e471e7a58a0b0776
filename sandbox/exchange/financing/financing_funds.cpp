#include "sandbox/exchange/financing/financing_funds.h"

#include "platform/format.h"
#include "sandbox/exchange/financing/financing_desk.h"

namespace exchange {
namespace {

constexpr std::pair<const char*, Subject> MOVEMENTS[] = {
    {"INMONEY", Subject::Deposit},     {"OUTMONEY", Subject::Withdrawal}, {"BORROW", Subject::OtherIncome},
    {"REPAYMENT", Subject::Repayment}, {"SALINCOME", Subject::Sale},      {"BUYPAY", Subject::Purchase},
    {"TRADECOMM", Subject::Commission}};

/// Fills in MARKETVAL and HOLDLOSE. Borrowed goods are owed at what they are worth now.
DataSet Valued(Venue& venue, DataSet holdings)
{
    for (const Record& holding : holdings.Records()) {
        const Currency value = venue.LastPrice(holding.Text("WAREID")) * holding["NUM"].AsInteger();
        const Currency rise = value - holding["CONTMONEY"].AsCurrency();
        const bool bought = holding.Text("BUYORSAL") == "B";
        holdings.Set(holding.Row(), "MARKETVAL", value);
        holdings.Set(holding.Row(), "HOLDLOSE", bought ? rise : -rise);
        if (!bought)
            holdings.Set(holding.Row(), "INDEBTED", value);
    }
    return holdings;
}

Currency Sum(const DataSet& holdings, const QString& side, const QString& field)
{
    Currency sum;
    for (const Record& holding : holdings.Records()) {
        if (holding.Text("BUYORSAL") == side)
            sum += holding[field].AsCurrency();
    }
    return sum;
}

std::int64_t DaysInDebt(Venue& venue, const QString& trader)
{
    const auto dayOf = [](const QString& text) { return QDate::fromString(text, "yyyyMMdd"); };
    const Value first = venue.books.Scalar("SELECT MIN(fdate) FROM financed WHERE trader = ? AND num > 0", {trader});
    return dayOf(first.AsString()).daysTo(dayOf(BookDate()));
}

Currency RequestedMoney(const Call& call)
{
    const Currency amount = call.fields.Amount("MONEY");
    if (amount <= 0)
        throw Refusal("金额无效");
    return amount;
}

} // namespace

DataSet FinancedHoldings(Venue& venue, const Call& call)
{
    return Valued(venue, venue.books.Select(R"(
        SELECT contno, fdate, time, wareid, warename, buyorsal, price$, num, price$ * num AS contmoney$,
               loan$ AS indebted$, 0 AS marketval$, 0 AS holdlose$
        FROM financed JOIN wares USING(wareid) WHERE trader = ? AND num > 0 ORDER BY contno)",
                                            {call.trader.id}));
}

DataSet FinancedTotals(Venue& venue, const Call& call)
{
    return Valued(venue, venue.books.Select(R"(
        SELECT wareid, warename, buyorsal, SUM(num) AS num, SUM(price$ * num) / SUM(num) AS avgprice$,
               SUM(price$ * num) AS contmoney$, SUM(loan$) AS indebted$, 0 AS marketval$, 0 AS holdlose$
        FROM financed JOIN wares USING(wareid) WHERE trader = ? AND financed.num > 0 GROUP BY wareid, buyorsal)",
                                            {call.trader.id}));
}

DataSet FinancingMoney(Venue& venue, const Call& call)
{
    Accounts& accounts = venue.accounts;
    const QString account = FinancingAccount(call.trader.id);
    const DataSet holdings = FinancedTotals(venue, call);
    const Currency moneyOwed = Sum(holdings, "B", "INDEBTED");
    const Currency goodsOwed = Sum(holdings, "S", "INDEBTED");
    const Currency debt = moneyOwed + goodsOwed;
    const Currency assets = accounts.Balance(account) + Sum(holdings, "B", "MARKETVAL");
    const Value gain =
        venue.books.Scalar("SELECT SUM(gain$) AS gain$ FROM financed WHERE trader = ?", {call.trader.id});
    Row row{{"YMONEY", accounts.Opening(account)},
            {"BALANCE", accounts.Balance(account)},
            {"FREEZEDMONEY", accounts.Frozen(account, Purpose::Order)},
            {"ENABLEMONEY", accounts.Available(account)},
            {"ENABLEOUTMONEY", accounts.Available(account)},
            {"RZMONEY", moneyOwed},
            {"RHMARKVALUE", goodsOwed},
            {"INDEBTED", debt},
            {"ASSETSSUM", assets},
            {"HOLDLOSS", Sum(holdings, "B", "HOLDLOSE") + Sum(holdings, "S", "HOLDLOSE")},
            {"FLATLOSS", gain.AsCurrency()},
            {"SAFERATE", debt > 0 ? FormatNumber("0.00", assets * 100 / debt) + "%" : QString("--")},
            {"ADDMONEY", Currency()},
            {"FZDAYS", DaysInDebt(venue, call.trader.id)}};
    for (const auto& [field, subject] : MOVEMENTS)
        row.Set(field, accounts.Total(account, subject).Abs());
    return row;
}

DataSet TransferBetweenAccounts(Venue& venue, const Call& call)
{
    const Currency amount = RequestedMoney(call);
    const QString account = FinancingAccount(call.trader.id);
    if (const QString direction = call.fields.Required("MTYPE"); direction == "A") {
        venue.accounts.Debit(call.trader.id, Subject::ToFinancing, amount);
        venue.accounts.Credit(account, Subject::Deposit, amount);
    } else if (direction == "B") {
        venue.accounts.Debit(account, Subject::Withdrawal, amount);
        venue.accounts.Credit(call.trader.id, Subject::FromFinancing, amount);
    } else {
        throw Refusal("转出类型无效");
    }
    return Row{{"MONEY", amount}};
}

Currency LoanOn(Venue& venue, const QString& trader, const QString& ware)
{
    return venue.books
        .Scalar("SELECT SUM(loan$) AS loan$ FROM financed WHERE trader = ? AND wareid = ?", {trader, ware})
        .AsCurrency();
}

DataSet RepayInCash(Venue& venue, const Call& call)
{
    const Currency amount = RequestedMoney(call);
    const QString ware = venue.wares.Get(call.fields.Required("WAREID")).id;
    if (const Currency loan = LoanOn(venue, call.trader.id, ware); amount > loan)
        throw Refusal(Format("还款金额超出负债金额%.2f", loan));
    venue.accounts.Debit(FinancingAccount(call.trader.id), Subject::Repayment, amount);

    const DataSet contracts = venue.books.Select(
        "SELECT contno, loan$ FROM financed WHERE trader = ? AND wareid = ? ORDER BY contno", {call.trader.id, ware});
    for (Currency left = amount; const Record& contract : contracts.Records()) {
        const Currency paid = std::min(left, contract["LOAN"].AsCurrency());
        venue.books.Execute("UPDATE financed SET loan$ = loan$ - ? WHERE contno = ?", {paid, contract["CONTNO"]});
        left -= paid;
    }
    return Row{{"WAREID", ware}, {"MONEY", amount}};
}

} // namespace exchange
