/*
 * Keeps the traders' money and goods in four tables. No balance is stored: it is worked out from
 * the opening sum and the ledger, and what is available from that less the freezes. Operations
 * that spend or freeze first call RequireMoney or RequireGoods, which throw before anything is
 * written. Credit and AddGoods do the writing for both directions, taking negative amounts for
 * what goes out.
 */
#include "sandbox/exchange/books/accounts.h"

#include "platform/format.h"
#include "sandbox/exchange/server/fields.h"

namespace exchange {

Accounts::Accounts(Books& books)
    : books_(books)
{
    // A trailing $ marks a column as money for Books, which strips it from the field's name. The
    // two-part keys allow one running row per pair, and the ON CONFLICT clauses below depend on
    // them.
    books_.Define(R"(
        CREATE TABLE accounts(trader TEXT PRIMARY KEY, opening$ INTEGER);
        CREATE TABLE ledger(trader TEXT, subject INTEGER, amount$ INTEGER, PRIMARY KEY(trader, subject));
        CREATE TABLE freezes(trader TEXT, purpose INTEGER, amount$ INTEGER, PRIMARY KEY(trader, purpose));
        CREATE TABLE holdings(trader TEXT, wareid TEXT, num INTEGER, frozen INTEGER DEFAULT 0, cost$ INTEGER,
                              PRIMARY KEY(trader, wareid)))");
}

void Accounts::Open(const QString& trader, Currency funds)
{
    // The trader is the primary key, so opening the same one twice raises an error.
    books_.Execute("INSERT INTO accounts VALUES(?, ?)", {trader, funds});
}

Currency Accounts::Opening(const QString& trader)
{
    return books_.Scalar("SELECT opening$ FROM accounts WHERE trader = ?", {trader}).AsCurrency();
}

Currency Accounts::Balance(const QString& trader)
{
    // The alias needs its $ as well, or the sum would come back as text and not as a currency
    // amount.
    return Opening(trader)
           + books_.Scalar("SELECT SUM(amount$) AS total$ FROM ledger WHERE trader = ?", {trader}).AsCurrency();
}

Currency Accounts::Available(const QString& trader)
{
    // With an opening sum of 1000, a deposit of 500, a purchase of -300 and 200 frozen, the
    // balance is 1200 and 1000 is available.
    return Balance(trader)
           - books_.Scalar("SELECT SUM(amount$) AS total$ FROM freezes WHERE trader = ?", {trader}).AsCurrency();
}

Currency Accounts::Frozen(const QString& trader, Purpose purpose)
{
    return books_.Scalar("SELECT amount$ FROM freezes WHERE trader = ? AND purpose = ?", {trader, int(purpose)})
        .AsCurrency();
}

Currency Accounts::Total(const QString& trader, Subject subject)
{
    return books_.Scalar("SELECT amount$ FROM ledger WHERE trader = ? AND subject = ?", {trader, int(subject)})
        .AsCurrency();
}

void Accounts::Credit(const QString& trader, Subject subject, Currency amount)
{
    // The first movement under a subject inserts the row and later ones add to it. Nothing is
    // checked here, so a caller that passes a negative amount must have made sure of the money, as
    // Debit does.
    books_.Execute("INSERT INTO ledger VALUES(?, ?, ?) ON CONFLICT DO UPDATE SET amount$ = amount$ + excluded.amount$",
                   {trader, int(subject), amount});
}

void Accounts::Debit(const QString& trader, Subject subject, Currency amount)
{
    RequireMoney(trader, amount);
    Credit(trader, subject, -amount);
}

void Accounts::Freeze(const QString& trader, Purpose purpose, Currency amount)
{
    RequireMoney(trader, amount);
    // The ledger is not touched: freezing lowers what is available and leaves the balance alone.
    books_.Execute("INSERT INTO freezes VALUES(?, ?, ?) ON CONFLICT DO UPDATE SET amount$ = amount$ + excluded.amount$",
                   {trader, int(purpose), amount});
}

void Accounts::Unfreeze(const QString& trader, Purpose purpose, Currency amount)
{
    // How much is frozen is not checked, so callers must release no more than they froze. Without
    // a row nothing changes.
    books_.Execute("UPDATE freezes SET amount$ = amount$ - ? WHERE trader = ? AND purpose = ?",
                   {amount, trader, int(purpose)});
}

Holding Accounts::HoldingOf(const QString& trader, const QString& ware)
{
    const auto row = books_.Find("SELECT * FROM holdings WHERE trader = ? AND wareid = ?", {trader, ware});
    // Books hands out field names in upper case and without the $, hence "COST". A trader without
    // the ware gets a holding of zeros.
    return row ? Holding{row->Integer("NUM"), row->Integer("FROZEN"), row->Amount("COST")} : Holding{};
}

void Accounts::AddGoods(const QString& trader, const QString& ware, std::int64_t quantity, Currency cost)
{
    // `frozen` is not named, so a new row starts with its default of 0 and an existing row keeps
    // its value.
    books_.Execute("INSERT INTO holdings(trader, wareid, num, cost$) VALUES(?, ?, ?, ?) "
                   "ON CONFLICT DO UPDATE SET num = num + excluded.num, cost$ = cost$ + excluded.cost$",
                   {trader, ware, quantity, cost});
}

Currency Accounts::TakeGoods(const QString& trader, const QString& ware, std::int64_t quantity)
{
    const Holding holding = RequireGoods(trader, ware, quantity);
    // The cost leaves in proportion: 4 out of 10 pieces that cost 100.00 take 40.00 along, and 6
    // remain at 60.00. Taking all of them takes the whole cost, so no remainder stays behind.
    const Currency cost = Share(holding.cost, quantity, holding.quantity);
    AddGoods(trader, ware, -quantity, -cost);
    return cost;
}

void Accounts::FreezeGoods(const QString& trader, const QString& ware, std::int64_t quantity)
{
    RequireGoods(trader, ware, quantity);
    // Subtracting a negative quantity raises `frozen`.
    UnfreezeGoods(trader, ware, -quantity);
}

void Accounts::UnfreezeGoods(const QString& trader, const QString& ware, std::int64_t quantity)
{
    books_.Execute("UPDATE holdings SET frozen = frozen - ? WHERE trader = ? AND wareid = ?", {quantity, trader, ware});
}

void Accounts::RequireMoney(const QString& trader, Currency amount)
{
    const Currency available = Available(trader);
    // Spending exactly what is available is allowed.
    if (amount > available)
        throw Refusal(Format("可用资金不足:需要%.2f,可用%.2f", amount, available));
}

Holding Accounts::RequireGoods(const QString& trader, const QString& ware, std::int64_t quantity)
{
    const Holding holding = HoldingOf(trader, ware);
    // Of 10 pieces with 3 frozen, 7 pass and 8 are refused.
    if (quantity > holding.Free())
        throw Refusal(Format("可用持仓不足:需要%d,可用%d", quantity, holding.Free()));
    return holding;
}

Currency Share(Currency amount, std::int64_t part, std::int64_t whole)
{
    // Taking nothing from a ware that is not held gets here with a whole of 0, which must not
    // become a divisor.
    if (whole == 0)
        return {};
    // Multiplying first in 128 bits keeps the product from overflowing and leaves a single
    // rounding at the end: a raw amount of 100 with part 1 of 3 gives 33.
    return Currency::FromRaw(static_cast<std::int64_t>(DivideHalfEven<Int128>(Int128(amount.Raw()) * part, whole)));
}

} // namespace exchange
