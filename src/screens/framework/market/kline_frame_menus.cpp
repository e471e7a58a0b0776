// The market pane's menus.

#include "screens/framework/market/kline_frame.h"

#include "controls/panels/flat_tab_set.h"
#include "market/chart/chart_captions.h"
#include "market/chart/tech_view_control.h"
#include "market/formula/formula_library.h"
#include "platform/format.h"
#include "platform/ini_file.h"
#include "screens/framework/market/market_menu.h"
#include "screens/framework/market/market_tool_bar.h"
#include "screens/framework/market/ui_market_grid.h"

#include <utility>

namespace {

// Fills the chart, grid and indicator menus on first use and ties their items to the frame's
// commands. BuildMenusOnce guards the single build; BuildMenus then passes a builder for each menu
// to the methods that add its items, some of which serve two menus. What depends on the current
// view, such as visible items and the full-screen state, is not fixed at build time but read from
// the chart, the tabs and the frame when a menu is about to show.
constexpr int MOST_PANES = 10;

// The column name goes to the grid and the language key to the caption lookup. They can differ:
// ContNum sorts the volume column but is captioned through "Vol".
constexpr struct {
    const char* column;
    const char* caption;
    const char* languageKey;
} SORT_ITEMS[] = {
    {"WareID", "代码", "WareID"},         {"NewPrice", "最新", "NewPrice"}, {"UpLose", "涨跌", "UpLose"},
    {"UpLoseRate", "幅度", "UpLoseRate"}, {"ContNum", "成交量", "Vol"},     {"ContMoney", "成交金额", "TotalMoney"},
};

} // namespace

void TFrameKLine::BuildMenusOnce(QMenu* shown)
{
    // The flag is set before the build, so a call made again by the signal sent below returns here
    // at once.
    if (std::exchange(menusBuilt_, true))
        return;
    BuildMenus();
    // Their items set themselves as their menu is about to show, and missed that signal, which is being sent.
    if (shown)
        emit shown->aboutToShow();
}

void TFrameKLine::BuildMenus()
{
    // The language file lives just for this call. The actions connected during the build capture
    // the frame and plain values or pointers, not a builder.
    const IniFile language(GetMarketLangFileName());
    BuildChartMenu({popKLine, language});
    BuildGridMenu({popGrid, language});
    AddIndicators({popFormula, language});
}

void TFrameKLine::BuildChartMenu(const MarketMenuBuilder& menu)
{
    // This builder is kept in a variable because the handler at the end hides the whole submenu
    // unless K lines are shown.
    const MarketMenuBuilder indicators = menu.AddMenu({"Indicator", "分析指标", "Indicator"});
    AddIndicators(indicators);
    // F8 belongs to the submenu's own entry here; the step to the next period is made by
    // ChartKeyDown, which handles that key before it looks for menu shortcuts.
    AddPeriods(menu.AddMenu({"Period", "分析周期", "Period", Qt::Key_F8}));
    AddPaneCounts(menu.AddMenu({"Panes", "图形组合"}));
    menu.AddSeparator();
    menu.Add({"Ranking", "报价排名", "Ranking", Qt::Key_F2}, [this] { btnMClick(); });
    menu.Add({"RankList", "综合排名", "RankList", Qt::Key_F4}, [this] { ShowRanking(); });
    // This item and the next share F5. The handler below shows one of them at a time, and
    // ChartKeyDown handles the key itself, so the shared shortcut is not looked up from there.
    QAction* analysis = menu.Add({"Analysis", "技术分析", "Analysis", Qt::Key_F5}, [this] { btnLastKClick(); });
    QAction* timeLine =
        menu.Add({"TimeLine", "分时走势", "TimeLine", Qt::Key_F5}, [this] { PeriodClick(ChartPeriod::None); });
    menu.Add({"VolDetail", "成交明细", "VolDetail", Qt::Key_F1}, [this] { Chart->ShowContDtl(); });
    menu.AddSeparator();
    QAction* zoomIn = menu.Add({"ZoomIn", "放大  ↑", "ZoomIn"}, [this] { Chart->ZoomIn(); });
    QAction* zoomOut = menu.Add({"ZoomOut", "缩小  ↓", "ZoomOut"}, [this] { Chart->ZoomOut(); });
    menu.Add({"Prev", "上一商品 PageUp", "Prev"}, [this] { ShowPreviousWare(); });
    menu.Add({"Next", "下一商品 PageDown", "Next"}, [this] { ShowNextWare(); });
    menu.AddSeparator();
    menu.Add({"WareInfo", "商品详细信息", "WareInfo", Qt::Key_F10}, [this] { ShowWareDetail(); });
    menu.Add({"SavePic", "保存图片...", "SavePic"}, [this] { SaveChartPicture(); });
    menu.AddSeparator();
    AddChartSwitches(menu);
    menu.AddSeparator();
    AddFullScreenItems(menu);
    menu.Add({"UserSet", "用户设置"}, [this] { btnSetClick(); });

    // With K lines the menu offers the indicators, both zoom items and the way to the time line.
    // With any other style it hides the indicators, disables zooming and offers the analysis
    // instead.
    connect(popKLine, &QMenu::aboutToShow, this, [=, this, indicator = indicators.Menu()->menuAction()] {
        const bool kLines = Chart->ChartStyle() == csKLine;
        indicator->setVisible(kLines);
        zoomIn->setEnabled(kLines);
        zoomOut->setEnabled(kLines);
        analysis->setVisible(!kLines);
        timeLine->setVisible(kLines);
    });
}

void TFrameKLine::BuildGridMenu(const MarketMenuBuilder& menu)
{
    const MarketMenuBuilder sorts = menu.AddMenu({"WareSort", "商品排名", "WareSort"}, "Tech");
    // Capturing the item by reference is sound because SORT_ITEMS has static storage and outlives
    // the menu.
    for (const auto& item : SORT_ITEMS)
        sorts.Add({item.column, item.caption, item.languageKey}, [this, &item] { Grid->SortByColumn(item.column); });
    menu.Add({"RankList", "综合排名", "RankList", Qt::Key_F4}, [this] { ShowRanking(); });
    menu.Add({"TimeLine", "分时走势", "TimeLine", Qt::Key_F5}, [this] { PeriodClick(ChartPeriod::None); });
    menu.Add({"Analysis", "技术分析", "Analysis"}, [this] { btnLastKClick(); });
    menu.AddSeparator();
    QAction* add = menu.Add({"m_AddCustom", "加入自选", "AddCustom"}, [this] { m_AddCustomClick(); });
    QAction* remove = menu.Add({"m_DelCustom", "删除自选", "DelCustom"}, [this] { m_DelCustomClick(); });
    // The tab is looked up at each click, since its position changes with the settings and
    // whenever the tabs are rebuilt.
    menu.Add({"CustomBlock", "自选板块", "CustomBlock", Qt::Key_F6},
             [this] { TabSetBK->SetTabIndex(CustomTabIndex()); });
    menu.AddSeparator();
    menu.Add({"WareInfo", "商品详细信息", "WareInfo", Qt::Key_F10}, [this] { ShowWareDetail(); });
    menu.AddSeparator();
    AddFullScreenItems(menu);
    menu.Add({"SaveGrid", "保存表格", "SaveGrid"}, [this] { SaveGridLayout(); });
    menu.Add({"UserSet", "用户设置", "UserSet"}, [this] { btnSetClick(); });

    // Exactly one of the two is visible: removing while the own list is selected, adding on the
    // other tabs.
    connect(popGrid, &QMenu::aboutToShow, this, [=, this] {
        const bool onOwnList = TabSetBK->GetTabIndex() == CustomTabIndex();
        add->setVisible(!onOwnList);
        remove->setVisible(onOwnList);
    });
}

void TFrameKLine::AddIndicators(const MarketMenuBuilder& menu)
{
    for (const TFormulaRcd& formula : GetTechFormula().Formulas()) {
        // Formulas that are not listed get no item. The name is copied into the action, which
        // therefore does not depend on the library's record later.
        if (formula.Listed) {
            menu.Add({formula.Name, formula.Name + ' ' + formula.Title},
                     [this, name = formula.Name] { Manager.SetIndicator(name); });
        }
    }
}

void TFrameKLine::AddPeriods(const MarketMenuBuilder& menu)
{
    // The position in PERIOD_NAMES is the numeric value of the ChartPeriod, so the names must stay
    // in the order of that enumeration. The same code forms the item's name and language key, as
    // in "Cycle0" for the first.
    for (int code = 0; code < std::ssize(PERIOD_NAMES); ++code) {
        const QString key = Format("Cycle%d", code);
        menu.Add({key, PERIOD_NAMES[code], key}, [this, code] { PeriodClick(static_cast<ChartPeriod>(code)); });
    }
}

void TFrameKLine::AddPaneCounts(const MarketMenuBuilder& menu)
{
    for (int count = 1; count <= MOST_PANES; ++count) {
        // The remainder maps ten panes to the zero key: a count of 3 gives Alt+3, and 10 gives
        // Alt+0.
        const auto digit = static_cast<Qt::Key>(Qt::Key_0 + count % 10);
        menu.AddSwitch(
            {Format("n_t%d", count), count == 1 ? "单图分析" : Format("%d图分析", count), {}, Qt::ALT | digit},
            [this, count] { return Chart->TechWindows() == count; }, [this, count] { Chart->SetTechWindows(count); });
    }
}

void TFrameKLine::AddChartSwitches(const MarketMenuBuilder& menu)
{
    using View = TTechViewControl;
    // Takes a getter and a setter of the chart as member pointers. The inner lambdas copy both,
    // because they run long after this helper is gone.
    const auto add = [&](const MarketMenuItem& item, bool (View::*get)() const, void (View::*set)(bool)) {
        const auto isOn = [this, get] { return (Chart->*get)(); };
        // The new value is the opposite of what the chart reports at the click, so the switch
        // stays right when the chart was changed elsewhere.
        menu.AddSwitch(item, isOn, [this, isOn, set] { (Chart->*set)(!isOn()); });
    };
    add({"InfoWindow", "分价明细", "InfoWindow", Qt::CTRL | Qt::Key_I}, &View::ShowInfoWindow,
        &View::SetShowInfoWindow);
    add({"CrossLine", "十字光标", "CrossLine"}, &View::ShowCursor, &View::SetShowCursor);
    add({"ShowTop", "UP"}, &View::ShowTop, &View::SetShowTop);
    add({"ShowBottom", "DOWN"}, &View::ShowBottom, &View::SetShowBottom);
    add({"ShowRight", "RIGHT"}, &View::ShowRight, &View::SetShowRight);
    add({"ShowLeft", "LEFT"}, &View::ShowLeft, &View::SetShowLeft);
}

void TFrameKLine::AddFullScreenItems(const MarketMenuBuilder& menu)
{
    QAction* enter = menu.Add({"FullScreen", "全屏显示", "FullScreen"}, [this] { SetFullScreen(true); });
    QAction* leave = menu.Add({"ExitFullScreen", "退出全屏", "ExitFullScreen"}, [this] { SetFullScreen(false); });
    // The chart menu and the grid menu each have their own pair of items. Reading fullScreen_ on
    // showing keeps both pairs right, whichever menu made the change.
    connect(menu.Menu(), &QMenu::aboutToShow, this, [=, this] {
        enter->setEnabled(!fullScreen_);
        leave->setEnabled(fullScreen_);
    });
}
