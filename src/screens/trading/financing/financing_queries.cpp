/*
 * Assembles the financing query pages from the general ones. The query panel and the separate open
 * orders screen share one cancel route, so a change to it reaches both.
 */
#include "screens/trading/financing/financing_queries.h"

#include "screens/trading/financing/financing_money_frame.h"
#include "screens/trading/financing/repayment_dialog.h"

namespace {

constexpr CancelRoute FINANCING_CANCELS{"RZQueryNoCont", "PL_RZ_Repeal", "PL_RZ_RepealEx", "FDATE"};

QueryPages FinancingPages()
{
    return {.holdings = ListPage<TTZPFrameThisQueryBase>("FQueryHoldCount", "RZQueryHoldCount"),
            .second = ListPage<TRZFrameHoldMore>("FQueryHold"),
            .secondCaption = "持仓明细(&E)",
            .funds = FundsPage<TRZFrameMoney>("FrameMoneyEx"),
            .cancels = FINANCING_CANCELS,
            .offersGroupCancels = false};
}

} // namespace

TRZFrameHoldMore::TRZFrameHoldMore()
{
    Q7ContainerTool->show();
}

void TRZFrameHoldMore::InitFrame()
{
    TTZPFrameThisQueryBase::InitFrame();
    SetRowAction([this](const GridRow& holding) {
        // Asked at the moment a row is acted on, not when the action is set, so a later change of
        // state still counts.
        if (!Suspended())
            CreateForm<TfrnRZTransferDialog>(holding)->ShowModal();
    });
    SetFunctionCode("RZQueryHold");
}

TRZFrameQueryOrder::TRZFrameQueryOrder()
    : TVQFrameQueryOrder(FINANCING_CANCELS)
{
}

TRZFrameQuery::TRZFrameQuery()
    : TVQFrameQuery(FinancingPages())
{
}
