#pragma once

#include "tests/support/testing.h"

#include "market/chart/tech_view_control.h"
#include "market/quotes/market_manager.h"
#include "platform/environment.h"

#include <map>

/// A text of the base data, written with "|" between fields and ";" between records.
QByteArray BaseText(const QString& text);

MarketSeconds At(int yyyymmdd, int hhmmss = 0);

// Binary pushes for the ware A1 of block 01.
QByteArray BarsPush(const std::vector<Bar>& bars);
QByteArray PastMinutesPush(std::uint32_t dayIndex, const std::vector<Bar>& bars);
QByteArray TrendPush(MarketSeconds day, const std::vector<TrendPoint>& points);
QByteArray TicksPush(const std::vector<Tick>& ticks);

/// One record of a snapshot, from its fields by their numbers on the wire.
QByteArray Snapshot(const std::map<int, std::uint64_t>& fields);

/// A series of the chart's main pane; empty when there is none.
std::vector<Currency> ChartSeries(const TTechViewControl& chart, const QString& name);

void PrintTo(const Bar& bar, std::ostream* out);

/// A manager with a chart and base data, on Wednesday, 13 March 2024. Block 01 (depth 5) has the wares A1 (key 1),
/// A2 (key 2, three decimals) and the index IX (key 3); block 02 (depth 3) has B1 (key 4).
class SmallMarket {
public:
    static constexpr int TODAY = 20240313;

    SmallMarket();
    ~SmallMarket();

    void Apply(DataKind kind, const QByteArray& data) { manager.WareList().ApplyData(kind, data, true); }
    TWareClass& Ware(const QString& key = "01A1");

    /// Applies values as a snapshot would.
    void Quote(const QString& key, std::initializer_list<SlotValue> values);

    /// Shows A1's K-lines.
    void ShowBars(ChartPeriod period, int count = 1) { manager.ShowWareEx("01", "A1", count, period, csKLine); }

    /// Has the chart ask for bars, as it does when it is drawn.
    void WantBars(int count);

    std::vector<Currency> Series(const QString& name) const { return ChartSeries(chart, name); }

    /// The ids in the current list's rows.
    QStringList Rows();

    EnvironmentOverrides environment;
    TTechViewControl chart;
    TMarketManageClass manager;
    std::vector<HistoryRequest> requests;
};

class MarketTest : public testing::Test, public SmallMarket {};

/// Counts how often a signal of the manager is raised.
class SignalCount : public QObject {
public:
    template <typename Signal>
    SignalCount(TMarketManageClass& manager, Signal signal)
    {
        connect(&manager, signal, this, [this] { ++count; });
    }

    int count = 0;
};
