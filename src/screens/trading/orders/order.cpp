#include "screens/trading/orders/order.h"

#include "core/params/words.h"

QString SideCode(Side side)
{
    return side == Side::Buy ? "B" : "S";
}

Side SideOfCode(const QString& code)
{
    return code == SideCode(Side::Buy) ? Side::Buy : Side::Sell;
}

QString SideWord(Side side)
{
    return ReplaceWords(side == Side::Buy ? "买入" : "卖出");
}

Currency Order::Price() const
{
    return Currency::Parse(price).value_or(0);
}

Currency Order::Quantity() const
{
    return Currency::Parse(quantity).value_or(0);
}

QString Order::PriceCaption() const
{
    return atMarket ? "市价" : price;
}
