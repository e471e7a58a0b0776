#include "tests/support/testing.h"

#include "core/dictionary/expression.h"
#include "core/params/system_info.h"
#include "core/text/delimited_text.h"
#include "core/text/display_text.h"
#include "platform/error.h"
#include "tests/core/support/session_test.h"

using testing::ElementsAre;

TEST(FieldList, ReadsTheFirstItemOfANameInAnyCase)
{
    const FieldList row = FieldList::Parse("Price= 12.50 \1NUM=x\1PRICE=9\1URL=a=b\1bare");
    EXPECT_EQ(row.Curr("PRICE"), "12.5"_c);
    EXPECT_EQ(row.Int("num"), 0);
    EXPECT_EQ(row.Text("URL"), "a=b");
    EXPECT_FALSE(row.Has("bare"));
    EXPECT_FALSE(row.Has(""));
    EXPECT_EQ(row.ToLines().constLast(), "bare");
}

TEST(FieldList, AChangeLeavesTheOtherValuesAlone)
{
    FieldList row = FieldList::FromRecord({"A", "B", "C", "D"}, "1\0012\0013");
    row.Set("a", "long\1er").Set("B", "").Set("E", 5).Remove("C");
    EXPECT_EQ(row, (FieldList{{"A", "long\1er"}, {"B", ""}, {"D", ""}, {"E", 5}}));
}

TEST(FieldList, RefusesASeparatorWithoutShowingTheValue)
{
    EXPECT_EQ((FieldList{{"A", "10.50"_c}, {"B", 7}}.ToRequestText()), "A=10.5\1B=7\1");
    for (const char* value : {"secret\1NUM=9", "secret\6", "\1secret"}) {
        QString reason;
        EXPECT_FALSE(Guarded(
            [&] {
                FieldList{{"PICKPWD", value}}.ToRequestText();
            },
            [&](const QString& text) { reason = text; }));
        EXPECT_TRUE(reason.contains("PICKPWD") && !reason.contains("secret")) << reason;
    }
}

TEST(DelimitedText, GetsAndSetsItems)
{
    EXPECT_EQ(GetDelimitedValue(" wareid", "XWAREID=1\1WareID= A01 \1WAREID=2"), "A01");
    EXPECT_EQ(GetDelimitedCurr("P", "N=東|P=1.25", u'|'), "1.25"_c);
    EXPECT_EQ(GetDelimitedInt("N", "N=1.5"), 0);
    EXPECT_EQ(SetDelimitedValue("", "A", ""), "A=\1");
    EXPECT_EQ(SetDelimitedValue("A=1\1B=2", "a", "3"), "A=3\1B=2\1");
    EXPECT_EQ(SetDelimitedValue("A=1\1B=2", "A", ""), "B=2\1");
    EXPECT_EQ(SetDelimitedValue("A=1", " ", "2"), "A=1");
}

TEST(DelimitedText, SplitsAndSearchesLists)
{
    EXPECT_THAT(SplitByChar("a||b|", u'|'), ElementsAre("a", "", "b"));
    EXPECT_TRUE(SplitByChar("", u'|').isEmpty());
    EXPECT_EQ(ReplaceSeparator("a,,b,", u',', ";"), "a;;b;");
    EXPECT_EQ(SplitNameValue(" a = b=c ").right, "b=c");
    EXPECT_TRUE(IsInCommaText(" b", "A B,C"));
    EXPECT_FALSE(IsInCommaText("b", "\"A B\",C"));
    EXPECT_FALSE(IsInCommaText("", "A,,B"));
    EXPECT_TRUE(IsNameInCommaText("a", "A=1,B"));
    EXPECT_FALSE(IsNameInCommaText("B", "A=1,B"));
}

TEST(DisplayText, FormatsAmountsWithUnits)
{
    const struct {
        Currency amount;
        const char* withUnit;
        const char* inWan;
    } cases[] = {
        {0, "0", "0"},
        {"9999.99"_c, "9999.99元", "9999.99"},
        {10000, "1万", "1万"},
        {"14999.9"_c, "1.5万", "1万"},
        {15000, "1.5万", "2万"},
        {"23456.789"_c, "2.35万", "2万"},
        {99999999, "10000万", "10000万"},
        {234567890, "2.35亿", "23457万"},
        {2'000'000'000'000, "20000亿", "200000000万"},
        {-50000, "-50000元", "-50000"},
    };
    for (const auto& [amount, withUnit, inWan] : cases) {
        EXPECT_EQ(FormatAmountWithUnit(amount), withUnit);
        EXPECT_EQ(FormatAmountWan(amount), inWan);
    }
}

TEST(DisplayText, ConvertsWhatHasTheRightForm)
{
    const struct {
        QString (*convert)(const QString&);
        const char* text;
        const char* expected;
    } cases[] = {
        {FormatMoneyText, " -1234.5元", "-1,234.50"},
        {FormatMoneyText, "abc", "0.00"},
        {DefaultMoneyText, " ", "0.00"},
        {FormatDateText, "20240229", "2024-02-29"},
        {FormatDateText, "2024022", "2024022"},
        {FormatTimeText, "93015", "09:30:15"},
        {FormatTimeText, "9301", "9301"},
        {CompactDateText, "2024/02/29", "20240229"},
        {CompactTimeText, "09:30:15", "093015"},
        {StripMarkup, "<b>买 入</b><br>1\t0", "买入 10"},
        {StripMarkup, "a<x<i>b<open tag", "ab<open tag"},
    };
    for (const auto& [convert, text, expected] : cases)
        EXPECT_EQ(convert(text), expected) << text;
}

TEST(Expression, ComputesByPriorityFromTheLeft)
{
    const std::pair<const char*, double> cases[] = {{"8-3-2", 3},  {"2+3*4", 14},   {"(2+3)*4", 20},
                                                    {"-5*2", -10}, {"(1+2)-4", -1}, {"2*(3+4", 14},
                                                    {"2*-3=", -6}, {"1/0+5", 5},    {"8/4/2", 1}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(EvalExpression(text), value) << text;
    for (const char* text : {"", "1 + 2", "1..2", "2*", "a", "1=2", "(1)(2)", "()"})
        EXPECT_FALSE(EvalExpression(text)) << text;
}

TEST(SystemInfo, TakesTheFirstRealEthernetAddress)
{
    QList<NetworkAdapter> adapters{{false, "abcdef"}, {true, QByteArray(6, '\0')}, {true, QByteArray("DEST\0\1", 6)}};
    EXPECT_EQ(ChooseMacAddress(adapters), "3");
    adapters.append({true, QByteArray::fromHex("001A2B3C4D5E")});
    EXPECT_EQ(ChooseMacAddress(adapters), "001a2b3c4d5e");
    EXPECT_GT(TSystemInfo().MemSize, 0);
}
