/*
 * Runs the test exchange's market feed against the client's manager and chart, over a real
 * connection. A test loads the base data, subscribes, lets the feed trade or advance its clock,
 * and compares what reached the wares and the chart. Requests made by the manager go out through
 * PushReceiver, which also takes in the pushes and applies them to the ware list. Since pushes
 * arrive through the event loop, a test has to settle or wait before it reads a result.
 */
#include "tests/market/support/market_test.h"

#include "core/messages/module_messages.h"
#include "core/requests/market_data.h"
#include "market/quotes/ranking_board.h"
#include "market/series/cont_dtl.h"
#include "market/series/day_k.h"
#include "market/series/min1.h"
#include "market/series/trend.h"
#include "tests/core/support/session_test.h"

#include <numeric>

using namespace QuoteSlot;
using exchange::MarketFeed;

namespace {

// The values go out in the subscription request, so they must match what the feed expects and
// cannot be renumbered.
enum SubscriptionKind { QUOTES = 0, DAY_BARS = 2, TIME_SHARE = 3, MINUTE_BARS = 4, ALL_TICKS = 5 };

// The code of the marker that Settle sends behind the real pushes.
constexpr int UNUSED_PUSH = 0xF121;

// Stands in for the window that owns the requests: answers and pushes reach it as events. The
// manager's wish for history is posted without waiting, so its answer comes back by the same way.
class PushReceiver : public QObject {
public:
    explicit PushReceiver(TMarketManageClass& manager)
        : wares_(manager.WareList())
    {
        requests.SetOwnerWindow(this);
        connect(&manager, &TMarketManageClass::OnRequestData, this, [this](const HistoryRequest& request) {
            const auto [protocol, body] = RequestTextOf(request);
            requests.Post(protocol, body);
        });
    }

    TApplyMarketData requests;
    bool markerSeen = false;

protected:
    void customEvent(QEvent* event) override
    {
        const WindowMessage* message = MessageEvent::From(event);
        // The marker is picked out before the other messages, since it carries nothing that the
        // ware list could apply.
        if (message && message->p2 == UNUSED_PUSH)
            markerSeen = true;
        else if (message && message->p1 == WITH_CONTENT)
            wares_.ApplyPush(static_cast<int>(message->p2), message->bytes, requests.IsAnswerComplete());
    }

private:
    TWareListClass& wares_;
};

Currency Sum(const std::vector<Currency>& values)
{
    // The start value fixes the type of the sum: with a plain 0 it would be added up as int and
    // lose the decimals.
    return std::accumulate(values.begin(), values.end(), Currency());
}

/// A manager and a chart that are fed over TCP, on 6 January 2025 at 10:00:30.
class Feed : public SessionTest {
public:
    Feed()
    {
        // Client and feed start from the same time, and both are set before the connection is
        // made.
        SetNow(START);
        OnFeed([](MarketFeed& feed) { feed.Restart(START); });
        Host().ConnectMarket();
        chart.resize(1200, 700);
        manager.SetTechView(&chart);
    }

    void OnFeed(const std::function<void(MarketFeed&)>& work)
    {
        // Callers pass lambdas that refer to their own locals, so the work has to be finished when
        // Run returns.
        Exchange().Run([&](exchange::Venue& venue) { work(venue.feed); });
    }

    QByteArray Ask(const QString& protocol)
    {
        // The version tells the feed which block list the client has, so a second request for the
        // same list is answered without the data.
        EXPECT_TRUE(link.requests.Execute(protocol, {{"Ver", manager.BlockInfo().GetVersion()}})) << protocol;
        return link.requests.GetAnswerBytes();
    }

    void LoadBaseData()
    {
        TWareListClass& wares = manager.WareList();
        manager.BlockInfo().AddData(Ask("PL_ApplyBlock"), true);
        wares.ApplyData(DataKind::WareInfo, Ask("PL_ApplyWare"), true);
        wares.ApplyData(DataKind::Category, Ask("PL_ApplyKind"), true);
        wares.ApplyData(DataKind::Cqcx, Ask("PL_cqcx"), true);
        manager.LoadBaseData();
        wares.ApplyData(DataKind::BlockDate, Ask("PL_BlockDate"), true);
        Settle();
    }

    /// Waits until the feed has served every request so far, and all that it has pushed has been taken in.
    void Settle()
    {
        // The answer to this request shows that the feed has dealt with those sent before it.
        Ask("PL_ApplyKind");
        // Cleared before the marker is sent; otherwise the one from an earlier call would end the
        // wait at once.
        link.markerSeen = false;
        // The connection keeps the order, so once the marker is seen, all that was pushed before
        // it has been handled.
        Exchange().SendToAll(Exchange().MarketPort(), exchange::Packet{.code = UNUSED_PUSH}.ToBytes());
        EXPECT_TRUE(WaitFor([this] { return link.markerSeen; }));
    }

    void Subscribe(SubscriptionKind kind, const FieldList& extra = {})
    {
        link.requests.Subscribe("01TEA01", {}, "Only", kind, extra);
        Settle();
    }

    void Deal(Currency price, int quantity, bool byBuyer = true)
    {
        // The feed knows the ware as TEA01; the client puts the block in front, 01TEA01.
        OnFeed([&](MarketFeed& feed) { feed.ReportDeal("TEA01", price, quantity, byBuyer); });
        Settle();
    }

    // The key has to exist, for the result of the search is dereferenced unchecked.
    TWareClass& Ware(const QString& key = "01TEA01") { return *manager.WareList().FindWare(key); }
    std::vector<Currency> Series(const QString& name) const { return ChartSeries(chart, name); }

    static inline const QDateTime START{QDate(2025, 1, 6), QTime(10, 0, 30)};

    // The order matters: the manager holds a pointer to the chart and the link refers to the
    // manager's ware list, so they are destroyed link first and chart last.
    TTechViewControl chart;
    TMarketManageClass manager;
    PushReceiver link{manager};
};

TEST_F(Feed, ServesTheBaseDataAgainAndAgain)
{
    // The second round shows that loading again replaces the data: the count stays at 40.
    for (int load = 0; load < 2; ++load) {
        LoadBaseData();
        EXPECT_EQ(manager.BlockInfo().GetSWBlockList(), "02,01,03,");
        EXPECT_EQ(manager.BlockInfo().GetLevel("03"), 3);
        EXPECT_EQ(manager.Categories().GetCategories().front(), (WareCategory{"农副消费", ",02,01,"}));
        ASSERT_EQ(manager.WareList().GetCount(), 40);
        EXPECT_EQ(Ware().WareName(), "普洱熟茶");
        EXPECT_EQ(Ware().GetTradeDate(), 20250106);
        EXPECT_EQ(Ware().cqcx().Records().back(), (CqcxRecord{20241207, 10, 2, 0, 15}));
        EXPECT_EQ(Ware().DataIndex(), 9);
        // Listed on the very day, so there is no earlier day in its history and the index is -1.
        EXPECT_EQ(Ware("01TEA08").DataIndex(), -1);
        EXPECT_EQ(Ware("01TEA08").RegDate(), "20250106");
        EXPECT_EQ(Ware("02GRN05").ChgPrice(), "0.002"_c);
        EXPECT_TRUE(Ware("01IDX01").IsExponent());
    }
    // The client's version is current, so the short answer takes the place of the list.
    EXPECT_EQ(Ask("PL_ApplyBlock"), "ST=D");

    OnFeed([](MarketFeed& feed) {
        feed.DropWare("TEA02");
        feed.AddWare(exchange::SeedWares(41).back());
    });
    Settle();
    // The new ware arrives as a push, but the dropped one stays until the next load: 40 + 1 = 41.
    EXPECT_EQ(manager.WareList().GetCount(), 41);
    LoadBaseData();
    EXPECT_EQ(manager.WareList().FindWare("01TEA02"), nullptr);
    EXPECT_EQ(Ware("01TEA01001").WareName(), "普洱熟茶1号");
}

TEST_F(Feed, WaresBeyondOnePacketFollowAsPushes)
{
    // So many wares do not fit into one answer; the Settle in LoadBaseData waits for the rest.
    OnFeed([](MarketFeed& feed) { feed.Restart(START, exchange::SeedWares(2000)); });
    LoadBaseData();
    link.requests.Subscribe({}, "01,02,03,", "Only", QUOTES);
    Settle();
    ASSERT_EQ(manager.WareList().GetCount(), 2000);
    EXPECT_EQ(manager.BlockInfo().FindBlock("03")->wareKeys.size(), 600);
    for (const exchange::SeedWare& seed : exchange::SeedWares(2000))
        ASSERT_EQ(Ware(seed.blockId + seed.id).GetValue(NewPrice), seed.price) << seed.id;
}

TEST_F(Feed, SnapshotsCarryExactValuesAndKeepMoving)
{
    LoadBaseData();
    // The empty entry between the commas must not end the list: block 03 behind it is checked
    // below.
    link.requests.Subscribe({}, "01,02,,03,", "Only", QUOTES);
    OnFeed([](MarketFeed& feed) {
        // One level a side replaces the whole book, so the second bid becomes 0. The order rate is
        // (300 - 100) / (300 + 100) = 50%.
        feed.ReportBook("GRN01", {.bids = {{"5.279"_c, 300}}, .asks = {{"5.283"_c, 100}}});
        feed.PushQuote("GRN01", [](exchange::FeedQuote& quote) { quote.fiveMinuteChange = "-1.27"_c; });
    });
    Settle();
    const TWareClass& rice = Ware("02GRN01");
    const std::pair<int, Currency> expected[] = {{NewPrice, "5.281"_c},    {UpLose, "0.045"_c},
                                                 {BuyPrice1, "5.279"_c},   {BuyPrice1 + 1, 0},
                                                 {UpLoseRate5, "-1.27"_c}, {OrderRate, 50}};
    for (const auto& [slot, value] : expected)
        EXPECT_EQ(rice.GetValue(slot), value) << slot;
    EXPECT_EQ(Ware("03MET01").GetValue(SalePrice1 + 2), 68940);
    EXPECT_EQ(Ware("03MET01").GetValue(SalePrice1 + 3), 0);

    // A copy, whereas `rice` refers to the ware itself and follows the pushes.
    const Currency volume = rice.GetValue(ContNum);
    OnFeed([](MarketFeed& feed) {
        for (int second = 0; second < 100; ++second)
            feed.Advance(1);
    });
    Settle();
    EXPECT_GT(rice.GetValue(ContNum), volume);
    EXPECT_LT(rice.GetValue(BuyPrice1), rice.GetValue(SalePrice1));

    TSynthesizeSortControl board;
    board.SetSynthesizeSort(&manager.WareList().SynthesizeSort());
    board.resize(1024, 560);
    board.show();
    QTest::mouseClick(&board, Qt::LeftButton, {}, board.RowRect(4, 1).center());
    SaveScreen(&board, "market_ranking");
}

TEST_F(Feed, TradesByItselfOnceItIsThawed)
{
    LoadBaseData();
    link.requests.Subscribe({}, "01,02,03", "Only", QUOTES);
    Settle();
    // Counting starts after the feed has settled, so the subscription's own pushes cannot pass for
    // trading.
    const SignalCount changes(manager, &TMarketManageClass::OnWareChange);
    OnFeed([](MarketFeed& feed) { feed.SetFrozen(false); });
    EXPECT_TRUE(WaitFor([&] { return changes.count > 0; }));
}

TEST_F(Feed, TicksGoOnFromWhereTheClientIs)
{
    LoadBaseData();
    Deal("102.5"_c, 7, false);
    Deal("102.5"_c, 8);
    const TContDtlPartClass& latest = Ware().GetContDtlPart();
    // Asks for the last five ticks. The two deals are the newest, so the one of 7 is at index 3;
    // its last field is 1 for a seller's deal, and 0 marks a buyer's.
    Subscribe(DAY_BARS, {{"RcdCnt", 5}, {"MinIdx", -1}});
    ASSERT_EQ(latest.GetCount(), 5);
    EXPECT_EQ(*latest.GetTick(3), (Tick{At(20250106, 100030), 102.5, 7, 1}));

    // -1 means that the client has nothing yet. The later request names the last index it holds,
    // so that the feed goes on from there.
    Subscribe(ALL_TICKS, {{"TickIdx", -1}});
    Deal(103, 9);
    const TContDtlFullClass& all = Ware().GetContDtlFull();
    Subscribe(ALL_TICKS, {{"TickIdx", all.GetCount() - 1}});
    Currency volume;
    for (int index = 0; index < all.GetCount(); ++index)
        volume += all.GetTick(index)->volume;
    // A tick missed or taken in twice at the seam would make the sum differ from the quote's
    // volume.
    EXPECT_EQ(volume, Ware().GetValue(ContNum));

    // Just the deal of 9 is new since the last tick held here, so 5 ticks become 6 and are not
    // loaded afresh.
    Subscribe(DAY_BARS, FieldList{{"RcdCnt", 5}}.Add(latest.GetLastTimeParams()));
    ASSERT_EQ(latest.GetCount(), 6);
    EXPECT_EQ(*latest.GetTick(5), (Tick{At(20250106, 100030), 103, 9, 0}));
}

TEST_F(Feed, TheTimeShareFollowsTheSessionsAndAgreesWithTheQuote)
{
    std::vector<exchange::SeedBlock> blocks = exchange::SeedBlocks();
    // The second block is 01, the one TEA01 belongs to, as the order 02, 01, 03 of the block list
    // shows.
    blocks[1].sessions = "09:30-11:30,13:00-15:00";
    OnFeed([&](MarketFeed& feed) { feed.Restart(START, exchange::SeedWares(), blocks); });
    LoadBaseData();
    manager.ShowWare("01", "TEA01", csMinLine);
    Subscribe(TIME_SHARE, {{"MinIdx", -1}});
    // 09:30 to 10:00 with both ends.
    EXPECT_EQ(Series("close").size(), 31u);

    OnFeed([](MarketFeed& feed) { feed.Advance(3 * 3600 + 120); });
    Deal("101.23"_c, 40);
    std::vector<Currency> axis = Series("time");
    // The clock now stands at 13:02:30. The morning has 121 minutes and the afternoon 3 so far,
    // but 11:30 and 13:00 share a place, which makes 123. The rest of the axis lies ahead and is
    // cut off.
    axis.resize(123);
    EXPECT_EQ(Series("ttime"), axis);
    EXPECT_EQ(Series("close").back(), "101.23"_c);
    EXPECT_EQ(Sum(Series("vol")), Ware().GetValue(ContNum));
}

TEST_F(Feed, MinutesOfEarlierDaysAgreeWithTheirDayBars)
{
    LoadBaseData();
    manager.ShowWareEx("01", "TEA01", 1, ChartPeriod::Minute240, csKLine);
    Subscribe(MINUTE_BARS, {{"MinIdx", -1}});
    // This block trades around the clock: ten hours since midnight are 600 minutes, plus the one
    // at 10:00.
    EXPECT_EQ(Ware().GetMin1().GetCount(), 601);
    EXPECT_EQ(std::ranges::max(Series("high")), Ware().GetValue(HighPrice));
    // The chart asks for older blocks once it is shown and finds its bars too few; index 0 is the
    // oldest block.
    chart.show();
    ASSERT_TRUE(WaitFor([&] { return chart.History().blockIndex == 0; }));
    // A full day has six bars of 240 minutes. Ten earlier days give 60, and today's ten hours fill
    // two and begin a third.
    EXPECT_EQ(Series("date").size(), 10u * 6 + 3);
    const std::vector<Currency> volumes = Series("vol");

    manager.ShowWareEx("01", "TEA01", 1, ChartPeriod::Day, csKLine);
    ASSERT_TRUE(WaitFor([&] { return Series("date").size() > 11; }));
    const std::vector<Currency> days = Series("vol");
    // The last 11 day bars are the same ten days and today, so both ways of adding up have to give
    // the same volume.
    EXPECT_EQ(Sum({days.end() - 11, days.end()}), Sum(volumes));
    const std::vector<Currency> closes = Series("close");
    EXPECT_EQ(closes.end()[-2], Ware().GetValue(YClosePrice));
    SaveScreen(&chart, "market_feed_days");
}

TEST_F(Feed, MonthsReachBackToTheListingDay)
{
    LoadBaseData();
    manager.ShowWareEx("01", "TEA01", 1, ChartPeriod::Month, csKLine);
    Subscribe(DAY_BARS);
    chart.show();
    ASSERT_TRUE(WaitFor([&] { return Series("date").size() > 1; }));
    EXPECT_EQ(Ware().GetDayK().Bars().size(), 420u);
    // November 2023 to January 2025 are 15 months. A month's bar bears the date of its last day,
    // the current one that of today.
    EXPECT_EQ(Series("date").size(), 15u);
    EXPECT_EQ(Series("date").front(), 20231130);
    EXPECT_EQ(Series("date").back(), 20250106);
}

TEST_F(Feed, ANewDayTurnsTodayIntoHistory)
{
    LoadBaseData();
    manager.ShowWareEx("01", "TEA01", 1, ChartPeriod::Day, csKLine);
    Subscribe(MINUTE_BARS);
    chart.show();
    ASSERT_TRUE(WaitFor([&] { return Series("date").size() > 1; }));
    Deal("103.5"_c, 1);
    // Taken before the new day, which sets the quote's volume back to 0.
    const Currency volume = Ware().GetValue(ContNum);

    OnFeed([](MarketFeed& feed) { feed.StartNewDay(); });
    Settle();
    EXPECT_EQ(Ware().GetTradeDate(), 20250107);
    EXPECT_EQ(Ware().GetValue(YClosePrice), "103.5"_c);
    EXPECT_EQ(Ware().GetValue(ContNum), 0);
    EXPECT_EQ(Ware().GetMin1().GetCount(), 1);
    // The index was 9 and grows by one as 6 January joins the history.
    ASSERT_TRUE(WaitFor([&] { return Series("date").size() > 1 && Ware().DataIndex() == 10; }));
    // The new day has no trade yet and so no bar; the last one is yesterday's, with its full
    // volume.
    EXPECT_EQ(Series("date").back(), 20250106);
    EXPECT_EQ(Series("vol").back(), volume);
}

} // namespace
