/*
 * Holds the arithmetic and checks that give an order its starting price and quantity and decide
 * whether it may go. A ware query's figures feed the price kinds and the largest purchase,
 * RatioQuantity takes a share of a given most, and CheckOrder measures the order against the price
 * limits. The default kinds are handed out as references into the shared settings, so assigning to
 * them changes the settings themselves.
 */
#include "screens/trading/orders/order_rules.h"

#include "core/params/texts.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "platform/text.h"

namespace {

bool IsLevel(int priceKind)
{
    return priceKind >= 1 && priceKind <= QUOTE_LEVELS;
}

} // namespace

Currency WareFigures::NewPrice() const
{
    const Currency price = answer.Curr("NEWPRICE");
    return price != 0 ? price : answer.Curr("YCLOSEPRICE");
}

// With funds of 1000, a price of 9.5 and a fee of 0.5 per unit, a unit costs 10 and 100 units can
// be paid; a lot of 30 cuts that to 90.
std::optional<std::int64_t> MaxBuyQuantity(Currency funds, Currency price, const Commission& fee, std::int64_t lot)
{
    // In eight decimals, where a price times a rate is exact.
    const Int128 cost = fee.type == Commission::Type::PerUnit
                            ? (Int128(price.Raw()) + fee.value.Raw()) * Currency::SCALE
                            : Int128(price.Raw()) * (Int128(fee.value.Raw()) + Currency::SCALE);
    // Keeps zero out of the division and the remainder below. The cost needs its own test, since a
    // negative fee can bring it to 0 or less at a valid price.
    if (price <= 0 || lot <= 0 || cost <= 0)
        return std::nullopt;
    // The funds are scaled once more to match the cost's eight decimals, so the quotient is a
    // plain count with the part of a unit dropped.
    const Int128 units = Int128(funds.Raw()) * Currency::SCALE / cost;
    if (units < 0 || units > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return static_cast<std::int64_t>(units - units % lot);
}

std::optional<std::int64_t> CalcMaxNum(const QString& wareId, const WareFigures& figures, Currency price)
{
    const QString type = GetWareField(wareId, "COMMCALTYPE");
    if (type != "A" && type != "B")
        return std::nullopt;
    const Commission fee{type == "A" ? Commission::Type::PerUnit : Commission::Type::Rate,
                         figures.answer.Curr("COMMMONEY")};
    // An unreadable lot size counts as 1, while one that reads as 0 yields no quantity.
    return MaxBuyQuantity(figures.Money(), price > 0 ? price : figures.NewPrice(), fee,
                          ParseInt64(GetWareField(wareId, "MINBNUM")).value_or(1));
}

std::int64_t RatioQuantity(int kind, std::int64_t most, const QList<TLockNumRcd>& ratios)
{
    // Custom kinds index the trader's list from 7 on: kind 8 reads the second ratio, and 2 over 3
    // of 1000 gives 666. A kind past the end of the list gets a numerator of 0 and so no quantity.
    const TLockNumRcd ratio = kind < NUM_KIND_FIRST_CUSTOM
                                  ? TLockNumRcd{.Denominator = kind}
                                  : ratios.value(kind - NUM_KIND_FIRST_CUSTOM, {.Numerator = 0});
    if (ratio.Denominator <= 0)
        return 0;
    const Int128 share = Int128(most) * ratio.Numerator / ratio.Denominator;
    return static_cast<std::int64_t>(std::clamp<Int128>(share, 0, std::numeric_limits<std::int64_t>::max()));
}

std::optional<Currency> LockedPrice(int kind, Side side, const WareFigures& figures)
{
    // A buy meets the sellers' price and a sale the buyers': kind 2 reads SALPRICE2 for a buy.
    if (IsLevel(kind))
        return figures.answer.Curr(Format(side == Side::Buy ? "SALPRICE%d" : "BUYPRICE%d", kind));
    if (kind == PRICE_KIND_LIMIT)
        return side == Side::Buy ? figures.LimitUp() : figures.LimitDown();
    return std::nullopt;
}

std::optional<Currency> PushedPrice(int kind, Side side, const FieldList& quote, const WareFigures& figures)
{
    // Pushed quotes name their levels differently from query answers. Other kinds fall back on the
    // queried figures.
    if (IsLevel(kind))
        return quote.Curr(Format(side == Side::Buy ? "SP%d" : "BP%d", kind));
    return LockedPrice(kind, side, figures);
}

std::vector<const TWareInfoRcd*> AllowedWares()
{
    std::vector<const TWareInfoRcd*> wares;
    for (const TWareInfoRcd& ware : GetWareList()) {
        if (GetSelfParams().CustomOrderWareTactic.IsAllowed(ware.WareID))
            wares.push_back(&ware);
    }
    return wares;
}

QString MaxNumField(Side side)
{
    return side == Side::Buy ? "BMAXNUM" : "SMAXNUM";
}

int& DefaultPriceKind(Side side)
{
    TConfigEx& settings = GetSelfParams().ConfigEx;
    return side == Side::Buy ? settings.DefBuyPriceKind : settings.DefSalePriceKind;
}

int& DefaultNumKind(Side side)
{
    TConfigEx& settings = GetSelfParams().ConfigEx;
    return side == Side::Buy ? settings.DefBuyNumKind : settings.DefSaleNumKind;
}

std::optional<OrderFault> CheckOrder(const Order& order, const WareFigures& figures)
{
    if (!FindWare(order.wareId))
        return OrderFault{OrderField::Ware, MessageText("m2003")};
    if (!order.atMarket) {
        if (order.Price() <= 0)
            return OrderFault{OrderField::Price, MessageText("m2006")};
        // The limits themselves pass: between 90 and 110, a price of 110 is accepted and 110.01 is
        // not. Without an answer both limits are 0, so a priced order is stopped here.
        if (order.Price() < figures.LimitDown() || order.Price() > figures.LimitUp())
            return OrderFault{OrderField::Price, MessageText("m2047", figures.LimitUp(), figures.LimitDown())};
    }
    if (order.Quantity() <= 0)
        return OrderFault{OrderField::Quantity, MessageText("m2007")};
    return std::nullopt;
}
