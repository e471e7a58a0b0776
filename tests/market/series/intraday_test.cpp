/*
 * Checks how minute bars, past days of minutes, time-share points and ticks travel from binary
 * pushes into a ware's caches and on to the chart. Each test builds its pushes with the fixture's
 * helpers, applies them in order, and reads back the caches, the chart's series or the collected
 * requests. A push either extends what is stored or replaces part of it, so the order of the
 * pushes decides the result. The last two tests cover pushes that are cut short or meant for
 * something else.
 */
#include "tests/market/support/market_test.h"

#include "market/series/cont_dtl.h"
#include "market/series/day_k.h"
#include "market/series/min1.h"
#include "market/series/trend.h"

#include <limits>

using testing::ElementsAre;

namespace {

/// From 09:00 on; minute i opens at `price` + i, and trades 1 higher and lower.
std::vector<Bar> Minutes(int date, int first, int count, float price = 10)
{
    std::vector<Bar> bars;
    for (std::uint32_t i = first; std::ssize(bars) < count; ++i) {
        // `first` moves the price as well as the time: Minutes(TODAY, 3, 1, 20) is one bar at
        // 09:03 that opens at 23. The holding is 50 + i, so it tells which minute came last in a
        // group.
        const float open = price + i;
        bars.push_back({At(date, 90000) + i * 60, open, open + 1, open - 1, open + 0.5f, 2, 100, 50 + i});
    }
    return bars;
}

TEST_F(MarketTest, AMinutePushReplacesTheBarsFromItsFirstMinuteOn)
{
    const TMin1Class& cache = Ware().GetMin1();
    Apply(DataKind::Min1, BarsPush(Minutes(TODAY, 1, 4)));
    // Minute 4 was stored before but lies after the pushed minute 3, so it goes. Minutes 1 and 2
    // stay, and index 2 holds the new bar.
    Apply(DataKind::Min1, BarsPush(Minutes(TODAY, 3, 1, 20)));
    ASSERT_EQ(cache.GetCount(), 3);
    EXPECT_EQ(*cache.GetBar(1), Minutes(TODAY, 2, 1).front());
    EXPECT_EQ(cache.GetBar(2)->open, 23);
    EXPECT_EQ(cache.GetBar(3), nullptr);
    // A push that starts before all stored bars leaves only its own.
    Apply(DataKind::Min1, BarsPush(Minutes(TODAY, 0, 1)));
    EXPECT_EQ(cache.GetCount(), 1);
}

TEST_F(MarketTest, MinutesAreGroupedByCountAndReplacedOnTheChart)
{
    ShowBars(ChartPeriod::Minute15);
    Apply(DataKind::Min1, BarsPush(Minutes(TODAY, 0, 20)));
    // Minutes 19 to 30 overlap the first push by one. Minute 19 must be replaced and not added, or
    // the second group's volume would be 32 instead of 15 * 2 = 30. A group carries the time of
    // its last minute, and the third has just begun with 09:30.
    Apply(DataKind::Min1, BarsPush(Minutes(TODAY, 19, 12)));
    EXPECT_THAT(Series("date"), ElementsAre(TODAY, TODAY, TODAY));
    EXPECT_THAT(Series("time"), ElementsAre(914, 929, 930));
    EXPECT_THAT(Series("open"), ElementsAre(10, 25, 40));
    EXPECT_THAT(Series("high"), ElementsAre(25, 40, 41));
    EXPECT_THAT(Series("low"), ElementsAre(9, 24, 39));
    EXPECT_THAT(Series("close"), ElementsAre("24.5"_c, "39.5"_c, "40.5"_c));
    EXPECT_THAT(Series("vol"), ElementsAre(30, 30, 2));
    EXPECT_THAT(Series("amount"), ElementsAre(1500, 1500, 100));
    EXPECT_THAT(Series("hold"), ElementsAre(64, 79, 80));
}

TEST_F(MarketTest, EarlierDaysAreAskedForOneByOneDownToIndexZero)
{
    Apply(DataKind::Min1, BarsPush(Minutes(TODAY, 0, 1)));
    ShowBars(ChartPeriod::AnyMinutes, 2);
    WantBars(50);
    // Days are asked for by index, so the ware's latest index has to be known before any day can
    // be requested.
    EXPECT_THAT(requests, ElementsAre(WareIndexRequest()));
    Apply(DataKind::WareIndex, BaseText("01A1=2"));
    EXPECT_TRUE(chart.AllowRequest());
    requests.clear();

    WantBars(50);
    // The false marks a part with more to come. Both parts together make up day 2, with three
    // minutes.
    manager.WareList().ApplyPush(0xF131, PastMinutesPush(2, Minutes(20240312, 0, 1)), false);
    manager.WareList().ApplyPush(0xF131, PastMinutesPush(2, Minutes(20240312, 1, 2)), true);
    // An empty day does not end the search; the next lower index is asked for. After index 0 there
    // is nothing left to ask.
    Apply(DataKind::HisMin1, PastMinutesPush(1, {}));
    Apply(DataKind::HisMin1, PastMinutesPush(0, Minutes(20240308, 0, 2)));
    EXPECT_THAT(requests, ElementsAre(TApplyHisM1Rcd{"01", "A1", 2}, TApplyHisM1Rcd{"01", "A1", 1},
                                      TApplyHisM1Rcd{"01", "A1", 0}));
    EXPECT_THAT(Series("date"), ElementsAre(20240308, 20240312, 20240312, TODAY));
    // Groups of two do not reach across days: the third minute of the 12th stays alone at 09:02
    // and is not joined with today's 09:00.
    EXPECT_THAT(Series("time"), ElementsAre(901, 901, 902, 900));

    // Day 2 was complete, so a new push for it replaces its three minutes and is not appended to
    // them.
    Apply(DataKind::HisMin1, PastMinutesPush(2, Minutes(20240312, 0, 1)));
    EXPECT_EQ(Ware().GetHisMin1().FindDay(2)->size(), 1u);
}

TEST_F(MarketTest, TheChartMayAskAgainWhenTodayFilledItWhileADayWasOnItsWay)
{
    Apply(DataKind::WareIndex, BaseText("01A1=0"));
    ShowBars(ChartPeriod::Minute1);
    WantBars(5);
    // Today's ten minutes already cover the five wanted while day 0 is still on its way. Its
    // arrival must nevertheless give back the permission that WantBars took away.
    Apply(DataKind::Min1, BarsPush(Minutes(TODAY, 0, 10)));
    Apply(DataKind::HisMin1, PastMinutesPush(0, Minutes(20240312, 0, 3)));
    EXPECT_TRUE(chart.AllowRequest());
}

TEST_F(MarketTest, TheTimeShareGrowsAndItsLastPointIsReplaced)
{
    manager.ShowWare("01", "A1", csMinLine);
    Apply(DataKind::Trend, TrendPush(At(TODAY), {{At(TODAY, 93000), 10, 1, 10, 7}, {At(TODAY, 93100), 11, 2, 22, 7}}));
    Apply(DataKind::Trend,
          TrendPush(At(TODAY), {{At(TODAY, 93100), 12, 3, 34, 8}, {At(TODAY, 93200), 9.01f, 4, 36, 9}}));
    EXPECT_THAT(Series("ttime"), ElementsAre(930, 931, 932));
    EXPECT_THAT(Series("close"), ElementsAre(10, 12, "9.01"_c));
    EXPECT_THAT(Series("vol"), ElementsAre(1, 3, 4));
    EXPECT_THAT(Series("amount"), ElementsAre(10, 34, 36));
    EXPECT_THAT(Series("hold"), ElementsAre(7, 8, 9));
    // The time axis covers the block's whole session from 09:30 to 09:34, five minutes, although
    // only three have points.
    EXPECT_EQ(Series("time").size(), 5u);

    // A push for another day discards the points of the day before. A price that is not a number
    // is stored as 0.
    Apply(DataKind::Trend, TrendPush(At(20240314), {{At(20240314, 93000), std::numeric_limits<float>::quiet_NaN()}}));
    EXPECT_EQ(Ware().GetTrend().GetCount(), 1);
    EXPECT_EQ(Ware().GetTrend().GetPoint(0)->price, 0);
}

TEST_F(MarketTest, TicksReachTheChartOnceAndABarePrefixRefillsIt)
{
    EXPECT_TRUE(Ware().GetContDtlPart().GetLastTimeParams().IsEmpty());
    ShowBars(ChartPeriod::Day);
    const Tick late{At(TODAY, 93005), 10.5, 3, 1};
    Apply(DataKind::ContDtlPart, TicksPush({{At(TODAY, 93004), 10, 1, 0}, late}));
    // Identical ticks are separate trades and are all kept. Three now share the last second, which
    // gives TimeCnt=3, and the two pushes give four info ticks. The full list goes to the detail
    // ticks and does not add to these four.
    Apply(DataKind::ContDtlPart, TicksPush({late, late}));
    Apply(DataKind::ContDtlFull, TicksPush({late}));
    EXPECT_EQ(Ware().GetContDtlPart().GetLastTimeParams().ToLines(), QStringList({"TimeCnt=3", "Time=20240313093005"}));
    EXPECT_EQ(chart.InfoTicks().size(), 4u);
    ASSERT_EQ(chart.DetailTicks().size(), 1u);
    const ChartTick& shown = chart.DetailTicks().front();
    EXPECT_EQ(std::tuple(shown.time, shown.price, shown.volume, shown.direction), std::tuple(93005, 10.5, 3, 1));

    ShowBars(ChartPeriod::Week);
    EXPECT_TRUE(chart.InfoTicks().empty());
    // The reset emptied the chart but not the ware's cache. A push with ids and no ticks brings no
    // data, yet it makes the chart take the four stored ticks again.
    Apply(DataKind::ContDtlPart, TicksPush({}));
    EXPECT_EQ(chart.InfoTicks().size(), 4u);
}

TEST_F(MarketTest, APushCutAtAnyLengthStoresOnlyItsWholeRecords)
{
    const std::vector<Bar> days{{.time = At(20240311)}, {.time = At(20240312)}};
    const std::vector<Tick> ticks(2);
    const auto pastBars = [](TWareClass& ware) {
        const std::vector<Bar>* day = ware.GetHisMin1().FindDay(0);
        return day ? int(day->size()) : 0;
    };
    // `prefix` is the bytes before the first record and `record` the size of one. Bars have 18
    // bytes of ids and one more, then nine values of four bytes; a past day puts eight bytes in
    // front. A trend starts with 4 + 18 + 12 bytes, and a tick takes three values of four bytes
    // and one single byte.
    const struct {
        DataKind kind;
        QByteArray push;
        int prefix;
        int record;
        std::function<int(TWareClass&)> count;
    } cases[] = {
        {DataKind::DayK, BarsPush(days), 19, 36, [](auto& ware) { return ware.GetDayK().Bars().size(); }},
        {DataKind::Min1, BarsPush(days), 19, 36, [](auto& ware) { return ware.GetMin1().GetCount(); }},
        {DataKind::HisMin1, PastMinutesPush(0, days), 27, 36, pastBars},
        {DataKind::Trend, TrendPush(1, {{1}, {2}}), 34, 24, [](auto& ware) { return ware.GetTrend().GetCount(); }},
        {DataKind::ContDtlFull, TicksPush(ticks), 18, 13, [](auto& ware) { return ware.GetContDtlFull().GetCount(); }},
        {DataKind::ContDtlPart, TicksPush(ticks), 18, 13, [](auto& ware) { return ware.GetContDtlPart().GetCount(); }},
    };
    for (const auto& [kind, push, prefix, record, count] : cases) {
        for (int length = 0; length <= push.size(); ++length) {
            // Rebuilds the wares for each length, so that records from the previous cut cannot be
            // counted.
            manager.WareList().ReplaceWares({});
            manager.LoadBaseData();
            // The copy is exactly as long as the cut and has no zero byte behind it. A read past
            // the end then leaves the buffer and does not quietly find the rest of the push.
            const std::vector<char> exact(push.begin(), push.begin() + length);
            Apply(kind, QByteArray::fromRawData(exact.data(), length));
            // For bars cut at 90 bytes, (90 - 19) / 36 gives one whole record; the 35 bytes left
            // over are ignored.
            EXPECT_EQ(count(Ware()), std::max(length - prefix, 0) / record) << int(kind) << " cut at " << length;
            // A past day is entered as soon as its header is whole, even with no bars, because an
            // empty day is an answer too.
            EXPECT_EQ(Ware().GetHisMin1().FindDay(0) != nullptr, kind == DataKind::HisMin1 && length >= prefix);
        }
    }
}

TEST_F(MarketTest, PushesForOtherWaresAndUnknownKindsChangeNothing)
{
    const QByteArray push = BarsPush(Minutes(TODAY, 0, 2));
    Apply(DataKind::Min1, push);
    for (const int kind : {0, 2, 9, 16})
        Apply(static_cast<DataKind>(kind), BarsPush(Minutes(TODAY, 0, 1)));
    Apply(DataKind::Min1, BarsPush(Minutes(TODAY, 0, 1)).replace(0, 2, "99"));
    // One byte short of a whole bar, so there is no record to apply.
    Apply(DataKind::Min1, push.first(19 + 35));
    manager.WareList().ApplyPush(0xF105, push.first(19 + 36), true);
    EXPECT_EQ(Ware().GetMin1().GetCount(), 2);
}

} // namespace
