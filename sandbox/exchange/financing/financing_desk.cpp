#include "sandbox/exchange/financing/financing_desk.h"

#include "platform/text.h"
#include "sandbox/exchange/commands.h"

namespace exchange {
namespace {

constexpr Currency MARGIN_RATE = Currency::FromRaw(5000);

bool Opens(const Order& order)
{
    return order.note.isEmpty();
}

Currency Collateral(Currency proceeds)
{
    return proceeds + Margin(proceeds);
}

} // namespace

QString FinancingAccount(const QString& trader)
{
    return trader + "/financing";
}

Currency Margin(Currency amount)
{
    return amount * MARGIN_RATE;
}

QString ClosingNote(std::int64_t contract)
{
    return QString::number(contract);
}

FinancingDesk::FinancingDesk(Venue& venue)
    : venue_(venue)
{
    venue_.books.Define(R"(
        CREATE TABLE financed(contno INTEGER PRIMARY KEY AUTOINCREMENT, trader TEXT, wareid TEXT, buyorsal TEXT,
                              fdate TEXT, time TEXT, price$ INTEGER, num INTEGER, loan$ INTEGER,
                              gain$ INTEGER DEFAULT 0);
        INSERT INTO sqlite_sequence VALUES('financed', 860000))");
}

void FinancingDesk::Reserve(const Order& order)
{
    venue_.accounts.Freeze(FinancingAccount(order.trader), Purpose::Order, Stake(order));
}

void FinancingDesk::Release(const Order& order)
{
    venue_.accounts.Unfreeze(FinancingAccount(order.trader), Purpose::Order, Stake(order));
}

void FinancingDesk::Settle(const Order& order, Currency price, std::int64_t quantity)
{
    // Money comes in before any goes out.
    const QString account = FinancingAccount(order.trader);
    if (!order.buys)
        venue_.accounts.Credit(account, Subject::Sale, price * quantity);
    if (Opens(order))
        Borrow(order, price, quantity);
    else
        Close(order, price, quantity);
    if (order.buys)
        venue_.accounts.Debit(account, Subject::Purchase, price * quantity);
    venue_.accounts.Debit(account, Subject::Commission, venue_.wares.Get(order.ware).Fee(price, quantity));
}

void FinancingDesk::Report(const Order& order)
{
    venue_.Push(order.trader, ORDER_REPORT, FinancingOrderRow(venue_, order.serial));
}

Currency FinancingDesk::Stake(const Order& order) const
{
    if (!Opens(order))
        return {};
    return Margin(order.price * order.Left()) + venue_.wares.Get(order.ware).Fee(order.price, order.Left());
}

void FinancingDesk::Borrow(const Order& order, Currency price, std::int64_t quantity)
{
    const QString account = FinancingAccount(order.trader);
    const Currency amount = price * quantity;
    const Currency loan = order.buys ? amount - Margin(amount) : Currency();
    if (order.buys)
        venue_.accounts.Credit(account, Subject::OtherIncome, loan);
    else
        venue_.accounts.Freeze(account, Purpose::Order, Collateral(amount));
    venue_.books.Execute(
        "INSERT INTO financed VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
        {order.trader, order.ware, order.buys ? "B" : "S", BookDate(), BookTime(), price, quantity, loan});
}

void FinancingDesk::Close(const Order& order, Currency price, std::int64_t quantity)
{
    const QString account = FinancingAccount(order.trader);
    const DataSet contracts =
        venue_.books.Select("SELECT * FROM financed WHERE trader = ? AND wareid = ? AND buyorsal = ? AND num > 0 "
                            "ORDER BY contno = ? DESC, contno",
                            {order.trader, order.ware, order.buys ? "S" : "B", ParseInt64(order.note).value_or(0)});
    for (const Record& contract : contracts.Records()) {
        const std::int64_t held = contract["NUM"].AsInteger();
        const std::int64_t closed = std::min(quantity, held);
        const Currency openingPrice = contract["PRICE"].AsCurrency();
        const Currency repaid = Share(contract["LOAN"].AsCurrency(), closed, held);
        if (order.buys)
            venue_.accounts.Unfreeze(account, Purpose::Order, Collateral(openingPrice * closed));
        else
            venue_.accounts.Debit(account, Subject::Repayment, repaid);
        venue_.books.Execute(
            "UPDATE financed SET num = num - ?, loan$ = loan$ - ?, gain$ = gain$ + ? WHERE contno = ?",
            {closed, repaid, order.buys ? (openingPrice - price) * closed : Currency(), contract["CONTNO"]});
        quantity -= closed;
    }
}

Row FinancingOrderRow(Venue& venue, std::int64_t serial)
{
    Row row = venue.orders.OrderRow(serial);
    row.Set("FDATE", row.Text("DATE"));
    return row;
}

} // namespace exchange
