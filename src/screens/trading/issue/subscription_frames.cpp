/*
 * Builds two frames of two list pages each. The page index follows the order of the titles given
 * to the constructor: page 0 lists the rows that can be acted on, and page 1 gets no row action.
 */
#include "screens/trading/issue/subscription_frames.h"

#include "screens/trading/issue/subscribe_dialog.h"
#include "screens/trading/issue/subscription_confirmation.h"

TVQFrameSubscribe::TVQFrameSubscribe()
    : QueryPagesFrame({"认购", "认购查询"})
{
}

void TVQFrameSubscribe::CreateLists()
{
    auto* wares = CreateList<TTZPFrameShareQueryBase>(Page->widget(0), "RGApply");
    wares->SetRowAction([wares](const GridRow& row) {
        // Tested at the moment of the click, not when the list is made.
        if (!wares->Suspended())
            CreateForm<TfrmVQSubscribeDialog>(row)->ShowModal();
    });
    CreateList<TTZPFrameShareQueryBase>(Page->widget(1), "RGQuery");
}

TVQFrameRGCommit::TVQFrameRGCommit()
    : QueryPagesFrame({"未确认", "已确认"})
{
}

void TVQFrameRGCommit::CreateLists()
{
    auto* open = CreateList<TTZPFrameShareQueryBase>(Page->widget(0), "DBQueryNoRG");
    // Needs no test for suspension here, as ConfirmSubscription makes it.
    open->SetRowAction(
        [open](const GridRow& row) { ConfirmSubscription(*open, row, ConfirmingScreen::Subscriptions); });
    CreateList<TTZPFrameShareQueryBase>(Page->widget(1), "DBQueryOkRG");
}
