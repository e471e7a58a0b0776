// What the market pane's buttons, menu items and keys do.

#include "screens/framework/market/kline_frame.h"

#include "core/host/host_link.h"
#include "core/messages/module_messages.h"
#include "core/params/texts.h"
#include "core/settings/self_params.h"
#include "market/chart/tech_view_control.h"
#include "market/quotes/ranking_board.h"
#include "platform/environment.h"
#include "platform/file_dialogs.h"
#include "platform/text.h"
#include "screens/framework/base/web_browser_frame.h"
#include "screens/framework/market/market_menu.h"
#include "screens/framework/market/market_rules.h"
#include "screens/framework/market/market_set_form.h"
#include "screens/framework/market/market_tool_bar.h"
#include "screens/framework/market/period_dialogs.h"
#include "screens/framework/market/ui_market_grid.h"

namespace {

// Carries out what the buttons, menu items and keys ask for. A command that needs a ware gets it
// first, through RequireShownWare or RequireFocusedRow, and ends if there is none. To show a chart
// it then hands the ware and period to Manager.ShowWareEx, switches to the chart view and, where
// the push data has to change, subscribes. That order matters, because SubscribeWare reads the
// ware and period back from the manager and the style from the chart.
constexpr char NO_WARE_SELECTED[] = "m2098";
constexpr char LAYOUT_SAVED[] = "m2104";

// ChartPeriod::None stands for the time line; any real period is drawn as K lines.
TChartStyle StyleOf(ChartPeriod period)
{
    return period == ChartPeriod::None ? csMinLine : csKLine;
}

} // namespace

std::optional<WareRef> TFrameKLine::RequireShownWare()
{
    std::optional<WareRef> ware = ShownWare();
    if (!ware)
        ShowError(MessageText(NO_WARE_SELECTED));
    return ware;
}

// The focused row is the condition, not the result: the ware returned is ShownWare()'s, so callers
// still have to test it.
std::optional<WareRef> TFrameKLine::RequireFocusedRow()
{
    if (Grid->FocusedWare())
        return ShownWare();
    ShowError(MessageText(NO_WARE_SELECTED));
    return std::nullopt;
}

void TFrameKLine::ShowPeriod(const WareRef& ware, ChartPeriod period, int count)
{
    Manager.ShowWareEx(ware.blockId, ware.wareId, count, period, StyleOf(period));
    SetChartView(true);
    SubscribeWare();
}

void TFrameKLine::PeriodClick(ChartPeriod period)
{
    const std::optional<WareRef> ware = RequireShownWare();
    if (!ware)
        return setFocus();
    // Fixed periods use a count of 1. AnyDays and AnyMinutes ask for theirs, and a dialog that
    // returns no number leaves the chart as it is and gives the focus back to the frame.
    std::optional<int> count = 1;
    if (period == ChartPeriod::AnyDays)
        count = ShowDayDialog(this);
    else if (period == ChartPeriod::AnyMinutes)
        count = ShowMinuteDialog(this);

    if (count)
        ShowPeriod(*ware, period, *count);
    else
        setFocus();
}

void TFrameKLine::btnMClick()
{
    SetChartView(false);
    ReloadBlockTab();
}

void TFrameKLine::btnLastKClick()
{
    if (const std::optional<WareRef> ware = RequireFocusedRow())
        ShowPeriod(*ware, Manager.LastKLinePeriod());
}

void TFrameKLine::btnContDtlClick()
{
    const std::optional<WareRef> ware = RequireShownWare();
    if (!ware)
        return;
    // The view behind the ticks is set first. Entering them is then a change of view, which subscribes.
    Manager.ShowWareEx(ware->blockId, ware->wareId, 1, Manager.Period(), KeptStyle());
    SetChartView(true);
    Chart->ShowContDtl();
}

void TFrameKLine::btnSetClick()
{
    // The layout is read again only after OK, but the focus comes back to the frame either way.
    if (CreateForm<TfrmMarketSet>()->ShowModal() == mrOk)
        LoadLayout();
    setFocus();
}

void TFrameKLine::ShowWareDetail()
{
    const std::optional<WareRef> ware = RequireFocusedRow();
    const TConfig& config = GetSelfParams().Config;
    // A missing row has already been reported by RequireFocusedRow, while a blank address setting
    // ends the command silently.
    if (!ware || IsBlank(config.WareInfoUrl))
        return;
    const QString address = WareDetailAddress(Trim(config.WareInfoUrl), *ware);
    if (config.F10PopWindow) {
        OpenWebAddress(IsWebAddress(address) ? address : "http://" + address);
    } else if (FrameWeb->Navigate(address)) {
        ShowView(FrameWeb, Focus::Take);
    }
    pnlTools->ClearMark();
}

void TFrameKLine::ShowRanking()
{
    ShowView(RankBoard, Focus::Take);
    pnlTools->ShowKLineTools(false);
    // The timer has to run before SubscribeList, which takes an active tmrSynSort as the sign to
    // subscribe the ranking board's blocks instead of the chart's ware or the quote list.
    tmrSynSort->start();
    SubscribeList();
    RankBoard->UpdateSort();
}

void TFrameKLine::SaveChartPicture()
{
    const auto file = AskSaveFile(this, "图形文件(*.jpg;*.bmp)|*.JPG;*.BMP|JPEG文件|*.JPG|位图文件|*.BMP");
    if (QString reason; file && !Chart->SavePicture(file->path, &reason))
        ShowError(reason);
}

void TFrameKLine::SaveGridLayout()
{
    if (Grid->SaveLayout(MarketLayoutFile()))
        ShowInfo(MessageText(LAYOUT_SAVED));
}

void TFrameKLine::SetFullScreen(bool on)
{
    fullScreen_ = on;
    // The flag is inverted: entering full screen sends false, leaving it sends true.
    SendModuleCommand(MainFormWindow, NOTIFY_LAYOUT, !on);
    if (on)
        HostApp->EnterFullScreen();
    else
        HostApp->LeaveFullScreen();
}

void TFrameKLine::ChartKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Escape:
        CurrentWare.clear();
        return btnMClick();
    case Qt::Key_F5:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Toggles between the two main views: the time line goes to the last K-line period, and
        // any other style goes to the time line.
        if (const std::optional<WareRef> ware = ShownWare())
            ShowPeriod(*ware, Chart->ChartStyle() == csMinLine ? Manager.LastKLinePeriod() : ChartPeriod::None);
        return;
    case Qt::Key_F8:
        return ShowNextPeriod();
    default:
        // A shortcut may be pressed before a menu was ever opened, and its items do not exist
        // until the menus are built.
        BuildMenusOnce();
        TriggerShortcut(popKLine, QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
    }
}

void TFrameKLine::ShowNextPeriod()
{
    const std::optional<WareRef> ware = ShownWare();
    const TChartStyle style = Chart->ChartStyle();
    if (!ware || (style != csMinLine && style != csKLine))
        return;
    // Taken before ShowWareEx, which replaces the manager's period.
    const PushKind pushedBefore = PushKindOf(style, Manager.Period());
    const ChartPeriod next = NextPeriod(Manager.Period());
    Manager.ShowWareEx(ware->blockId, ware->wareId, 1, next, StyleOf(next));
    SetChartView(true);
    // Two periods that are fed by the same kind of push share the running subscription, so
    // stepping between them sends no request.
    if (PushKindOf(StyleOf(next), next) != pushedBefore)
        SubscribeWare();
}
