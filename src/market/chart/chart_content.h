#pragma once

#include "market/chart/chart_types.h"
#include "market/formula/value_list.h"
#include "market/quotes/quote_slot.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

/// What the chart shows of its ware, apart from the series.
struct ChartContent {
    QString wareName;
    QString wareID;
    std::function<bool(int date)> hasExRights;
    int decimals = 0;
    QString priceFormat = "%7.2f"; ///< Of the tick list and the time-share's axis.
    int marketLevel = 5;

    TChartStyle style = csNone;
    ChartPeriod period = ChartPeriod::None;
    QString periodText;
    TcqcxKind cqcxKind = ckNormal;

    Currency preClose = NoValue;
    Currency trendCeiling = NoValue;
    Currency trendFloor = NoValue;

    QuoteValues quote;
    std::vector<ChartTick> infoTicks;
    std::vector<ChartTick> detailTicks;

    /// A reference price or the end of a range: to the ware's decimals, but to two at least.
    Currency RoundPrice(Currency price) const { return price.RoundTo(std::max(2, decimals)); }

    Currency PreClose() const { return RoundPrice(preClose); }
    bool IsTimeShare() const { return style == csMinLine; }

    QString FormatPrice(Currency price) const; ///< With the ware's decimals.

    /// The name, with the id in brackets when there is one.
    QString WareTitle() const;
    QString PeriodCaption() const;
};
