#pragma once

#include "market/chart/chart_types.h"
#include "market/formula/value_list.h"

#include <QString>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

/// What the chart shows of its ware, apart from the series.
struct ChartContent {
    QString wareName;
    QString wareID;
    std::function<bool(int date)> hasExRights;
    int decimals = 0;
    int marketLevel = 5;

    TChartStyle style = csNone;
    ChartPeriod period = ChartPeriod::None;
    QString periodText;
    TcqcxKind cqcxKind = ckNormal;

    Currency preClose = NoValue;
    Currency trendCeiling = NoValue;
    Currency trendFloor = NoValue;

    std::array<Currency, 101> quote;
    std::vector<ChartTick> infoTicks;
    std::vector<ChartTick> detailTicks;

    /// A reference price or the end of a range: to the ware's decimals, but to two at least.
    Currency RoundPrice(Currency price) const { return price.RoundTo(std::max(2, decimals)); }

    QString FormatPrice(Currency price) const;

    /// The name, with the id in brackets when there is one.
    QString WareTitle() const;
    QString PeriodCaption() const;
};
