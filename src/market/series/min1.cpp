/*
 * Keeps a ware's one-minute bars, today's in a list and past days in a map, and feeds them to the
 * chart while it shows minutes. A push goes into the store first, and the chart is then filled
 * from the store. Today's bars are tried first, then past days are put before them, newest first.
 * The progress is kept in the chart's history, so filling can stop at a missing day and go on once
 * its push is parsed.
 */
#include "market/series/min1.h"

#include "market/chart/tech_view_control.h"
#include "market/quotes/ware.h"
#include "market/series/chart_feeding.h"
#include "market/series/push_format.h"

namespace {

/// The chart while it shows this ware's minutes.
TTechViewControl* MinuteChart(const TWareClass& ware)
{
    TTechViewControl* chart = ware.Chart();
    return chart && chart->IsMinuteKLine() ? chart : nullptr;
}

} // namespace

const Bar* TMin1Class::GetBar(int index) const
{
    return ItemAt(bars_, index);
}

void TMin1Class::ShowOnChart(TTechViewControl& chart) const
{
    if (bars_.empty())
        return;
    const std::vector<ChartBar> bars = BarsForChart(bars_, ware_, chart);
    const ChartUpdate update(chart);
    // Cuts the chart from the first stored bar on: with 500 bars and that time found at 380, the
    // last 120 go. If it is not found, nothing is cut.
    if (const int first = chart.IndexOfValue("date", DateNumber(bars.front().time)); first >= 0)
        chart.DropLastBars(chart.GetDataLen() - first);
    AppendBars(chart, bars);
    chart.SetLeftBar(chart.GetDataLen() - chart.VisibleBarCount());

    ChartHistory& history = chart.History();
    history.barsWanted = std::max(history.barsWanted - static_cast<int>(bars.size()), 0);
    history.todayApplied = true;
}

void TMin1Class::Parse(const QByteArrayList& packets)
{
    bool changed = false;
    for (const QByteArray& push : packets) {
        if (const std::vector<Bar> bars = ReadBars(push, BARS_PUSH); !bars.empty()) {
            ReplaceTail(bars_, bars);
            changed = true;
        }
    }
    if (TTechViewControl* chart = MinuteChart(ware_); chart && changed)
        ShowOnChart(*chart);
}

const std::vector<Bar>* THisMin1Class::FindDay(std::uint32_t dayIndex) const
{
    const auto day = days_.find(dayIndex);
    return day != days_.end() ? &day->second : nullptr;
}

void THisMin1Class::ShowOnChart(TTechViewControl& chart) const
{
    const ChartUpdate update(chart);
    // With 300 wanted, 240 bars of today leave 60, and a past day of 240 takes the count to -180,
    // which ends the loop.
    while (chart.History().barsWanted > 0) {
        if (!chart.History().todayApplied)
            ware_.GetMin1().ShowOnChart(chart);
        if (!ShowEarlierDay(chart))
            return;
    }
    // Also when today's bars have filled the chart while a day was on its way: it could never ask again otherwise.
    chart.SetAllowRequest(true);
}

bool THisMin1Class::ShowEarlierDay(TTechViewControl& chart) const
{
    const auto ask = [&](const HistoryRequest& request) {
        chart.SetAllowRequest(false);
        ware_.RequestData(request);
        return false;
    };
    if (ware_.DataIndexUpdateTime() != ware_.GetTradeDateUnix())
        return ask(WareIndexRequest());

    ChartHistory& history = chart.History();
    // A negative blockIndex means that no past day is in the chart yet. From a DataIndex of 5 the
    // days run from 5 down to 0, and the next index, -1, ends the search.
    const int index = history.blockIndex < 0 ? ware_.DataIndex() : history.blockIndex - 1;
    if (index < 0)
        return false;
    const std::vector<Bar>* day = FindDay(index);
    if (!day)
        return ask(TApplyHisM1Rcd{ware_.BlockID(), ware_.WareID(), index});

    const std::vector<ChartBar> bars = BarsForChart(*day, ware_, chart);
    // Moved on only once the day is at hand, so a day that had to be asked for is tried again
    // under the same index.
    history.blockIndex = index;
    history.barsWanted -= static_cast<int>(bars.size());
    PrependBars(chart, bars);
    chart.SetAllowRequest(true);
    return true;
}

void THisMin1Class::Parse(const QByteArrayList& packets)
{
    QByteArray previousPrefix;
    for (const QByteArray& push : packets) {
        if (!PAST_MINUTES_PUSH.Fits(push))
            continue;
        // The packets of one day repeat its prefix.
        const QByteArray prefix = push.first(PAST_MINUTES_PUSH.prefixSize);
        // This makes an entry even when the push holds no whole bar; FindDay then returns an empty
        // day, which is not asked for again.
        std::vector<Bar>& day = days_[ReadDayIndex(push)];
        // The empty start value differs from any real prefix, so the first packet clears what an
        // earlier call stored. Prefixes A, A, B clear, append and clear, so a day's packets must
        // follow one another.
        if (std::exchange(previousPrefix, prefix) != prefix)
            day.clear();
        std::ranges::copy(ReadBars(push, PAST_MINUTES_PUSH), std::back_inserter(day));
    }
    if (TTechViewControl* chart = MinuteChart(ware_))
        ShowOnChart(*chart);
}
