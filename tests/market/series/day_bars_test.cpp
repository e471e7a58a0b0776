/*
 * Feeds day bars, live quotes and ex-rights records to a small market, then checks what the chart
 * shows and which history requests go out. Answer stores bars for one ware, Trade sets its quote
 * for today, ShowBars picks the period and WantBars makes the chart ask for more. The manager
 * serves that from stored bars or raises a request, which the fixture collects in `requests`. The
 * order of calls matters, since ShowBars resets the chart and an answer may arrive after it.
 */
#include "tests/market/support/market_test.h"

#include "market/series/bar_grouping.h"
#include "market/series/day_k.h"

using namespace QuoteSlot;
using testing::ElementsAre;

namespace {

/// Each opens at `price`, closes 1 higher, and trades 10 units.
std::vector<Bar> Days(std::initializer_list<int> dates, float price = 12)
{
    std::vector<Bar> bars;
    // At the default price a day opens at 12, peaks at 14, bottoms at 10 and closes at 13; the
    // expected values below build on these numbers.
    for (const int date : dates)
        bars.push_back({At(date), price, price + 2, price - 2, price + 1, 10, 100, 5});
    return bars;
}

/// The days from `first` to `last` of one month.
std::vector<Bar> DayRange(int first, int last)
{
    std::vector<Bar> bars;
    // The date is counted up as a plain number, so a range across a month's end would run through
    // dates that do not exist. Weekends are included, which gives a full week seven bars.
    for (int date = first; date <= last; ++date)
        bars.push_back(Days({date}).front());
    return bars;
}

class DayBars : public MarketTest {
public:
    void Trade(Currency price, int volume)
    {
        // Open 15, high 20 and low 11 differ from a default day's 12, 14 and 10, so a merged bar
        // shows which source each value came from. The volume is the day's running total, not one
        // trade's.
        Quote("01A1", {{OpenPrice, 15}, {HighPrice, 20}, {LowPrice, 11}, {NewPrice, price}, {ContNum, volume}});
    }

    void Answer(const std::vector<Bar>& bars) { Apply(DataKind::DayK, BarsPush(bars)); }

    static HistoryRequest Asking(const QString& start, const QString& end, int count)
    {
        return TApplyHisDayRcd{"01", "A1", start, end, count};
    }
};

TEST(BarGrouping, CalendarPeriodsEndWhereTheCalendarDoes)
{
    // Weeks run from Monday to Sunday: 8 March 2024 is a Friday, the 11th a Monday and the 17th a
    // Sunday. 20230313 and 20240311 both fall in week 11 of their years, so comparing week numbers
    // alone would join them. New Year splits a week even between a Tuesday and a Wednesday.
    const struct {
        ChartPeriod period;
        int first;
        int second;
        bool together;
    } cases[] = {
        {ChartPeriod::Week, 20240308, 20240311, false},   {ChartPeriod::Week, 20240311, 20240317, true},
        {ChartPeriod::Week, 20230313, 20240311, false},   {ChartPeriod::Week, 20241231, 20250101, false},
        {ChartPeriod::Month, 20240301, 20240331, true},   {ChartPeriod::Month, 20240229, 20240301, false},
        {ChartPeriod::Quarter, 20240101, 20240331, true}, {ChartPeriod::Quarter, 20240331, 20240401, false},
    };
    for (const auto& [period, first, second, together] : cases)
        EXPECT_EQ(GroupBars(Days({first, second}), period, 1).size(), together ? 1u : 2u) << first << ' ' << second;
}

TEST_F(DayBars, PushesAreMergedByDayAndThePushedBarWins)
{
    Answer(Days({20240305, 20240306}));
    Answer(Days({20240301}));
    Answer(Days({20240308}));
    // The 8th lies between pushed days but is not itself pushed, so it must keep its 12. Replacing
    // the whole span from the 6th to the 11th would lose it.
    Answer(Days({20240306, 20240307, 20240311}, 30));
    std::vector<std::pair<int, float>> stored;
    for (const Bar& bar : Ware().GetDayK().Bars())
        stored.emplace_back(DateNumber(bar.time) % 100, bar.open);
    EXPECT_EQ(stored, (decltype(stored){{1, 12}, {5, 12}, {6, 30}, {7, 30}, {8, 12}, {11, 30}}));
}

TEST_F(DayBars, OlderBarsAreLoadedUntilAShortAnswerMarksTheListingDay)
{
    Answer(DayRange(20240309, TODAY));
    Trade(16, 7);
    ShowBars(ChartPeriod::Day);
    // The two stored days before today are enough, so no request goes out. Today's close is the
    // quote's 16, although a stored bar for today closes at 13.
    WantBars(2);
    EXPECT_THAT(Series("date"), ElementsAre(20240311, 20240312, TODAY));
    EXPECT_THAT(Series("close"), ElementsAre(13, 13, 16));
    EXPECT_TRUE(chart.AllowRequest());

    // Two older days are left, fewer than the five wanted, so the request ends at the oldest day
    // held and asks for five.
    WantBars(5);
    EXPECT_THAT(requests, ElementsAre(Asking("", "20240309", 5)));
    EXPECT_FALSE(chart.AllowRequest());
    // One bar in answer to five means that nothing older exists. Its day becomes the registration
    // date, and the chart is not allowed to ask again.
    Answer(Days({20240308}));
    EXPECT_THAT(Series("date"), ElementsAre(20240308, 20240309, 20240310, 20240311, 20240312, TODAY));
    EXPECT_EQ(Ware().RegDateUnix(), At(20240308));
    EXPECT_FALSE(chart.AllowRequest());
    WantBars(5);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(DayBars, AfterCatchingUpOlderBarsAreAskedForWithoutAStart)
{
    Answer(DayRange(20240311, 20240312));
    // Moving the block on to the 14th leaves the 13th missing, as the stored bars end at the 12th.
    // The gap is asked for first, from the 12th with no end and a count of 0, and older bars only
    // after that.
    Apply(DataKind::NewDay, BaseText("BID=01|FD=20240314"));
    requests.clear();
    ShowBars(ChartPeriod::Day);
    WantBars(10);
    Answer(Days({TODAY}));
    Answer({});
    EXPECT_THAT(requests, ElementsAre(Asking("20240312", "", 0), Asking("", "20240311", 10)));
    EXPECT_THAT(Series("date"), ElementsAre(20240311, 20240312, TODAY));
}

TEST_F(DayBars, RequestsEndForAWareWithoutHistory)
{
    Trade(16, 7);
    ShowBars(ChartPeriod::Day);
    WantBars(10);
    Answer({});
    Answer({});
    // With no bars held, the first request has neither start nor end and asks for 100. The second
    // asks for bars up to today, and its empty answer ends the asking.
    EXPECT_THAT(requests, ElementsAre(Asking("", "", 100), Asking("", "20240313", 10)));
    EXPECT_THAT(Series("date"), ElementsAre(TODAY));
    EXPECT_FALSE(chart.AllowRequest());
}

TEST_F(DayBars, AnAnswerForAChartThatWasResetMeanwhileAsksForNothing)
{
    Trade(16, 7);
    ShowBars(ChartPeriod::Day);
    WantBars(10);
    // The reset drops the wait for the day bars. Their late answer must not set off a follow-up
    // request for the weekly chart, which has not asked for anything yet.
    ShowBars(ChartPeriod::Week);
    Answer(DayRange(20240301, 20240312));
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_TRUE(chart.AllowRequest());
}

TEST_F(DayBars, TheAnswerToAnEarlierRequestDoesNotEndTheHistoryForGood)
{
    Answer(DayRange(20240311, 20240312));
    ShowBars(ChartPeriod::Day);
    WantBars(3);
    ShowBars(ChartPeriod::Week);
    WantBars(1);
    // A wanted week counts as seven days, hence 7 here and 14 for the two weeks at the end.
    ASSERT_THAT(requests, ElementsAre(Asking("", "20240311", 3), Asking("", "20240311", 7)));
    // These three bars satisfy the first request but fall short of the seven asked for last, which
    // looks like the end of the history. The full answer after them must lift that again, or the
    // last WantBars would ask for nothing.
    Answer(DayRange(20240308, 20240310));
    Answer(DayRange(20240304, 20240310));
    WantBars(2);
    EXPECT_EQ(requests.back(), Asking("", "20240304", 14));
}

TEST_F(DayBars, TodaysQuoteIsMergedIntoItsOwnWeek)
{
    Answer(DayRange(20240227, 20240229));
    Answer(DayRange(20240301, 20240312));
    ShowBars(ChartPeriod::Week);
    WantBars(1);
    EXPECT_THAT(Series("date"), ElementsAre(20240310, 20240312));
    // Seven days are loaded, the 6th to the 12th: five in the week that ends on the 10th and two
    // in the current one, at 10 units each.
    EXPECT_THAT(Series("vol"), ElementsAre(50, 20));

    Trade(16, 7);
    // The second quote replaces the first, so the week's volume becomes 20 + 9 = 29 and not 20 + 7
    // + 9. The week keeps its own open of 12 and low of 10, and takes the high and close from the
    // quote.
    Trade(17, 9);
    EXPECT_THAT(Series("date"), ElementsAre(20240310, TODAY));
    EXPECT_THAT(Series("open"), ElementsAre(12, 12));
    EXPECT_THAT(Series("high"), ElementsAre(14, 20));
    EXPECT_THAT(Series("low"), ElementsAre(10, 10));
    EXPECT_THAT(Series("close"), ElementsAre(13, 17));

    // The week that had been cut short is made whole.
    WantBars(1);
    EXPECT_THAT(Series("date"), ElementsAre(20240303, 20240310, TODAY));
    EXPECT_THAT(Series("vol"), ElementsAre(10, 70, 29));

    ShowBars(ChartPeriod::Month);
    Ware().SetRegDateUnix(At(20240227));
    WantBars(5);
    EXPECT_THAT(Series("date"), ElementsAre(20240229, TODAY));
    // Three days of February give 30; twelve days of March and the quote give 120 + 9.
    EXPECT_THAT(Series("vol"), ElementsAre(30, 129));
}

TEST_F(DayBars, TodayIsABarOfItsOwnInANewWeekAndAmongNDays)
{
    Answer(DayRange(20240301, 20240310));
    Trade(16, 7);
    ShowBars(ChartPeriod::Week);
    WantBars(1);
    EXPECT_THAT(Series("date"), ElementsAre(20240310, TODAY));
    EXPECT_THAT(Series("vol"), ElementsAre(70, 7));

    // Six stored days form two full groups, the 5th to the 7th and the 8th to the 10th, each dated
    // by its last day. Today starts a third group.
    ShowBars(ChartPeriod::AnyDays, 3);
    WantBars(2);
    EXPECT_THAT(Series("date"), ElementsAre(20240307, 20240310, TODAY));
    EXPECT_EQ(chart.Week(), "3天");
}

TEST_F(DayBars, AnExRightsAnswerReplacesAllRecords)
{
    // This record is gone after the next push, although that push names only the other ware: an
    // answer replaces the records of all wares.
    Apply(DataKind::Cqcx, BaseText("WID=02B1|DT=20240101|RT=10:1"));
    // Records end up sorted by date, and the later of two with the same date wins. An unreadable
    // ratio with its colon falls back to 1:0 and keeps the dividend, while a ratio without a colon
    // or a date that is no number drops the record.
    Apply(DataKind::Cqcx,
          BaseText("WID=01A1|DT=20240301|RT=10:9;WID=01A1|DT=20230601|RT=x:y|ED=1.5;WID=01A1|DT=20240301|RT=10:2|RP=3;"
                   "WID=01A1|DT=20240302|RT=10;WID=01A1|DT=soon|RT=1:1"));
    EXPECT_THAT(Ware().cqcx().Records(),
                ElementsAre(CqcxRecord{20230601, 1, 0, 0, "1.5"_c}, CqcxRecord{20240301, 10, 2, 3}));
    EXPECT_FALSE(Ware("02B1").cqcx().HasRecords());
}

TEST(ExRights, AdjustsTheDaysOnOneSideOfEachRecord)
{
    TCQCXClass records;
    records.AddRecord({.date = 20240201, .base = 10, .shares = 10, .price = 4, .dividend = 20});
    records.AddRecord({.date = 20240301, .base = 10, .shares = 2});
    // A record's own day already counts as after it. Adjusting backwards on 20240131 applies both
    // records, oldest first: (12 - 2 + 4) / 2 / 1.2, with the volume 10 * 2 * 1.2 = 24. Adjusting
    // forwards on 20240301 starts from the newest: 12 * 1.2 = 14.4, then 2 * 14.4 - 4 + 2 = 26.8.
    // The flag decides whether the volume is scaled too; 5 / 2 becomes 3 and 1 / 2.4 becomes 1,
    // while 0 stays 0.
    const struct {
        int date;
        CqcxAdjustment adjustment;
        std::uint32_t volume;
        float price;
        std::uint32_t adjustedVolume;
    } cases[] = {
        {20240131, {ckNormal, true}, 10, 12, 10},
        {20240301, {ckBefore, true}, 10, 12, 10},
        {20240229, {ckBefore, false}, 10, 10, 10},
        {20240131, {ckBefore, true}, 10, (12 - 2 + 4) / 2.0 / 1.2, 24},
        {20240131, {ckAfter, true}, 10, 12, 10},
        {20240201, {ckAfter, true}, 5, 2 * 12 - 4 + 2, 3},
        {20240301, {ckAfter, true}, 1, 2 * 14.4 - 4 + 2, 1},
        {20240301, {ckAfter, true}, 0, 26.8, 0},
    };
    for (const auto& [date, adjustment, volume, price, adjustedVolume] : cases) {
        const Bar bar = records.Adjust({At(date), 12, 12, 12, 12, volume}, adjustment);
        for (const float adjusted : {bar.open, bar.high, bar.low, bar.close})
            EXPECT_FLOAT_EQ(adjusted, price) << date;
        EXPECT_EQ(bar.volume, adjustedVolume) << date;
    }
}

TEST_F(DayBars, TheChartsAdjustmentAppliesToHistoryAndToToday)
{
    Apply(DataKind::Cqcx, BaseText("WID=01A1|DT=20240312|RT=1:1"));
    Answer(DayRange(20240311, 20240312));
    Trade(16, 7);
    ShowBars(ChartPeriod::Day);
    chart.SetcqcxKind(ckAfter);
    WantBars(2);
    // One new share for each old one doubles prices from the 12th on: 13 becomes 26 and today's 16
    // becomes 32. The other direction halves the 11th instead, to 6.5, and leaves today as quoted.
    EXPECT_THAT(Series("close"), ElementsAre(13, 26, 32));
    chart.SetcqcxKind(ckBefore);
    WantBars(2);
    EXPECT_THAT(Series("close"), ElementsAre("6.5"_c, 13, 16));
}

} // namespace
