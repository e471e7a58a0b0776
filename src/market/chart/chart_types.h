#pragma once

// The values that the chart shares with those who feed it.

#include "platform/currency.h"

#include <cstdint>

enum TChartStyle { csKLine, csMinLine, csContDtl, csNone }; ///< K-lines, time-share, tick list, nothing yet.

enum TcqcxKind { ckNormal, ckBefore, ckAfter }; ///< Prices as traded, or adjusted forwards or backwards.

/// The length of a bar. The numbers are the period codes of the menus and of the "Cycle" captions.
enum class ChartPeriod {
    Minute1,
    Minute3,
    Minute5,
    Minute15,
    Minute30,
    Minute60,
    Minute120,
    Minute240,
    AnyMinutes,
    Day,
    Week,
    Month,
    Quarter,
    AnyDays,
    None ///< The time-share.
};

constexpr bool IsMinutePeriod(ChartPeriod period)
{
    return period <= ChartPeriod::AnyMinutes;
}

constexpr bool IsDayPeriod(ChartPeriod period)
{
    return period >= ChartPeriod::Day && period <= ChartPeriod::AnyDays;
}

/// One trade, as the quote board and the tick list show it.
struct ChartTick {
    static constexpr int BUYER_INITIATED = 0;
    static constexpr int SELLER_INITIATED = 1;

    int time = 0; ///< hhmmss
    double price = 0;
    std::int64_t volume = 0;
    int direction = 0; ///< Any value but the two above is neutral.
};

/// The days of the current week, month or quarter so far, into which today's quote is merged.
struct AggregateBar {
    int date = 0; ///< yyyymmdd; 0 while there is none.
    Currency open;
    Currency high;
    Currency low;
    Currency volume;
    Currency amount;
};

/// How far the feeders have come with the bars now in the chart, which starts it afresh whenever it drops them.
struct ChartHistory {
    int barsWanted = 0;  ///< Set by a request; the feeders count it down.
    int blockIndex = -1; ///< The oldest day of minute bars supplied.
    bool todayApplied = false;
    std::uint32_t dayMark = 0; ///< The oldest day bar supplied, in seconds from 1970.
    AggregateBar aggregate;
};
