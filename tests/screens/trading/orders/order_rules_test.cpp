/*
 * Checks two order calculations from tables of cases: the largest purchase that funds allow, and
 * the quantity that a quantity kind stands for.
 */
#include "tests/support/testing.h"

#include "screens/trading/orders/order_rules.h"

// Rounding goes down twice, to whole units and then to whole lots: 10000 / (9.99 + 0.01) = 1000,
// which is three lots of 300, so 900. The four cases without an answer are a lot of 0, a price of
// 0, a fee that brings the cost of a unit to 0, and negative funds.
TEST(OrderRules, FundsBuyWholeLotsAfterTheCommission)
{
    using enum Commission::Type;
    const struct {
        Currency funds;
        Currency price;
        Commission fee;
        int lot;
        std::optional<std::int64_t> most;
    } cases[] = {
        {10000, "9.99"_c, {PerUnit, "0.01"_c}, 1, 1000},
        {10000, "9.99"_c, {PerUnit, "0.01"_c}, 100, 1000},
        {10000, "9.99"_c, {PerUnit, "0.01"_c}, 300, 900},
        {10000, 10, {Rate, "0.0003"_c}, 1, 999},
        {"1000.2999"_c, "0.001"_c, {Rate, "0.0003"_c}, 1, 999999}, // The cost of a unit has seven decimals.
        {10000, 10, {Rate, 0}, 0, std::nullopt},
        {10000, 0, {PerUnit, 1}, 1, std::nullopt},
        {10000, 10, {PerUnit, -10}, 1, std::nullopt},
        {-10000, 10, {Rate, 0}, 1, std::nullopt},
    };
    for (const auto& [funds, price, fee, lot, most] : cases)
        EXPECT_EQ(MaxBuyQuantity(funds, price, fee, lot), most) << price.ToString() << " in lots of " << lot;
}

// Kinds from 7 on index the trader's list, so 7 is 2/3 of 1000, cut to 666. A ratio with the
// denominator 0, a kind past the end of the list and a negative kind give 0.
TEST(OrderRules, AQuantityKindIsAFractionOrOneOfTheTradersRatios)
{
    const QList<TLockNumRcd> ratios{{"two thirds", 2, 3}, {"damaged", 1, 0}};
    for (const auto& [kind, quantity] : {std::pair(1, 1000), {3, 333}, {7, 666}, {8, 0}, {9, 0}, {-1, 0}})
        EXPECT_EQ(RatioQuantity(kind, 1000, ratios), quantity) << "kind " << kind;
}
