#include "tests/market/support/market_test.h"

#include <random>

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
    const QObject watcher;
    QObject::connect(&manager, &TMarketManageClass::OnWareChange, &watcher,
                     [&](TWareClass*, int type) { reported = type; });
    Quote("01A1", {});
    EXPECT_EQ(reported, CHANGE_FLASHING | CHANGE_PLAIN);
}

TEST(MarketTime, ImpossibleDatesAreZero)
{
    EXPECT_EQ(SecondsOfDate(19991231), 946598400u);
    for (const int date : {0, 999, 20230229, 20241301, 19691231, 99991231, -20240101})
        EXPECT_EQ(SecondsOfDate(date), 0u) << date;
}

TEST(WareRates, RatesAreTheExactQuotientsWhereverTheyAreDividedInFloatingPoint)
{
    // Each rate is F x P / Q in ten-thousandths, rounded half to even: ChangeRate with F = 10^6 (four decimals), the
    // others with F = 10^4 and then to two decimals. Below 2^51 in size numerator and denominator are divided in
    // floating point: ChangeRate's day volume meets that bound at about 225,000 units, the book's difference of
    // OrderRate at 22.5 million. Each P straddles 2^51 / F, and one quotient in two is a half or beside one.
    std::mt19937_64 random(41);
    const auto uniform = [&](std::int64_t least, std::int64_t most) {
        return std::uniform_int_distribution(least, most)(random);
    };
    // A numerator P of either sign and a denominator Q > 0 for the factor F, each a multiple of `step`.
    const auto operands = [&](std::int64_t factor, std::int64_t step) -> std::pair<std::int64_t, std::int64_t> {
        const std::int64_t size = ((std::int64_t(1) << 51) / factor) * uniform(1, 8) / 2;
        const std::int64_t sign = uniform(0, 1) ? 1 : -1;
        if (uniform(0, 1)) {
            const std::int64_t q = uniform(1, std::int64_t(1) << 52) / step * step;
            return {sign * (uniform(0, size) / step * step), std::max(q, step)};
        }
        // F x (2k + 1) t / (2 F t) is k + 1/2.
        const std::int64_t odd = 2 * uniform(0, 4999) + 1;
        const std::int64_t t = std::max<std::int64_t>(size / odd / (2 * step) * (2 * step), 2 * step);
        return {sign * (odd * t + uniform(-1, 1) * step), 2 * factor * t};
    };
    const auto rounded = [](Int128 p, Int128 q, std::int64_t factor, std::int64_t step) {
        return Currency::FromRaw(static_cast<std::int64_t>(DivideHalfEven<Int128>(p * factor, q) * step));
    };

    TWareClass ware;
    for (int i = 0; i < 100'000; ++i) {
        // A change of price is rounded to the ware's decimals before its rate is taken, and may be beyond 2^51 itself.
        constexpr std::int64_t STEPS[] = {10'000, 100, 1};
        const std::int64_t step = STEPS[i % 3];
        ware.SetInfo({.decimals = 2 * (i % 3)});
        const auto [volume, holding] = operands(1'000'000, 1);
        const auto [difference, book] = operands(10'000, 2);
        auto [change, close] = operands(10'000, step);
        if (i % 4 == 0)
            change = uniform(-(std::int64_t(1) << 53), std::int64_t(1) << 53);
        const auto [range, _] = operands(10'000, 1);
        const std::int64_t bids = (book + difference) / 2;
        const std::int64_t asks = (book - difference) / 2;
        const std::int64_t low = uniform(0, 1'000'000);
        const SlotValue values[] = {
            {ContNum, Currency::FromRaw(volume)},          {HoldNum, Currency::FromRaw(holding)},
            {BuyNum1, Currency::FromRaw(bids / 3)},        {BuyNum1 + 4, Currency::FromRaw(bids - bids / 3)},
            {SaleNum1 + 2, Currency::FromRaw(asks)},       {YClosePrice, Currency::FromRaw(close)},
            {NewPrice, Currency::FromRaw(close + change)}, {LowPrice, Currency::FromRaw(low)},
            {HighPrice, Currency::FromRaw(low + range)},
        };
        ware.ApplyQuote(values, 0);
        const bool traded = close + change > 0;
        const Currency upLose = traded ? rounded(change, step, 1, step) : 0;
        ASSERT_THAT(ValuesOf(ware, {ChangeRate, OrderRate, UpLose, UpLoseRate, VibRate}),
                    ElementsAre(rounded(volume, holding, 1'000'000, 1), rounded(difference, book, 10'000, 100), upLose,
                                traded ? rounded(upLose.Raw(), close, 10'000, 100) : 0,
                                rounded(range, close, 10'000, 100)))
            << i;
    }
}

} // namespace
