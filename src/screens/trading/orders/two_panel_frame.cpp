/*
 * Extends the order screen with a second entry panel, for selling, while both panels share one
 * quote display. Entering a panel, or choosing it with F1 or F2, makes the display follow that
 * panel's ware. Clicks on a quoted price or volume go to the panel that shows focus.
 */
#include "screens/trading/orders/two_panel_frame.h"

#include "core/messages/module_messages.h"
#include "core/params/words.h"
#include "hostapi/host_codes.h"

TVQFrameDownOrderEx::TVQFrameDownOrderEx()
    : FrameCommand2(DesignFrame<TVQFrameCommand>("FrameCommand2"))
{
    AddEntryPanel("pnlDown2", FrameCommand2);
    // Here the hints lead nowhere, so they do not light up.
    for (QLabel* hint : {FrameCommand->lblHint, FrameCommand2->lblHint})
        EventsOf(hint)->disconnect(hint);
}

void TVQFrameDownOrderEx::InitFrame()
{
    TVQFrameDownOrder::InitFrame();
    OrderEntryExWindow = FrameWindow();
    SetUpEntryPanel(FrameCommand2);
    FrameCommand2->SetSide(Side::Sell);
    FrameCommand->lblHint->setText(ReplaceWords("买入商品(F1)"));
    FrameCommand2->lblHint->setText(ReplaceWords("卖出商品(F2)"));
    // The panels can hold different wares, so the shared display has to change as the trader moves
    // between them.
    for (const TVQFrameCommand* panel : {FrameCommand, FrameCommand2})
        connect(panel, &TVQFrameCommand::OnEnter, FrameWindow(), [this, panel] { ShowWareOf(panel); });
}

void TVQFrameDownOrderEx::RefreshFrame()
{
    TVQFrameDownOrder::RefreshFrame();
    setFocus();
}

void TVQFrameDownOrderEx::ApplySettings()
{
    TVQFrameDownOrder::ApplySettings();
    FrameCommand2->ReloadFrame();
}

void TVQFrameDownOrderEx::HandleMessage(WindowMessage& message)
{
    if (message.number == WM_MODULE_NOTIFY && message.p2 == NOTIFY_PUSHED_QUOTE) {
        FrameMarketEx->ApplyQuote(FieldList::Parse(message.text));
    } else if (message.number == WM_MODULE_HOSTKEY && (message.p1 == VK_F1 || message.p1 == VK_F2)) {
        // F1 goes to the first panel and F2 to the selling one, matching the hints set in
        // `InitFrame`.
        TVQFrameCommand* panel = message.p1 == VK_F1 ? FrameCommand : FrameCommand2;
        panel->Input().Focus(OrderField::Ware);
        ShowWareOf(panel);
    }
}

void TVQFrameDownOrderEx::PriceClicked(const QString& text)
{
    // With focus in neither panel, the click fills in no price.
    if (TVQFrameCommand* panel = FocusedPanel())
        panel->TakePrice(text);
}

void TVQFrameDownOrderEx::VolumeClicked(const QString& text)
{
    // The inherited handling runs in either case, even when no panel has focus.
    TVQFrameDownOrder::VolumeClicked(text);
    if (TVQFrameCommand* panel = FocusedPanel())
        panel->TakeQuantity(text);
}

TVQFrameCommand* TVQFrameDownOrderEx::FocusedPanel() const
{
    return FrameCommand2->ShowsFocus() ? FrameCommand2 : FrameCommand->ShowsFocus() ? FrameCommand : nullptr;
}

void TVQFrameDownOrderEx::ShowWareOf(const TVQFrameCommand* panel)
{
    FrameMarketEx->SetWare(panel->GetWareID());
    panel->LinkWare();
}
