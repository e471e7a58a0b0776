#include "screens/framework/market/kline_frame.h"

#include "controls/buttons/button.h"
#include "controls/edits/field_layout.h"
#include "controls/input/control_events.h"
#include "controls/input/handlers.h"
#include "controls/lists/skin_scroll_bar.h"
#include "controls/panels/flat_tab_set.h"
#include "core/host/host_link.h"
#include "core/host/module_files.h"
#include "core/messages/module_messages.h"
#include "core/params/texts.h"
#include "core/requests/market_data.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"
#include "market/chart/tech_view_control.h"
#include "market/formula/formula_library.h"
#include "market/quotes/ranking_board.h"
#include "platform/error.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/skin_handler.h"
#include "screens/framework/base/tags.h"
#include "screens/framework/base/web_browser_frame.h"
#include "screens/framework/market/cqcx_info_form.h"
#include "screens/framework/market/market_layout.h"
#include "screens/framework/market/market_menu.h"
#include "screens/framework/market/market_status_bar.h"
#include "screens/framework/market/market_tool_bar.h"
#include "screens/framework/market/ui_market_grid.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

constexpr int REFRESH_MS = 1000;

QTimer* MakeRefreshTimer(const QString& name, QObject* owner)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setInterval(REFRESH_MS);
    return timer;
}

} // namespace

TFrameKLine::TFrameKLine()
    : pnlTools(new MarketToolBar)
    // Were a menu the first child, setting the focus proxy would cut the views out of the window's tab order.
    , pnlWork(MakeControl<FlatPanel>("pnlWork", {}, this))
    , Grid(MakeControl<TUIMarketGrid>("Grid"))
    , Chart(MakeControl<TTechViewControl>("Chart"))
    , FrameWeb(DesignFrame<TFrameWebBrowserBase>("FrameWeb"))
    , RankBoard(MakeControl<TSynthesizeSortControl>("RankBoard"))
    , pnlStatu(new MarketStatusBar(Grid->MidBar()))
    , TabSetBK(pnlStatu->TabSetBK)
    , popKLine(MakeControl<QMenu>("popKLine", {}, this))
    , popGrid(MakeControl<QMenu>("popGrid", {}, this))
    , popFormula(MakeControl<QMenu>("popFormula", {}, this))
    , TimerSum(MakeRefreshTimer("TimerSum", this))
    , tmrSynSort(MakeRefreshTimer("tmrSynSort", this))
{
    SetTag(pnlWork, TAG_NO_THEME);
    pnlWork->SetColor(clBlack);
    auto* work = new QHBoxLayout(pnlWork);
    work->setContentsMargins({});
    work->setSpacing(0);
    work->addWidget(Grid, 1);

    // The views share one cell, so that none is resized while it takes another's place.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(pnlTools, 0, 0);
    for (QWidget* view : QWidgetList{pnlWork, Chart, FrameWeb, RankBoard}) {
        layout->addWidget(view, 1, 0);
        view->setHidden(view != pnlWork);
    }
    layout->addWidget(pnlStatu, 2, 0);
    layout->setRowStretch(1, 1);
    setFocusProxy(Grid);
}

TFrameKLine::~TFrameKLine() = default;

void TFrameKLine::RefreshFrame()
{
    TFrameBase::RefreshFrame();
    TimerSum->start();
    if (TabSetBK->GetTabIndex() < 0)
        TabSetBK->SetTabIndex(0);
}

void TFrameKLine::ShowOrderPaneState(bool shown)
{
    pnlStatu->ShowOrderPaneState(shown);
    pnlTools->btnOrder->setVisible(!shown);
    Grid->viewport()->update();
}

void TFrameKLine::ShowOrderSwitch(bool shown)
{
    pnlStatu->pnlOrder->setVisible(shown);
    ShowOrderPaneState(true);
}

void TFrameKLine::ShowLoginButton(bool shown)
{
    pnlTools->ShowLogin(shown);
}

void TFrameKLine::InitFrame()
{
    TFrameBase::InitFrame();
    ApplyTheme();
    MarketWindow = FrameWindow();
    const bool quotesOnly = GetHostState().layout == HostLayout::NoOrderPane;
    pnlStatu->pnlOrder->setVisible(!quotesOnly);
    ShowLoginButton(quotesOnly);
    pnlTools->ShowListTools();

    // The formulas are read here all the same, so that a damaged file is reported as the pane is set up.
    GetTechFormula();
    // None of the menus is shown at the start, and they are many items.
    for (QMenu* menu : {popKLine, popGrid, popFormula})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { RunHandler([&] { BuildMenusOnce(menu); }); });
    ConnectChart();
    ConnectGrid();
    ConnectRankBoard();
    ConnectBars();
    connect(&Manager, &TMarketManageClass::OnBlockInfoChange, this, &TFrameKLine::RebuildBlockTabs);
    connect(&Manager, &TMarketManageClass::OnBlockListChange, this, &TFrameKLine::SubscribeList);
    connect(&Manager, &TMarketManageClass::OnRequestData, this, &TFrameKLine::RequestHistory);
    LoadLayout();
    FrameWeb->ShowFrame();
    FrameWeb->hide();

    MarketData = std::make_unique<TApplyMarketData>();
    MarketData->SetOwnerWindow(FrameWindow());
    CustomWares = GetSelfParams().Config.ReadSectionValues(CUSTOM_SECTION);
    LoadBaseData();
    SetUpDone = true;
    ReloadBlockTab();
}

void TFrameKLine::ApplyTheme()
{
    ApplySkin(this);
    pnlTools->ApplyTheme();
    pnlStatu->ApplyTheme();

    // The module loads the strips when it starts; a pane made without it loads them here.
    if (!GetScrollBarRes().loaded)
        GetScrollBarRes().LoadFromPath(GetModulePath() + "Resource");
    AttachSkinScrollBar(Grid);
    if (GetScrollBarRes().loaded) {
        Grid->MidBar()->setStyle(new TSkinScrollBarH(this));
        Grid->MidBar()->setAttribute(Qt::WA_Hover);
    }
}

void TFrameKLine::ConnectChart()
{
    Manager.SetTechView(Chart);
    SetPopupMenu(Chart, popKLine);
    connect(Chart, &TTechViewControl::OnKeyDown, this,
            [this](int key, Qt::KeyboardModifiers modifiers) { RunHandler([&] { ChartKeyDown(key, modifiers); }); });
    connect(Chart, &TTechViewControl::ONMouseWheelUp, this, &TFrameKLine::ShowPreviousWare);
    connect(Chart, &TTechViewControl::ONMouseWheelDown, this, &TFrameKLine::ShowNextWare);
    connect(Chart, &TTechViewControl::OnViewChange, this, &TFrameKLine::ChartViewChanged);
    connect(Chart, &TTechViewControl::OnShowCqcxInfo, this, [this] { ShowCqcxInfo(Chart->Ware()); });
    connect(Chart, &TTechViewControl::OnDblClick, this, [this] {
        if (Chart->WeiStyle() == psBtn && Chart->ButtonKind() == ChartButtonKind::WareTitle)
            TellOrderEntry(ShownWare());
    });
}

void TFrameKLine::ConnectGrid()
{
    Grid->SetManager(&Manager);
    SetPopupMenu(Grid, popGrid);
    connect(Grid, &TUIMarketGrid::OnOpen, this, &TFrameKLine::OpenFocusedWare);
    connect(Grid, &TUIMarketGrid::OnKeyDown, this, [this](QKeyCombination key) {
        RunHandler([this] { BuildMenusOnce(); });
        TriggerShortcut(popGrid, key);
    });
    connect(Grid, &TUIMarketGrid::OnWareChange, this, [this](const TWareClass* ware) { SendQuote(*ware); });
    connect(Grid, &TUIMarketGrid::OnFocusChanged, this, [this] { TellOrderEntry(ShownWare()); });
}

void TFrameKLine::ConnectRankBoard()
{
    RankBoard->SetSynthesizeSort(&Manager.WareList().SynthesizeSort());
    connect(RankBoard, &TSynthesizeSortControl::OnClick, RankBoard, qOverload<>(&QWidget::setFocus));
    connect(RankBoard, &TSynthesizeSortControl::OnDblClick, this, [this] {
        if (!RankBoard->WareID().isEmpty())
            RunHandler([this] { ShowChart({RankBoard->BlockID(), RankBoard->WareID()}, csMinLine); });
    });
    connect(RankBoard, &TSynthesizeSortControl::OnKeyDown, this, [this](const QKeyEvent* event) {
        if (event->key() == Qt::Key_Escape)
            RunHandler([this] { RestoreView(); });
    });
    connect(tmrSynSort, &QTimer::timeout, this, [this] {
        if (!RankBoard->isHidden())
            RankBoard->UpdateSort();
    });
}

void TFrameKLine::ConnectBars()
{
    const auto onClick = [this](TQ7BitBtn* button, auto handler) {
        connect(button, &TQ7BitBtn::OnClick, this, handler);
    };
    connect(pnlTools, &MarketToolBar::OnPeriodClick, this, &TFrameKLine::PeriodClick);
    onClick(pnlTools->btnM, &TFrameKLine::btnMClick);
    onClick(pnlTools->btnLastK, &TFrameKLine::btnLastKClick);
    onClick(pnlTools->btnContDtl, &TFrameKLine::btnContDtlClick);
    onClick(pnlTools->btnF10, &TFrameKLine::ShowWareDetail);
    onClick(pnlTools->btnSet, &TFrameKLine::btnSetClick);
    onClick(pnlTools->btnZoomOut, [this] { Chart->ZoomIn(); });
    onClick(pnlTools->btnZoomIn, [this] { Chart->ZoomOut(); });
    onClick(pnlTools->btnOrder, [] { SendModuleCommand(MainFormWindow, NOTIFY_LAYOUT, true); });
    onClick(pnlTools->btnLogin, [] { HostApp->StartLogin(); });
    onClick(pnlTools->btnFormula, [this, button = pnlTools->btnFormula] {
        popFormula->popup(button->mapToGlobal(QPoint(0, button->height())));
    });

    TabSetBK->onChange = [this](int index) {
        SelectBlockTab(index);
        return true;
    };
    connect(EventsOf(TabSetBK), &ControlEvents::OnMouseDown, this, [this] {
        if (!pnlWork->isHidden())
            Grid->setFocus();
    });
    connect(EventsOf(pnlStatu->lblOrder), &ControlEvents::OnMouseClick, this,
            [this] { SendModuleCommand(MainFormWindow, NOTIFY_LAYOUT, !pnlStatu->OffersToHideOrders()); });
    connect(TimerSum, &QTimer::timeout, this, &TFrameKLine::TimerSumTimer);
}

void TFrameKLine::LoadLayout()
{
    Guarded([this] { Grid->LoadLayout(MarketLayoutFile()); }, HostShowError);
}

void TFrameKLine::TimerSumTimer()
{
    const ListTotals& totals = Manager.CurrentList().Totals();
    pnlStatu->lblSum->setText(ValueText("v1013", totals.volume, FormatAmountWithUnit(totals.amount), totals.holding));
}
