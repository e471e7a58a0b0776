#pragma once

#include "market/series/cache_base.h"
#include "market/series/market_time.h"

#include <optional>

class TMarketManageClass;

/// Gives the blocks their trade dates, and notices a new trading day.
class TBlockTradeDateClass : public TCacheBaseClass {
public:
    explicit TBlockTradeDateClass(TMarketManageClass& manager)
        : manager_(manager)
    {
    }

protected:
    void Parse(const QByteArrayList& packets) override;

private:
    TMarketManageClass& manager_;
};

/// The index of each ware's newest day of minutes, which holds for one trading day.
class TWareDataIndexClass : public TCacheBaseClass {
public:
    explicit TWareDataIndexClass(TMarketManageClass& manager)
        : manager_(manager)
    {
    }

    /// Hands the indexes to the wares, or asks for them when they are not today's.
    void Apply();

protected:
    void Parse(const QByteArrayList& packets) override;

private:
    TMarketManageClass& manager_;
    std::optional<MarketSeconds> receivedOn_;
    QByteArray text_;
};
