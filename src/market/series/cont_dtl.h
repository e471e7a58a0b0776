#pragma once

#include "core/text/field_list.h"
#include "market/series/cache_base.h"
#include "market/series/records.h"

#include <span>
#include <vector>

class TTechViewControl;
class TWareClass;

/// A ware's ticks in the order of their arrival.
class TickCache : public TCacheBaseClass {
public:
    explicit TickCache(TWareClass& ware)
        : ware_(ware)
    {
    }

    int GetCount() const { return static_cast<int>(ticks_.size()); }
    const Tick* GetTick(int index) const; ///< None outside the list.
    void Clear() { ticks_.clear(); }

    /// Gives the chart the ticks that it lacks.
    virtual void ShowOnChart(TTechViewControl& chart) const = 0;

protected:
    void Parse(const QByteArrayList& packets) override;
    std::span<const Tick> TicksFrom(std::size_t first) const;

private:
    TWareClass& ware_;
    std::vector<Tick> ticks_;
};

/// The latest ticks, which the chart's quote board shows.
class TContDtlPartClass : public TickCache {
public:
    using TickCache::TickCache;

    /// The subscription's "TimeCnt" and "Time" fields, after which the server goes on. Empty without a tick.
    FieldList GetLastTimeParams() const;

    void ShowOnChart(TTechViewControl& chart) const override;
};

/// All ticks of the day, which the chart's tick list shows.
class TContDtlFullClass : public TickCache {
public:
    using TickCache::TickCache;

    void ShowOnChart(TTechViewControl& chart) const override;
};
