#pragma once

#include "market/series/cache_base.h"
#include "market/series/history_request.h"
#include "market/series/records.h"

#include <span>
#include <vector>

class TTechViewControl;
class TWareClass;

/// The day bars of a ware, from which the chart also gets its weeks, months, quarters and N days.
class TDayKClass : public TCacheBaseClass {
public:
    explicit TDayKClass(TWareClass& ware)
        : ware_(ware)
    {
    }

    /// Oldest first.
    const std::vector<Bar>& Bars() const { return bars_; }

    /// Puts the bars that the chart wants before those that it has, or asks the server for them.
    void ShowOnChart(TTechViewControl& chart);

protected:
    void Parse(const QByteArrayList& packets) override;

private:
    void Store(std::vector<Bar> bars);
    void LoadOlderBars(TTechViewControl& chart);
    std::span<const Bar> Locate(MarketSeconds oldestShown, std::size_t wanted) const;
    void Request(TTechViewControl& chart, MarketSeconds start, MarketSeconds end, int count);
    void Prepend(TTechViewControl& chart, std::span<const Bar> days) const;

    TWareClass& ware_;
    std::vector<Bar> bars_;
    MarketSeconds firstDay_ = 0;
    MarketSeconds parsedOn_ = 0; ///< The ware's trade date when the last answer came.
    TApplyHisDayRcd request_;
};
