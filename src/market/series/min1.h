#pragma once

#include "market/series/cache_base.h"
#include "market/series/records.h"

#include <map>
#include <vector>

class TTechViewControl;
class TWareClass;

/// Today's one-minute bars of a ware.
class TMin1Class : public TCacheBaseClass {
public:
    explicit TMin1Class(TWareClass& ware)
        : ware_(ware)
    {
    }

    int GetCount() const { return static_cast<int>(bars_.size()); }
    const Bar* GetBar(int index) const; ///< None outside the list.
    void Clear() { bars_.clear(); }

    /// Replaces the chart's bars of today.
    void ShowOnChart(TTechViewControl& chart) const;

protected:
    void Parse(const QByteArrayList& packets) override;

private:
    TWareClass& ware_;
    std::vector<Bar> bars_;
};

/// The one-minute bars of a ware's earlier days, which the server numbers from 0.
class THisMin1Class : public TCacheBaseClass {
public:
    explicit THisMin1Class(TWareClass& ware)
        : ware_(ware)
    {
    }

    /// None when that day has not been received.
    const std::vector<Bar>* FindDay(std::uint32_t dayIndex) const;

    /// Puts earlier days before the chart's bars until it has as many as it wants, and asks for the first missing day.
    void ShowOnChart(TTechViewControl& chart) const;

protected:
    void Parse(const QByteArrayList& packets) override;

private:
    bool ShowEarlierDay(TTechViewControl& chart) const;

    TWareClass& ware_;
    std::map<std::uint32_t, std::vector<Bar>> days_;
};
