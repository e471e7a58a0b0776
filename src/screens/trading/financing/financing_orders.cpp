/*
 * Holds a record for each kind of financing order and turns a kind and an entered order into the
 * ticket to send. The node is the key to the table, and ClosingKind picks a record by the side of
 * a holding instead.
 */
#include "screens/trading/financing/financing_orders.h"

#include "core/params/texts.h"
#include "platform/text.h"

namespace {

// Opposites point at each other: nodes 1 and 2 form one pair, 3 and 4 the other. Cash repayment
// has none.
constexpr FinancingKind KINDS[] = {
    {NODE_BUY_ON_LOAN, NODE_SELL_BORROWED, Side::Buy, "借款买入", "PL_RZ_Order", "A", "BMAXNUM"},
    {NODE_SELL_BORROWED, NODE_BUY_ON_LOAN, Side::Sell, "借货卖出", "PL_RZ_Order", "A", nullptr},
    {NODE_BUY_TO_RETURN, NODE_SELL_TO_REPAY, Side::Buy, "买入还货", "PL_RZ_Order", "B", "BFLATNUM"},
    {NODE_SELL_TO_REPAY, NODE_BUY_TO_RETURN, Side::Sell, "卖出还款", "PL_RZ_Order", "B", "SFLATNUM"},
    {NODE_REPAY_CASH, 0, Side::Buy, "现金还款", "PL_RZ_RTNMoney", "A", "BMAXNUM"},
};

} // namespace

const FinancingKind* FindFinancingKind(int node)
{
    const auto* kind = std::find_if(std::begin(KINDS), std::end(KINDS),
                                    [node](const FinancingKind& candidate) { return candidate.node == node; });
    return kind == std::end(KINDS) ? nullptr : kind;
}

const FinancingKind& ClosingKind(const QString& holdingSide)
{
    // A bought holding is closed by selling; any other side, a blank one included, by buying. The
    // dereference relies on both nodes being in KINDS.
    return *FindFinancingKind(SameText(holdingSide, SideCode(Side::Buy)) ? NODE_SELL_TO_REPAY : NODE_BUY_TO_RETURN);
}

OrderTicket FinancingTicket(const FinancingKind& kind, const Order& order, const QString& caption)
{
    // The lambdas capture copies, so the ticket can be used after the order and the caption are
    // gone.
    OrderTicket ticket{
        .protocol = kind.protocol,
        .body = {{"WAREID", order.wareId},
                 {"BUYORSAL", SideCode(order.side)},
                 {"PRICE", order.price},
                 {"NUM", order.quantity},
                 {"OPENFLAT", kind.openFlat}},
        .question =
            [order, caption] {
                return MessageText("m2010", order.wareId, order.PriceCaption(), order.quantity, caption);
            },
        .logNote = [order, caption] { return OrderLogNote(order, caption); },
        .successText = [caption](const FieldList&) { return ValueText("v2037", caption); },
        .failureText = [caption](const QString& reason) { return ValueText("v2038", caption, reason); },
    };
    // A repayment enters money as its quantity: 500 goes out as MONEY 500, with NUM still 500. The
    // question and the log note are replaced, while the success and failure texts stay shared.
    if (kind.IsCash()) {
        ticket.body.Add("MONEY", order.quantity);
        ticket.question = [] { return ValueText("v2044"); };
        ticket.logNote = [quantity = order.quantity] { return ValueText("v2045", quantity); };
    }
    return ticket;
}
