// Which view fills the market pane, and what the pane and the order screens tell each other.

#include "screens/framework/market/kline_frame.h"

#include "core/messages/module_messages.h"
#include "market/chart/tech_view_control.h"
#include "market/quotes/ranking_board.h"
#include "platform/text.h"
#include "screens/framework/base/web_browser_frame.h"
#include "screens/framework/market/market_rules.h"
#include "screens/framework/market/market_tool_bar.h"
#include "screens/framework/market/ui_market_grid.h"

/// The focus moves before the other views go, or Qt would hand it to an order screen on the way.
void TFrameKLine::ShowView(QWidget* view, Focus focus)
{
    view->show();
    view->raise();
    const bool hadFocus = isAncestorOf(window()->focusWidget());
    setFocusProxy(view == pnlWork ? Grid : view);
    if (focus == Focus::Take || hadFocus)
        setFocus();
    for (QWidget* other : QWidgetList{pnlWork, Chart, FrameWeb, RankBoard}) {
        if (other != view)
            other->hide();
    }
}

void TFrameKLine::SetChartView(bool value, Focus focus)
{
    ChartShown = value;
    tmrSynSort->stop();
    if (value) {
        ShowView(Chart, focus);
        pnlTools->ShowChartTools(Chart->ChartStyle(), Manager.Period());
    } else {
        ShowView(pnlWork, focus);
        pnlTools->ShowListTools();
    }
}

/// Back from the detail page or the ranking board.
void TFrameKLine::RestoreView()
{
    const bool subscriptionReplaced = tmrSynSort->isActive();
    SetChartView(ChartShown);
    if (ChartShown && subscriptionReplaced)
        SubscribeWare();
}

void TFrameKLine::ChartViewChanged()
{
    pnlTools->ShowChartTools(Chart->ChartStyle(), Manager.Period());
    SubscribeWare();
}

std::optional<WareRef> TFrameKLine::ShownWare() const
{
    if (!ChartShown)
        return Grid->FocusedWare();
    const TWareClass* ware = Manager.CurrentWare();
    return ware ? std::optional(WareRef{ware->BlockID(), ware->WareID()}) : std::nullopt;
}

void TFrameKLine::ShowChart(const WareRef& ware, TChartStyle style, Focus focus)
{
    if (!Manager.WareList().FindWare(ware.blockId + ware.wareId))
        return;
    Manager.ShowWare(ware.blockId, ware.wareId, style);
    SetChartView(true, focus);
    SubscribeWare();
}

TChartStyle TFrameKLine::KeptStyle() const
{
    return Manager.ChartStyle() == csNone ? csMinLine : Manager.ChartStyle();
}

void TFrameKLine::ShowWareById(const QString& wareId)
{
    if (SameText(wareId, CurrentWare))
        return;
    CurrentWare = wareId;
    ShowChart({Manager.WareList().FindBlockID(wareId), wareId}, KeptStyle());
}

/// The trader is typing an order, so the focus stays there.
void TFrameKLine::LinkWare(const QString& wareId)
{
    if (wareId == CurrentWare && ChartShown)
        return;
    CurrentWare = wareId;
    ShowChart({Manager.WareList().FindBlockID(wareId), wareId}, ChartShown ? KeptStyle() : csMinLine, Focus::Leave);
}

void TFrameKLine::OpenFocusedWare()
{
    if (const std::optional<WareRef> ware = RequireFocusedRow()) {
        CurrentWare = ware->wareId;
        ShowChart(*ware, KeptStyle());
    }
}

/// Shows a ware that the trader has picked, and offers it for an order.
void TFrameKLine::ChooseWare(const std::optional<WareRef>& ware)
{
    if (!ware)
        return;
    ShowChart(*ware, KeptStyle());
    CurrentWare = ware->wareId;
    TellOrderEntry(ware);
}

void TFrameKLine::ShowNextWare()
{
    if (const TWareClass* ware = Manager.CurrentWare())
        ChooseWare(Manager.CurrentList().GetNextWare(ware->WareKey()));
}

void TFrameKLine::ShowPreviousWare()
{
    if (const TWareClass* ware = Manager.CurrentWare())
        ChooseWare(Manager.CurrentList().GetPrevWare(ware->WareKey()));
}

void TFrameKLine::TellOrderEntry(const std::optional<WareRef>& ware)
{
    const TWareClass* record = ware ? Manager.WareList().FindWare(ware->blockId + ware->wareId) : nullptr;
    if (record && !record->IsExponent())
        SendNotification(OrderEntryWindow, NOTIFY_SELECT_WARE, ware->wareId);
}

void TFrameKLine::SendQuote(const TWareClass& ware)
{
    if (ware.IsExponent() || (!OrderEntryWindow && !OrderEntryExWindow))
        return;
    const QString text = PushedQuoteText(ware);
    SendNotification(OrderEntryWindow, NOTIFY_PUSHED_QUOTE, text);
    SendNotification(OrderEntryExWindow, NOTIFY_PUSHED_QUOTE, text);
}
