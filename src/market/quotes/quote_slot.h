#pragma once

#include "platform/currency.h"

#include <array>

/// The positions of a ware's quote values. Those without a name stay 0.
namespace QuoteSlot {

enum Index : int {
    IsExponent = 0,
    YClosePrice,
    OpenPrice,
    HighPrice,
    LowPrice,
    NewPrice,
    UpLose,
    UpLoseRate,
    AvgPrice,
    HoldNum,
    NowNum,
    ContNum,
    ContMoney,
    ChangeRate,
    FlowNum,
    StockMarket,
    MarketDate,
    MarketTime,
    YHoldNum,
    LimitUp,
    LimitDown,
    InSideNum,
    OutSideNum,
    OrderBuy,
    OrderSal,
    OrderRate,
    OrderDiff,
    ClosePrice,
    VibRate,
    UpLoseRate5,
    NumRate,
    FlowMarket,

    // Each is followed by the deeper levels.
    BuyPrice1 = 41,
    BuyNum1 = 51,
    SalePrice1 = 61,
    SaleNum1 = 71,
};

inline constexpr int COUNT = 101;

/// The levels of each side that a quote fills.
inline constexpr int LEVELS = 5;

} // namespace QuoteSlot

using QuoteValues = std::array<Currency, QuoteSlot::COUNT>;
