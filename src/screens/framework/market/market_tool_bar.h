#pragma once

#include "market/chart/chart_types.h"
#include "screens/framework/base/flat_panel.h"
#include "screens/framework/market/market_icons.h"

#include <QTimer>

class QHBoxLayout;
class TQ7BitBtn;

/// The periods' names, by period code.
inline constexpr const char* PERIOD_NAMES[] = {"1分钟",  "3分钟", "5分钟", "15分钟",     "30分钟",
                                               "60分钟", "2小时", "4小时", "任意分钟线", "日线",
                                               "周线",   "月线",  "季线",  "任意天线",   "分时图"};

/// The market pane's buttons, of which the one for the shown view or period has a red frame.
class MarketToolBar : public FlatPanel {
    Q_OBJECT

public:
    MarketToolBar();

    void ApplyTheme();

    void ShowListTools();
    void ShowChartTools(TChartStyle style, ChartPeriod period);
    void ShowKLineTools(bool shown);
    void ClearMark() { Mark(nullptr); }
    /// The login button blinks while it is shown.
    void ShowLogin(bool shown);

    TQ7BitBtn* btnM;
    TQ7BitBtn* btnLastK;
    TQ7BitBtn* btnContDtl;
    TQ7BitBtn* btnFormula;
    TQ7BitBtn* btnZoomOut; ///< Widens the bars.
    TQ7BitBtn* btnZoomIn;
    TQ7BitBtn* btnF10;
    TQ7BitBtn* btnSet;
    TQ7BitBtn* btnOrder;
    TQ7BitBtn* btnLogin;

signals:
    /// `ChartPeriod::None` is the time-share.
    void OnPeriodClick(ChartPeriod period);

private:
    TQ7BitBtn* AddButton(const QString& name, ToolIcon icon, const QString& hint);
    TQ7BitBtn* AddCaptionedButton(const QString& name, ToolIcon icon, const QString& caption, int width);
    void AddPeriodButtons(ChartPeriod first, std::initializer_list<const char*> names);
    void AddDivider();
    void Mark(const TQ7BitBtn* marked);
    void BlinkLogin();

    TQ7PngImageList* const il1;
    QTimer* const tmrChangeColor;
    QHBoxLayout* const row_;
    std::array<TQ7BitBtn*, std::size(PERIOD_NAMES)> periodButtons_{}; ///< By period code.
};
