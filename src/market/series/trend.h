#pragma once

#include "market/series/cache_base.h"
#include "market/series/push_format.h"

#include <vector>

class TTechViewControl;
class TWareClass;

/// The time-share points of a ware's day.
class TTrendClass : public TCacheBaseClass {
public:
    explicit TTrendClass(TWareClass& ware)
        : ware_(ware)
    {
    }

    int GetCount() const { return static_cast<int>(points_.size()); }
    const TrendPoint* GetPoint(int index) const; ///< None outside the list.
    void Clear() { points_.clear(); }

    /// Gives the chart the points that it lacks, and its last one again.
    void ShowOnChart(TTechViewControl& chart) const;

protected:
    void Parse(const QByteArrayList& packets) override;

private:
    TWareClass& ware_;
    TrendHeader header_;
    std::vector<TrendPoint> points_;
};
