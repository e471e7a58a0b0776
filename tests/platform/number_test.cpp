/*
 * Checks the fixed-point Currency type and the two ways of turning numbers into text,
 * FormatNumber's digit patterns and Format's percent fields. Tables of inputs and expected results
 * cover the edges of the 64-bit range and ties in rounding. Currency's own arithmetic rounds
 * halves to even, while the formatting rounds them away from zero, so the same value can give
 * different digits in the two.
 */
#include "platform/format.h"
#include "tests/support/testing.h"

#include <cmath>

TEST(Currency, ParsesExactlyWithHalvesToEven)
{
    // The raw value counts ten-thousandths, so 10.5 is 105000. 0.00005 is half a unit and goes to
    // the even 0, 0.00015 is one and a half and goes to 2, and 0.000050001 lies just above the
    // half and gives 1.
    const std::pair<QString, std::optional<std::int64_t>> cases[] = {
        {"10.5", 105000},
        {"-0.0001", -1},
        {"0.00005", 0},
        {"0.00015", 2},
        {"0.000050001", 1},
        {"1e2", 1000000},
        {"922337203685477.5807", INT64_MAX},
        {"922337203685477.5808", {}},
        {"1e30", {}},
        {"1e-30", 0},
        {"abc", {}},
    };
    for (const auto& [text, raw] : cases) {
        const auto value = Currency::Parse(text);
        EXPECT_EQ(value ? std::optional(value->Raw()) : std::nullopt, raw) << text;
    }
}

TEST(Currency, ArithmeticNeitherWrapsNorTraps)
{
    EXPECT_EQ("99999999.99"_c * 1000000, "99999999990000"_c);
    // The product is 0.00025, two and a half units, and the even neighbour is 2.
    EXPECT_EQ("0.0005"_c * "0.5"_c, "0.0002"_c);
    EXPECT_EQ(Currency(-2) / 3, "-0.6667"_c);
    EXPECT_EQ(Currency(1) / 0, 0);
    // The true sum passes the largest value, about 922 trillion. It must not wrap round to a
    // negative number.
    EXPECT_GT("900000000000000"_c + "900000000000000"_c, "900000000000000"_c);
    EXPECT_EQ("2.5"_c.Round(), 2);
    EXPECT_EQ("-3.5"_c.Round(), -4);
    EXPECT_EQ("1.005"_c.RoundTo(2), 1);
    EXPECT_EQ(Currency::FromDouble(0.1 + 0.2), "0.3"_c);
    EXPECT_EQ(Currency::FromDouble(NAN), std::nullopt);
    EXPECT_EQ(Currency::FromDouble(1e15), std::nullopt);
}

TEST(Currency, PrintsItsDigitsWithoutTrailingZeros)
{
    // The smallest value has no positive counterpart in 64 bits, so its digits cannot be had by
    // simply changing the sign.
    const std::pair<std::int64_t, QString> cases[] = {
        {0, "0"},
        {1, "0.0001"},
        {-1, "-0.0001"},
        {10000, "1"},
        {-123450, "-12.345"},
        {105000, "10.5"},
        {1000000000, "100000"},
        {INT64_MAX, "922337203685477.5807"},
        {INT64_MIN, "-922337203685477.5808"},
    };
    for (const auto& [raw, text] : cases) {
        EXPECT_EQ(Currency::FromRaw(raw).ToString(), text) << raw;
        EXPECT_EQ(FormatNumber("0.####", Currency::FromRaw(raw)), text) << raw;
    }
}

TEST(FormatNumber, FollowsItsPatternWithHalvesAwayFromZero)
{
    // Sections split by semicolons serve positive, negative and zero values. A value that rounds
    // to zero loses its minus sign, the percent sign does not multiply, and digits fill the places
    // around literal characters, so 930 gives 09:30.
    const std::tuple<QString, Currency, QString> cases[] = {
        {"0.00", "1.005"_c, "1.01"},
        {"0.00", "-0.004"_c, "0.00"},
        {"0.##", "2.50"_c, "2.5"},
        {"0.##", "9.999"_c, "10"},
        {"0.", "2.5"_c, "3"},
        {"#", 0, ""},
        {"#.##", "0.5"_c, ".5"},
        {"###,##0.00", "-1234567.891"_c, "-1,234,567.89"},
        {",0;(,0)", -1234, "(1,234)"},
        {"0.##;-0.##", "-0.001"_c, "0"},
        {"0.00%", "12.345"_c, "12.35%"},
        {"0;-0;'--'", 0, "--"},
        {"00:00", 930, "09:30"},
        {"", "1.25"_c, "1.25"},
    };
    for (const auto& [pattern, value, text] : cases)
        EXPECT_EQ(FormatNumber(pattern, value), text) << pattern;
    // The nearest double lies slightly below 2.675, so the rounding has to go by the decimal
    // digits to reach 2.68.
    EXPECT_EQ(FormatNumber("0.00", 2.675), "2.68");
}

TEST(FormatNumber, TheGeneralFormHasFifteenDigitsAndGoesScientificBelowAHundredThousandth)
{
    const std::pair<double, QString> cases[] = {
        {0.1 + 0.2, "0.3"},
        {1234567, "1234567"},
        {-1e20, "-1E20"},
        {0, "0"},
        {0.00005, "0.00005"},
        {0.00001, "0.00001"},
        {-0.000015, "-0.000015"},
        {0.0000099, "9.9E-6"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {0.0000123456789012345, "0.0000123456789012345"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FloatToText(value), text);
}

TEST(Format, FillsItsFields)
{
    // The width counts code page bytes: 中国 takes four of the eight, which leaves four blanks.
    EXPECT_EQ(Format("%-8s|%5d|%.2d|%.02d", "中国", -12, 7, 123), "中国    |  -12|07|123");
    EXPECT_EQ(Format("%.2x %7.2f %.f %f 100%%", 171, "3.456"_c, 2.5, 1), "AB    3.46 3 1.00 100%");
    // A field without an index goes on after the last one used, so after 0 it takes argument 1.
    EXPECT_EQ(Format("%1:s %0:s %s", "a", "b"), "b a b");
}

TEST(Format, SurvivesAPatternThatDoesNotFitItsArguments)
{
    // The third %s has no argument left and gives nothing, while an unknown field and a lone
    // percent sign stay as they are.
    EXPECT_EQ(Format("%d|%s|%s|%q|%", "text", 5), "text|5||%q|%");
    EXPECT_EQ(Format("%s", "%s%n"), "%s%n");
    EXPECT_LE(Format("%99999999999999d", 1).size(), 1024);
}
