/*
 * Fits the general order screen to trading with borrowed money and goods. The tree node selects a
 * FinancingKind, and that record settles the side, the caption, the opposite node, the ticket and
 * the field shown as available. The entry panel offers only flagged wares, and cash repayment
 * reuses the whole screen with other captions.
 */
#include "screens/trading/financing/financing_order_frame.h"

#include "core/params/words.h"
#include "platform/text.h"
#include "screens/trading/financing/financing_orders.h"
#include "screens/trading/financing/financing_queries.h"

namespace {

/// A node of no kind names no command, so its request fails.
constexpr FinancingKind NO_KIND{0, 0, Side::Buy, "", "", "", "BMAXNUM"};

// Spares callers a null test. Both the table and NO_KIND have static storage, so the reference
// stays valid.
const FinancingKind& KindOf(int node)
{
    const FinancingKind* kind = FindFinancingKind(node);
    return kind ? *kind : NO_KIND;
}

OrderScreenParts FinancingParts()
{
    return {.market = DesignFrame<TVQFrameMarketEx>("FrameMarketEx", WareQueryKind::Financing),
            .command = DesignFrame<TRZFrameCommand>("FrameCommand"),
            .query = DesignFrame<TRZFrameQuery>("FrameQuery"),
            .moneyProtocol = "PL_RZ_QueryMoney",
            .moneyFigures = {{"lbgKYMoney", "可用资金", "ENABLEMONEY"},
                             {"lbgKQMoney", "可取资金", "ENABLEOUTMONEY"},
                             {"lbgFZMoney", "负债总额", "INDEBTED"},
                             {"lbgTax", "安 全 率", "SAFERATE"}}};
}

} // namespace

TRZFrameCommand::TRZFrameCommand()
    : TVQFrameCommand(WareQueryKind::Financing)
{
}

std::vector<const TWareInfoRcd*> TRZFrameCommand::OfferedWares() const
{
    std::vector<const TWareInfoRcd*> wares;
    for (const TWareInfoRcd& ware : GetFinancingWareList()) {
        // One flag is enough, and the node is not looked at: a ware with only RZFLAG set is
        // offered under every kind. The pointers refer to elements of the list, so they hold only
        // while those stay in place.
        if (SameText(ware.Row.Text("RZFLAG"), u"Y") || SameText(ware.Row.Text("RHFLAG"), u"Y"))
            wares.push_back(&ware);
    }
    return wares;
}

TRZFrameDownOrder::TRZFrameDownOrder()
    : TVQFrameDownOrder(FinancingParts())
{
}

void TRZFrameDownOrder::InitFrame()
{
    TVQFrameDownOrder::InitFrame();
    // Qt calls slots in the order of connection, so whatever the base connects in its InitFrame
    // runs before ShowAvailable.
    connect(FrameCommand, &TVQFrameCommand::OnWareLoaded, this, &TRZFrameDownOrder::ShowAvailable);
    connect(FrameCommand, &TVQFrameCommand::OnPriceChanged, this, &TRZFrameDownOrder::ShowAvailable);
    // The exchange's own figure, from the answer that a change of money or holdings asks for again.
    connect(FrameCommand, &TVQFrameCommand::OnFiguresFollowed, this, &TRZFrameDownOrder::ShowAvailable);
}

void TRZFrameDownOrder::ApplyNode(int node)
{
    // An unknown node leaves the panel as it is, whereas KindOf would supply NO_KIND.
    if (const FinancingKind* kind = FindFinancingKind(node)) {
        FrameCommand->SetSide(kind->side);
        FrameCommand->lblHint->setText(ReplaceWords(kind->caption));
        // This and the next call run for the trading kinds too, with false, so that moving away
        // from cash repayment resets both.
        FrameCommand->SetMarketOrder(kind->IsCash());
        FrameCommand->SetTakesAmount(kind->IsCash());
    }
}

int TRZFrameDownOrder::OppositeNode(int node) const
{
    return KindOf(node).opposite;
}

OrderTicket TRZFrameDownOrder::MakeTicket(const Order& order) const
{
    // The caption is read from the label, so questions and messages name the kind just as the
    // trader sees it.
    return FinancingTicket(KindOf(FrameParam()), order, Trim(FrameCommand->lblHint->text()));
}

int TRZFrameDownOrder::ClosingNode(const GridRow& holding) const
{
    return ClosingKind(holding.Text("BUYORSAL")).node;
}

const char* TRZFrameDownOrder::AvailableField() const
{
    return KindOf(FrameParam()).availableField;
}

void TRZFrameDownOrder::ShowAvailable()
{
    const FieldList& answer = FrameCommand->Figures().answer;
    // Leaves the panel's own figure when the kind names no field, as for selling borrowed goods,
    // or when no answer has come yet.
    if (const char* field = AvailableField(); field && !answer.IsEmpty())
        FrameCommand->lbgOldNum->SetValue(answer.Text(field));
}

void TRZFrameReturnMoney::ApplyNode(int node)
{
    // Only the captions differ here. The available row shows INDEBTED through the overridden
    // AvailableField, not the BMAXNUM in the kind's record.
    TRZFrameDownOrder::ApplyNode(node);
    FrameCommand->lbgOldNum->SetCaption(ReplaceWords("负债金额"));
    FrameCommand->lbgNum->SetCaption(ReplaceWords("还款金额"));
    FrameCommand->btnCommit->SetCaption(ReplaceWords("还款"));
}
