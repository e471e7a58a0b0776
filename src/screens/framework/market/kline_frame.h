#pragma once

#include "market/quotes/market_manager.h"
#include "screens/framework/base/frame_base.h"

class FlatPanel;
class MarketMenuBuilder;
class MarketStatusBar;
class MarketToolBar;
class QMenu;
class QTimer;
class TApplyMarketData;
class TFrameWebBrowserBase;
class TFrmKeyBoardSpirit;
class TQ7FlatTabSet;
class TSynthesizeSortControl;
class TTechViewControl;
class TUIMarketGrid;
class TVerticalSheet;

/// The market pane: the quote list, a ware's chart, its detail page or the ranking board, between a tool bar and the
/// block tabs. It owns the market data, keeps the push subscription in step with what is shown, and links the shown
/// ware with the order screens.
class TFrameKLine : public TFrameBase {
    Q_OBJECT

public:
    TFrameKLine();
    ~TFrameKLine() override;

    void RefreshFrame() override;

    // For the main window. None of them needs the frame to be set up.
    /// While the order pane is hidden, the status line and the tool bar offer to bring it back.
    void ShowOrderPaneState(bool shown);
    /// Whether there is an order pane to hide and show.
    void ShowOrderSwitch(bool shown);
    void ShowLoginButton(bool shown);

protected:
    void InitFrame() override;
    void HandleMessage(WindowMessage& message) override;

private:
    enum class Focus { Take, Leave };

    static constexpr char CUSTOM_SECTION[] = "Custom"; ///< Of the settings: the own list.

    // Set-up: kline_frame.cpp
    void ApplyTheme();
    void ConnectChart();
    void ConnectGrid();
    void ConnectRankBoard();
    void ConnectBars();
    void LoadLayout();
    void TimerSumTimer();

    // Messages and requests: kline_frame_routing.cpp
    void Notified(const WindowMessage& message);
    void HostKeyPressed(const WindowMessage& message);
    void OpenKeyboardWizard(QChar first);
    void LoadBaseData();
    void QueryBaseData();
    void RequestHistory(const HistoryRequest& request);
    void SubscribeWare();
    void SubscribeList();
    void SubscribeListedWares();

    // Views and ware links: kline_frame_views.cpp
    void ShowView(QWidget* view, Focus focus);
    void SetChartView(bool value, Focus focus = Focus::Take);
    void RestoreView();
    void ChartViewChanged();
    std::optional<WareRef> ShownWare() const;
    void ShowChart(const WareRef& ware, TChartStyle style, Focus focus = Focus::Take);
    TChartStyle KeptStyle() const;
    void ShowWareById(const QString& wareId);
    void LinkWare(const QString& wareId);
    void OpenFocusedWare();
    void ChooseWare(const std::optional<WareRef>& ware);
    void ShowNextWare();
    void ShowPreviousWare();
    void TellOrderEntry(const std::optional<WareRef>& ware);
    void SendQuote(const TWareClass& ware);

    // Block tabs, categories and the own list: kline_frame_tabs.cpp
    void RebuildBlockTabs();
    void SelectBlockTab(int index);
    void ReloadBlockTab();
    QStringList TabbedBlockIds() const;
    int CustomTabIndex() const;
    void m_AddCustomClick();
    void m_DelCustomClick();
    void RebuildCategorySheet();
    void CreateCategorySheet();
    void CategoryChosen();

    // Commands: kline_frame_commands.cpp
    std::optional<WareRef> RequireShownWare();
    std::optional<WareRef> RequireFocusedRow();
    void ShowPeriod(const WareRef& ware, ChartPeriod period, int count = 1);
    void PeriodClick(ChartPeriod period);
    void btnMClick();
    void btnLastKClick();
    void btnContDtlClick();
    void btnSetClick();
    void ShowWareDetail();
    void ShowRanking();
    void SaveChartPicture();
    void SaveGridLayout();
    void SetFullScreen(bool on);
    void ChartKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void ShowNextPeriod();

    // Menus: kline_frame_menus.cpp
    /// Makes the menus the first time that one is about to show, `shown`, or a shortcut needs them.
    void BuildMenusOnce(QMenu* shown = nullptr);
    void BuildMenus();
    void BuildChartMenu(const MarketMenuBuilder& menu);
    void BuildGridMenu(const MarketMenuBuilder& menu);
    void AddIndicators(const MarketMenuBuilder& menu);
    void AddPeriods(const MarketMenuBuilder& menu);
    void AddPaneCounts(const MarketMenuBuilder& menu);
    void AddChartSwitches(const MarketMenuBuilder& menu);
    void AddFullScreenItems(const MarketMenuBuilder& menu);

    TMarketManageClass Manager;
    std::unique_ptr<TApplyMarketData> MarketData;

    MarketToolBar* const pnlTools;
    FlatPanel* const pnlWork;
    TUIMarketGrid* const Grid;
    TTechViewControl* const Chart;
    TFrameWebBrowserBase* const FrameWeb;
    TSynthesizeSortControl* const RankBoard;
    MarketStatusBar* const pnlStatu;
    TQ7FlatTabSet* const TabSetBK;
    QMenu* const popKLine;
    QMenu* const popGrid;
    QMenu* const popFormula;
    QTimer* const TimerSum;
    QTimer* const tmrSynSort; ///< Runs while the ranking board's subscription is the one in force.
    TVerticalSheet* CategorySheet = nullptr;
    TFrmKeyBoardSpirit* wizard_ = nullptr;

    QStringList CustomWares; ///< The keys of the trader's own list.
    QString CurrentWare;     ///< The id of the ware last shown or linked.
    bool ChartShown = false; ///< Also while the detail page or the ranking board covers it.
    bool SetUpDone = false;
    bool fullScreen_ = false;
    bool menusBuilt_ = false;
};
