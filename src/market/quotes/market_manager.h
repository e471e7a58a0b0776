#pragma once

#include "market/chart/chart_types.h"
#include "market/quotes/block_info.h"
#include "market/quotes/current_list.h"
#include "market/quotes/trade_dates.h"
#include "market/quotes/ware_category.h"
#include "market/quotes/ware_list.h"
#include "market/series/history_request.h"

#include <QObject>
#include <QPointer>

/// Owns all market data of the market pane and binds one ware of it to the chart. It is used on the interface thread
/// only, and knows no server: data comes in through its caches, and requests leave through `OnRequestData`.
class TMarketManageClass : public QObject {
    Q_OBJECT

public:
    explicit TMarketManageClass(QObject* parent = nullptr);
    ~TMarketManageClass() override;

    // The data.

    TWareListClass& WareList() { return wareList_; }
    TBlockInfoClass& BlockInfo() { return blockInfo_; }
    TBlockClass& CurrentList() { return currentList_; }
    TWareCategoryClass& Categories() { return categories_; }
    TBlockTradeDateClass& TradeDates() { return tradeDates_; }
    TWareDataIndexClass& DataIndexes() { return dataIndexes_; }

    /// Builds the wares, the blocks and the ex-rights records from the answers received.
    void LoadBaseData();
    void SetBaseDataReady(bool ready) { baseDataReady_ = ready; }

    /// Block ids between commas (",01,02,"); empty admits all blocks.
    void SetBlockFilter(const QString& filter);
    bool FilterAdmits(const QString& blockId) const;

    /// Today until the server has named a date.
    MarketSeconds GetTradeDate() const;
    void SetTradeDate(MarketSeconds date) { tradeDate_ = date; }

    // The chart. Without one, nothing is shown.

    /// The chart is not owned; none detaches it.
    void SetTechView(TTechViewControl* chart);
    TTechViewControl* TechView() const;

    void ShowWare(const QString& blockId, const QString& wareId, TChartStyle style);

    /// `count` is the length of a period of any minutes or days.
    void ShowWareEx(const QString& blockId, const QString& wareId, int count, ChartPeriod period, TChartStyle style);

    void SetPeriod(ChartPeriod period);
    void SetChartStyle(TChartStyle style);

    /// Puts the library's formula of that name into the third pane of the K-lines.
    void SetIndicator(const QString& name);

    TWareClass* CurrentWare() const { return currentWare_; }
    TChartStyle ChartStyle() const { return style_; }
    ChartPeriod Period() const { return period_; }
    ChartPeriod LastKLinePeriod() const { return lastKLinePeriod_; }

    /// Empties the chart, so that the next `ShowWareEx` binds its ware anew.
    void ResetChart();

    /// Lets go of the current ware, which is about to be freed, and hides the chart.
    void ReleaseCurrentWare();

    // For the records and caches.
    void RequestData(const HistoryRequest& request) { emit OnRequestData(request); }
    void DoWareChange(TWareClass* ware, int changeType) { emit OnWareChange(ware, changeType); }

signals:
    /// A cache lacks data; `RequestTextOf` says what to send.
    void OnRequestData(const HistoryRequest& request);

    /// The blocks, the block filter or the trading day have changed.
    void OnBlockInfoChange();

    /// The current list and its totals have been worked out anew.
    void OnBlockListChange();

    /// The rows of the current list or their order have changed.
    void OnBlockEndUpdate();

    /// A quote has changed. `changeType` is the ware's `MarketChangeType`.
    void OnWareChange(TWareClass* ware, int changeType);

private:
    void DoApplyData();
    void BindWare(const WareRef& ware);
    void SetPeriodCount(int count);
    void SetPaneFormulas(const QStringList& names);
    void ShowTimeShare(bool renewAxis);

    TBlockInfoClass blockInfo_;
    TWareListClass wareList_;
    TBlockClass currentList_;
    TWareCategoryClass categories_;
    TBlockTradeDateClass tradeDates_;
    TWareDataIndexClass dataIndexes_;
    bool baseDataReady_ = false;
    QString blockFilter_;
    MarketSeconds tradeDate_ = 0;

    QPointer<TTechViewControl> chart_;
    WareRef shown_;
    TWareClass* currentWare_ = nullptr;
    TChartStyle style_ = csNone;
    ChartPeriod period_ = ChartPeriod::None;
    ChartPeriod lastKLinePeriod_ = ChartPeriod::Day;
    QString indicator_ = "MACD";
};
