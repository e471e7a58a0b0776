/*
 * Connects the current ware with the chart: it looks the ware up, sets style, period and formulas,
 * and lets the ware's series draw themselves. ShowWareEx is the main path, and its steps build on
 * each other through currentWare_, period_ and style_. Later the chart asks for data by
 * OnApplyData, and DoApplyData picks the series from the same three fields. shown_ remembers the
 * ids last bound, so that showing the same ware again does not bind it anew.
 */
#include "market/quotes/market_manager.h"

#include "market/chart/chart_captions.h"
#include "market/chart/tech_view_control.h"
#include "market/formula/formula_library.h"
#include "market/series/day_k.h"
#include "market/series/min1.h"
#include "market/series/trend.h"
#include "platform/environment.h"
#include "platform/text.h"

namespace {

// Counts from 0: the pane after "K" and "VOL" in SetChartStyle.
constexpr int INDICATOR_PANE = 2;

} // namespace

TMarketManageClass::TMarketManageClass(QObject* parent)
    : QObject(parent)
    , blockInfo_(*this)
    , wareList_(*this)
    , currentList_(*this)
    , tradeDates_(*this)
    , dataIndexes_(*this)
{
}

TMarketManageClass::~TMarketManageClass()
{
    // The chart must let go of its ware while the members that hold the wares still exist.
    SetTechView(nullptr);
}

void TMarketManageClass::LoadBaseData()
{
    wareList_.WareInfoCache().LoadWares();
    blockInfo_.LoadFromImage();
    wareList_.CqcxInfo().ApplyToWares();
    // Set last, so during the first load LoadFromImage gives the signal and a filter set meanwhile
    // adds none of its own.
    baseDataReady_ = true;
}

void TMarketManageClass::SetBlockFilter(const QString& filter)
{
    // The exchange returns the old filter, and the right side is read after it, so old and new are
    // compared.
    if (std::exchange(blockFilter_, filter) != blockFilter_ && baseDataReady_)
        emit OnBlockInfoChange();
}

bool TMarketManageClass::FilterAdmits(const QString& blockId) const
{
    // The filter needs a comma at both ends. ",A1,B2," admits "B2" but not "B", while "A1,B2"
    // admits neither id.
    return blockFilter_.isEmpty() || blockFilter_.contains(',' + blockId + ',');
}

MarketSeconds TMarketManageClass::GetTradeDate() const
{
    return tradeDate_ != 0 ? tradeDate_ : SecondsOfDate(Today());
}

void TMarketManageClass::SetTechView(TTechViewControl* chart)
{
    if (chart_) {
        chart_->disconnect(this);
        chart_->SetWare(nullptr);
    }
    chart_ = chart;
    // Forgetting the ids makes the next ShowWareEx bind its ware to the new chart.
    shown_ = {};
    if (chart_)
        connect(chart_, &TTechViewControl::OnApplyData, this, &TMarketManageClass::DoApplyData);
}

TTechViewControl* TMarketManageClass::TechView() const
{
    return chart_;
}

void TMarketManageClass::ShowWare(const QString& blockId, const QString& wareId, TChartStyle style)
{
    ShowWareEx(blockId, wareId, 1, period_, style);
}

void TMarketManageClass::ShowWareEx(const QString& blockId, const QString& wareId, int count, ChartPeriod period,
                                    TChartStyle style)
{
    if (!chart_)
        return;
    const ChartUpdate update(*chart_);
    if (count != chart_->GetPeriodCount())
        chart_->ResetData();
    const WareRef wanted{Trim(blockId), Trim(wareId)};
    // BindWare notes the ids even if it finds no ware, so a missing one is looked up again on each
    // call.
    const bool wareChanged = wanted != shown_ || !currentWare_;
    if (wareChanged)
        BindWare(wanted);

    // Taken before SetChartStyle overwrites style_. The ware and the period must be in place by
    // then as well, because the pane formulas depend on both.
    const bool styleChanged = style != style_;
    SetPeriod(style == csKLine ? period : ChartPeriod::None);
    SetChartStyle(style);
    SetPeriodCount(count);
    if (!currentWare_) {
        chart_->Clear();
        return;
    }

    if (wareChanged) {
        chart_->SetWareID(currentWare_->WareID());
        chart_->SetWareName(currentWare_->WareName());
        chart_->SetDigitNum(currentWare_->DigitNum());
        currentWare_->ShowQuoteOnChart(*chart_);
    }
    if (style == csMinLine)
        ShowTimeShare(wareChanged || styleChanged);
    else if (style == csKLine)
        lastKLinePeriod_ = period_;
}

void TMarketManageClass::SetPeriod(ChartPeriod period)
{
    // The period is stored even without a chart.
    if (std::exchange(period_, period) == period || !chart_)
        return;
    const ChartUpdate update(*chart_);
    chart_->ResetData();
    chart_->SetPeriod(period);
}

void TMarketManageClass::SetChartStyle(TChartStyle style)
{
    style_ = style;
    if (!chart_)
        return;
    chart_->SetChartStyle(style);
    // Here a K-line chart gets three panes, the last with the chosen indicator, and a time-share
    // chart two.
    if (style == csKLine)
        SetPaneFormulas({"K", "VOL", indicator_});
    else if (style == csMinLine)
        SetPaneFormulas({currentWare_ && currentWare_->IsExponent() ? "TICK_MAIN_ZS" : "TICK_MAIN", "TICK_VOL"});
}

void TMarketManageClass::SetIndicator(const QString& name)
{
    if (!chart_ || chart_->ChartStyle() != csKLine)
        return;
    // A name without a formula changes neither the pane nor the indicator kept for the next K-line
    // chart.
    if (const QString text = GetTechFormula().FindText(name); !text.isEmpty()) {
        indicator_ = name;
        chart_->SetFormula(INDICATOR_PANE, text);
    }
}

void TMarketManageClass::ResetChart()
{
    shown_ = {};
    if (chart_)
        chart_->Clear();
}

void TMarketManageClass::ReleaseCurrentWare()
{
    // Cleared first, so that a data request from the chart during the steps below finds no ware.
    currentWare_ = nullptr;
    ResetChart();
    if (chart_) {
        chart_->SetWare(nullptr);
        chart_->hide();
    }
}

void TMarketManageClass::DoApplyData()
{
    if (!currentWare_)
        return;
    if (style_ == csMinLine)
        currentWare_->GetTrend().ShowOnChart(*chart_);
    else if (style_ == csKLine && IsMinutePeriod(period_))
        currentWare_->GetHisMin1().ShowOnChart(*chart_);
    else if (style_ == csKLine && IsDayPeriod(period_))
        currentWare_->GetDayK().ShowOnChart(*chart_);
}

void TMarketManageClass::BindWare(const WareRef& ware)
{
    chart_->Clear();
    shown_ = ware;
    currentWare_ = wareList_.FindWare(ware.blockId + ware.wareId);
    chart_->SetMarketLevel(blockInfo_.GetLevel(ware.blockId));
    // The function given to the chart refers to the ware's own records, so the chart must get
    // another ware or none before this one is destroyed.
    if (currentWare_)
        chart_->SetWare(currentWare_, [&records = currentWare_->cqcx()](int date) { return records.HasDate(date); });
    else
        chart_->SetWare(nullptr);
}

void TMarketManageClass::SetPeriodCount(int count)
{
    // A count of 45 under AnyMinutes gives the caption "45" followed by the word for minutes;
    // fixed periods leave the caption alone.
    chart_->SetPeriodCount(count);
    if (period_ == ChartPeriod::AnyMinutes)
        chart_->SetWeek(QString::number(count) + MarketCaptions().Minute);
    else if (period_ == ChartPeriod::AnyDays)
        chart_->SetWeek(QString::number(count) + MarketCaptions().Day);
}

void TMarketManageClass::SetPaneFormulas(const QStringList& names)
{
    const ChartUpdate update(*chart_);
    chart_->SetTechWindows(static_cast<int>(names.size()));
    for (int pane = 0; pane < names.size(); ++pane)
        chart_->SetFormula(pane, GetTechFormula().FindText(names[pane]));
    chart_->SetPeriod(period_);
}

void TMarketManageClass::ShowTimeShare(bool renewAxis)
{
    const QString sessions = blockInfo_.GetSessions(shown_.blockId);
    // The axis is renewed for another ware or style, or while the chart has no data. A block
    // without sessions leaves it unchanged.
    if ((renewAxis || chart_->GetDataLen() == 0) && !sessions.isEmpty())
        chart_->SetTradeTimes(sessions);
    currentWare_->GetTrend().ShowOnChart(*chart_);
}
