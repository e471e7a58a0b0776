/*
 * Caches a ware's day bars and fills the chart backwards from them, asking the server when the
 * cache runs short. ShowOnChart picks the next step; the answer to a Request comes back through
 * Parse, which stores it and calls ShowOnChart again, until the chart has what it wants or the
 * history ends. That end is the ware's registration date, which Parse sets when an answer falls
 * short and Store withdraws when older bars turn up. A day of 0 means that none is known.
 */
#include "market/series/day_k.h"

#include "market/chart/tech_view_control.h"
#include "market/quotes/sys_log.h"
#include "market/quotes/ware.h"
#include "market/series/chart_feeding.h"
#include "market/series/push_format.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int FIRST_REQUEST_COUNT = 100;

QString DateText(MarketSeconds day)
{
    return day != 0 ? QString::number(DateNumber(day)) : QString();
}

/// The date of the chart's first bar, or 0.
MarketSeconds OldestShownDay(const TTechViewControl& chart)
{
    const Currency date = chart.GetFirstValue("date");
    return date > 0 ? SecondsOfDate(static_cast<int>(date.Trunc())) : 0;
}

int DaysWanted(TTechViewControl& chart)
{
    // Multiplied in 64 bits and then capped, so that a large product cannot overflow: 5 days per
    // bar and 40 bars give 200.
    const std::int64_t daysPerBar = RecordsPerBar(chart.GetPeriod(), chart.GetPeriodCount());
    return static_cast<int>(
        std::min<std::int64_t>(daysPerBar * chart.History().barsWanted, std::numeric_limits<int>::max()));
}

void DropBarsUpTo(TTechViewControl& chart, MarketSeconds day)
{
    // The bar at the found position goes too, hence the + 1; a negative position means that no bar
    // has this date.
    if (const int position = chart.IndexOfValue("date", DateNumber(day)); position >= 0)
        chart.DropFirstBars(position + 1);
}

} // namespace

void TDayKClass::ShowOnChart(TTechViewControl& chart)
{
    if (chart.GetDataLen() == 0)
        ware_.ShowTodayBar(chart);

    const MarketSeconds today = ware_.GetTradeDateUnix();
    const MarketSeconds listed = ware_.RegDateUnix();
    // The chart's mark has to agree as well, since the oldest cached day may not have reached the
    // chart yet.
    const bool allShown = firstDay_ != 0 && firstDay_ == chart.History().dayMark && firstDay_ == listed;
    if (allShown || today == listed) {
        chart.SetAllowRequest(false);
    } else if (today != parsedOn_) {
        // No answer has come for this trade date. An empty cache asks for the newest days, a
        // filled one for all days after its last bar.
        if (bars_.empty())
            Request(chart, 0, 0, FIRST_REQUEST_COUNT);
        else
            Request(chart, bars_.back().time, 0, 0);
    } else if (chart.History().barsWanted > 0) {
        // A chart that wants none has been reset since it asked, and will ask again when it is drawn.
        LoadOlderBars(chart);
    }
}

void TDayKClass::Parse(const QByteArrayList& packets)
{
    std::int64_t received = 0;
    for (const QByteArray& push : packets) {
        try {
            std::vector<Bar> bars = ReadBars(push, BARS_PUSH);
            received += std::ssize(bars);
            Store(std::move(bars));
        } catch (const std::bad_alloc&) {
            GetSysLog().Error("日K线扩展文件失败!");
        }
    }

    // A request without a start that asked for 100 days and got 60 has reached the oldest day. A
    // request with a start only catches up on new days, so its size says nothing about the
    // history's end.
    const bool serverHasNoOlder = request_.Start.isEmpty() && received < request_.Count;
    if (serverHasNoOlder && firstDay_ != 0)
        ware_.SetRegDateUnix(firstDay_);
    else if (serverHasNoOlder)
        firstDay_ = ware_.GetTradeDateUnix();
    // Set before ShowOnChart, which would otherwise send another request for the same trade date.
    parsedOn_ = ware_.GetTradeDateUnix();

    if (TTechViewControl* chart = ware_.Chart(); chart && chart->IsDayKLine())
        ShowOnChart(*chart);
}

void TDayKClass::Store(std::vector<Bar> bars)
{
    if (bars.empty())
        return;
    // Times are cut to whole days so that two bars of one day compare equal below.
    for (Bar& bar : bars)
        bar.time = StartOfDay(bar.time);

    // Of two bars of one day the pushed one comes first, and stays.
    bars.insert(bars.end(), bars_.begin(), bars_.end());
    std::ranges::stable_sort(bars, {}, &Bar::time);
    // Not std::ranges::unique, whose result clazy's older clang cannot compile.
    bars.erase(std::unique(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.time == b.time; }),
               bars.end());
    bars_ = std::move(bars);

    const MarketSeconds first = bars_.front().time;
    // Answers do not name their request, so that to an earlier, smaller one may have passed for the end of the history.
    if (first < firstDay_ && ware_.RegDateUnix() == firstDay_)
        ware_.SetRegDateUnix(0);
    if (first < firstDay_ || firstDay_ == 0)
        firstDay_ = first;
}

void TDayKClass::LoadOlderBars(TTechViewControl& chart)
{
    const MarketSeconds listed = ware_.RegDateUnix();
    const MarketSeconds oldestShown = OldestShownDay(chart);
    const int wanted = DaysWanted(chart);
    const std::span<const Bar> days = Locate(oldestShown, wanted);
    const MarketSeconds first = days.empty() ? oldestShown : days.front().time;

    // An unknown listing date is 0 and so permits asking. After a short answer Parse moves it to
    // the oldest day, which stops further requests here.
    if (listed < first && std::ssize(days) < wanted) {
        Request(chart, 0, first, wanted);
    } else if (days.empty()) {
        chart.SetAllowRequest(false);
    } else {
        chart.History().dayMark = first;
        Prepend(chart, days);
        chart.SetAllowRequest(first != listed);
    }
}

std::span<const Bar> TDayKClass::Locate(MarketSeconds oldestShown, std::size_t wanted) const
{
    const auto shown = oldestShown != 0 ? std::ranges::lower_bound(bars_, oldestShown, {}, &Bar::time) : bars_.end();
    if (shown == bars_.begin())
        return {};
    // With days 1 to 10 cached, day 8 the chart's oldest and 3 wanted, this starts at day 5; day 8
    // is returned as a fourth if its bar is remade.
    const auto first = shown - std::min<std::size_t>(wanted, shown - bars_.begin());

    // The chart's first bar is made anew, since it may lack its first days. Today's comes from the quote instead.
    const bool remade = shown != bars_.end() && shown->time == oldestShown && oldestShown != ware_.GetTradeDateUnix();
    return {first, remade ? shown + 1 : shown};
}

void TDayKClass::Request(TTechViewControl& chart, MarketSeconds start, MarketSeconds end, int count)
{
    // Stored before sending, since the answer can come at once and Parse judges it by Start and
    // Count.
    request_ = {ware_.BlockID(), ware_.WareID(), DateText(start), DateText(end), count};
    chart.SetAllowRequest(false);
    ware_.RequestData(request_);
}

// Expects at least one day, as it reads the last bar made. Chart bars that the new ones cover are
// dropped before these go in, so that a remade bar does not appear twice.
void TDayKClass::Prepend(TTechViewControl& chart, std::span<const Bar> days) const
{
    const ChartUpdate update(chart);
    std::vector<ChartBar> bars = BarsForChart(days, ware_, chart);
    ChartBar& newest = bars.back();
    DropBarsUpTo(chart, newest.time);

    const MarketSeconds today = ware_.GetTradeDateUnix();
    // If today is a Wednesday with Monday and Tuesday cached, the week's bar is dated Tuesday. An
    // unset aggregate takes those two days before the quote is added. If there is volume today,
    // the bar then grows to Wednesday, and the chart's separate bar for today is dropped.
    if (IsCalendarPeriod(chart.GetPeriod()) && InSamePeriod(DateOf(newest.time), DateOf(today), chart.GetPeriod())) {
        if (AggregateBar& aggregate = chart.History().aggregate; aggregate.date == 0)
            aggregate = {DateNumber(newest.time), newest.open, newest.high, newest.low, newest.volume, newest.amount};
        if (newest.time < today && ware_.GetValue(QuoteSlot::ContNum) > 0) {
            newest.Extend(TodayBar(ware_, chart));
            DropBarsUpTo(chart, today);
        }
    }
    PrependBars(chart, bars);
}
