#include "tests/market/support/market_test.h"

using namespace QuoteSlot;

namespace {

std::vector<Currency> ValuesOf(const TWareClass& ware, std::initializer_list<int> slotList)
{
    std::vector<Currency> values;
    for (const int slot : slotList)
        values.push_back(ware.GetValue(slot));
    return values;
}

using testing::ElementsAre;

TEST_F(MarketTest, AQuoteDerivesItsRatesAndMarketValues)
{
    Quote("01A1", {{YClosePrice, 80},
                   {NewPrice, "80.105"_c},
                   {HighPrice, "81.5"_c},
                   {LowPrice, 79},
                   {ContNum, 100},
                   {InSideNum, 30},
                   {HoldNum, 3000},
                   {FlowNum, 200},
                   {BuyNum1, 10},
                   {BuyNum1 + 4, 10},
                   {SaleNum1, 40}});
    // 0.105 and 0.125 % and 3.125 % are all halves, which go to the even neighbour.
    EXPECT_THAT(ValuesOf(Ware(), {UpLose, UpLoseRate, VibRate, ChangeRate}),
                ElementsAre("0.1"_c, "0.12"_c, "3.12"_c, "3.3333"_c));
    EXPECT_THAT(ValuesOf(Ware(), {OrderBuy, OrderSal, OrderDiff, OrderRate}), ElementsAre(20, 40, -20, "-33.33"_c));
    EXPECT_THAT(ValuesOf(Ware(), {StockMarket, FlowMarket, OutSideNum}), ElementsAre(240315, 16021, 70));

    Quote("01A1", {{NewPrice, 0}});
    EXPECT_THAT(ValuesOf(Ware(), {UpLose, UpLoseRate, StockMarket}), ElementsAre(0, 0, 240000));
    Quote("01A1", {{YClosePrice, 0}});
    EXPECT_EQ(Ware().GetValue(VibRate), "3.12"_c);
}

TEST_F(MarketTest, DerivedValuesFollowTheWareAndItsBlock)
{
    Quote("01A2", {{YClosePrice, 5}, {NewPrice, "5.1234"_c}});
    EXPECT_EQ(Ware("01A2").GetValue(UpLose), "0.123"_c);
    EXPECT_EQ(Ware("01A2").PriceFmtStr(), "%.3f");

    for (const char* key : {"02B1", "01IX"})
        Quote(key, {{BuyNum1 + 2, 3}, {BuyNum1 + 3, 40}, {ContNum, 9}});
    EXPECT_THAT(ValuesOf(Ware("02B1"), {OrderBuy, OutSideNum}), ElementsAre(3, 9));
    EXPECT_THAT(ValuesOf(Ware("01IX"), {OrderBuy, OutSideNum}), ElementsAre(0, 0));
}

TEST_F(MarketTest, TheOrderSumsFollowTheDepthOfTheBlockAsItChanges)
{
    const auto quote = [&] { Quote("01A1", {{BuyNum1, 1}, {BuyNum1 + 1, 2}, {BuyNum1 + 4, 4}}); };
    quote();
    EXPECT_EQ(Ware().GetValue(OrderBuy), 7);
    manager.BlockInfo().AddData(BaseText("ST=M|BID=01|LV=2"), true);
    quote();
    EXPECT_EQ(Ware().GetValue(OrderBuy), 3);
    manager.BlockInfo().AddData(BaseText("Ver=8|BID=01|LV=1|WL=01A1"), true);
    manager.BlockInfo().LoadFromImage();
    quote();
    EXPECT_EQ(Ware().GetValue(OrderBuy), 1);
}

TEST_F(MarketTest, ADerivedValueThatDoesNotFitIsZero)
{
    const Currency huge = 900'000'000'000'000;
    Quote("01A1", {{NewPrice, huge}, {YClosePrice, "0.0001"_c}, {HoldNum, huge}, {BuyNum1, huge}, {BuyNum1 + 1, huge}});
    EXPECT_THAT(ValuesOf(Ware(), {StockMarket, UpLoseRate, OrderBuy, OrderRate}), ElementsAre(0, 0, 0, 100));
}

TEST_F(MarketTest, OnlyChangesAreStampedAndFlagged)
{
    std::int64_t ticks = 100;
    environment.tickCount = [&] { return ticks; };
    SetSlotFlashes(NewPrice, true);
    TWareClass& ware = Ware();

    ware.SetValue(OpenPrice, 5);
    EXPECT_EQ(ware.MarketChangeType(), CHANGE_PLAIN);
    EXPECT_EQ(ware.FlashStamp(OpenPrice), 0);
    ware.ClearChange(CHANGE_PLAIN);
    ware.SetValue(NewPrice, 5);
    ticks = 200;
    ware.SetValue(NewPrice, 5);
    ware.SetValue(OpenPrice, 5);
    EXPECT_EQ(ware.MarketChangeType(), CHANGE_FLASHING);
    EXPECT_EQ(ware.FlashStamp(NewPrice), 100);

    // The order sums are worked out from zero each time, and so always count as changed.
    Quote("01A1", {{BuyNum1, 1}});
    ware.ClearChange(CHANGE_PLAIN);
    int reported = 0;
    QObject::connect(&manager, &TMarketManageClass::OnWareChange, [&](TWareClass*, int type) { reported = type; });
    Quote("01A1", {});
    EXPECT_EQ(reported, CHANGE_FLASHING | CHANGE_PLAIN);
}

TEST(MarketTime, ImpossibleDatesAreZero)
{
    EXPECT_EQ(SecondsOfDate(19991231), 946598400u);
    for (const int date : {0, 999, 20230229, 20241301, 19691231, 99991231, -20240101})
        EXPECT_EQ(SecondsOfDate(date), 0u) << date;
}

} // namespace
