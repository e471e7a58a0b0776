/*
 * Runs formulas over small hand-fed bar series and compares the series R, or the pane's output,
 * error text and messages, with fixed expectations. A test feeds its series before it compiles.
 * Run needs no separate Execute, which serves here to evaluate the same program again. Later tests
 * change the bar source between runs and go to the limits of length, value and syntax.
 */
#include "tests/market/formula/formula_fixture.h"

#include <random>

using testing::ElementsAre;

// Window rules differ by function. HHV and LLV look at N+1 bars and give no value for the first N:
// HHV(C,2) at bar 2 is the largest of 1, 3 and 2. STD repeats its first result, for N=5 that of
// bars 1 to 5, over the earlier bars, and gives 0 when there are only N bars. XMA is centred, so
// it reads later bars. REF before the first bar gives the first value. BARSLAST leaves out the
// current bar's own signal: bar 5 gives 3, counted from bar 2.
TEST_F(FormulaTest, OperatorsAndFunctionsFollowTheirRules)
{
    // No high is fed, so H reads the close.
    Feed("close", "1 3 2 6 4 5");
    Feed("open", "2 2 2 2 5 2");
    Feed("s", "0 1 1 0 0 1");
    // Results are stored with four decimals, halves to even: 3*0.00005 and 5*0.00005 both give
    // 0.0002, and C/3*3 makes 0.9999 of 1. Division by zero and a product too large to store give
    // 0.
    const std::pair<const char*, const char*> cases[] = {
        {"C/(O-2)", "0 0 0 0 1.3333 0"},
        {"C*0.00005", "0 0.0002 0.0001 0.0003 0.0002 0.0002"},
        {"C/3*3", "0.9999 3 2.0001 6 3.9999 5.0001"},
        {"C--1", "2 4 3 7 5 6"},
        {"C*1000000000000000", "0 0 0 0 0 0"},
        {"C|O", "3 3 2 6 5 7"},
        {"C&O", "0 2 2 2 4 0"},
        {"C>=O AND C<=5", "0 1 1 0 0 1"},
        {"C=O OR C<O", "1 0 1 0 1 0"},
        {"H", "1 3 2 6 4 5"},
        {"ABS(C-O)*SGN(O-C)+NOT(S)", "2 -1 0 -3 2 -3"},
        {"SQRT(C-O)", "0 1 0 2 0 1.7321"},
        {"SIN(C*30)", "0.5 1 0.866 0 0.866 0.5"},
        {"COS(C*30)", "0.866 0 0.5 -1 -0.5 -0.866"},
        {"TAN(C*45)", "1 -1 0 0 0 1"},
        {"ASIN(S*30)", "0 0.5511 0.5511 0 0 0.5511"},
        {"ACOS(S*90)", "1.5708 0 0 1.5708 1.5708 0"},
        {"ATAN(S*45)", "0 0.6658 0.6658 0 0 0.6658"},
        {"LOG(S*100)", "0 2 2 0 0 2"},
        {"LN(S*100)", "0 2 2 0 0 2"},
        {"EXP(S)", "1 2.7183 2.7183 1 1 2.7183"},
        {"CEILING(C/-2)", "0 -1 -1 -3 -2 -2"},
        {"FLOOR(C/-2)", "-1 -2 -1 -3 -2 -3"},
        {"INTPART(C/2)", "0 1 1 3 2 2"},
        {"BARSCOUNT(C)", "1 2 3 4 5 6"},
        {"BARSLAST(S)", "0 0 1 1 2 3"},
        {"BARSSINCE(S)", "0 0 1 1 1 1"},
        {"MAX(C,3)-MIN(C,O)", "2 1 1 4 0 3"},
        {"POW(C,O)", "1 9 4 36 1024 25"},
        {"MOD(REVERSE(C),S*2)", "0 -1 0 0 0 -1"},
        {"CROSS(C,O)", "0 1 0 0 0 1"},
        {"IF(S,C,-1)", "-1 3 2 -1 -1 5"},
        {"BETWEEN(C,5,O)", "0 1 0 0 0 0"},
        {"MA(C,3)", "1 2 2 3.6667 4 5"},
        {"MA(C,0)", "0 0 0 0 0 0"},
        {"MA(C,100000000000000000000)", "1 2 2 3 3.2 3.5"},
        {"REF(C,9223372036854775808)", "1 1 1 1 1 1"},
        {"SUM(C,0)", "1 4 6 12 16 21"},
        {"COUNT(S,2)", "0 1 2 1 0 1"},
        {"COUNT(S,0)", "0 1 2 2 2 3"},
        {"REF(C,5/2)", "1 1 1 3 2 6"},
        {"EMA(C,3)", "1 2 2 4 4 4.5"},
        {"DMA(C,0.25)", "1 1.5 1.625 2.7188 3.0391 3.5293"},
        {"SMA(HHV(C,1),4,1)", "- 3 3 3.75 4.3125 4.4844"},
        {"WMA(C,3)", "1 2.3333 2.1667 4.1667 4.3333 4.8333"},
        {"FORECAST(C,3)", "1 2.9999 2.5001 5.1667 4.9999 4.4999"},
        {"XMA(C,4)", "2 2 3.6667 4 5 4.5"},
        {"HHV(C,2)", "- - 3 6 6 6"},
        {"LLV(C*1000000,2)", "- - 1000000 2000000 2000000 4000000"},
        {"SLOPE(C,3)", "1 4 2.4 6 11 12"},
        {"BACKSET(C=4,2)", "0 0 1 1 1 0"},
        {"FILTER(S,1)", "0 1 1 0 0 1"},
        {"STD(C,5)", "1.5811 1.5811 1.5811 1.5811 1.5811 1.5811"},
        {"STD(C,6)", "0 0 0 0 0 0"},
        {"AVEDEV(C,2)", "1 1 1 4 2 1"},
        {"BARSLASTCOUNT(S)", "0 1 2 0 0 1"},
        {"EXIST(S,2)", "0 1 1 1 0 1"},
        {"EVERY(S,1)", "0 1 0 0 0 1"},
        {"LAST(S,2,1)", "0 0 0 0 0 1"},
        {"UPNDAY(C,1)", "0 1 0 1 0 1"},
        {"DOWNNDAY(C,1)", "0 0 1 0 1 0"},
        {"NDAY(C,S,3)", "0 0 1 1 1 1"},
        {"C; R:=REF(R,1)", "1 1 3 2 6 4"},
        {"C; R:=FILTER(S,1)", "1 1 1 0 4 1"},
    };
    // The last two cases give R a value first. REF(R,1) reads the old values although R is being
    // replaced, and FILTER leaves bars 0 and 4 as C set them.
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(Run(QString("R:=") + expression), Numbers(expected)) << expression;
}

TEST_F(FormulaTest, ConstantsComeFromParametersTheQuoteAndTheBars)
{
    Feed("date", "20231229 20240102");
    Feed("time", "1500 931");
    Feed("close", "10.1234 11.5678");
    const Series quote = Numbers("0 9.5 9.75");
    source.DynaInfo = quote;
    source.PreClose = 9;
    // REFDATE takes the date less 19000000, so 1231229 finds the first bar. CONST takes the last
    // bar. Both come back with three decimals: 11.5678 becomes 11.568.
    const std::pair<const char*, const char*> cases[] = {
        {"INPUT(1,100,9,7)", "7"}, {"-5", "-5"},        {"CONST(C)", "11.568"}, {"REFDATE(C,1231229)", "10.123"},
        {"DYNAINFO(2)", "9.75"},   {"FINANCE(7)", "0"}, {"PRE+CAPITAL", "9"},
    };
    // Adding 0 turns the constant K into a series, of which one bar is enough to check.
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(Run(QString("K:=%1; R:=K+0").arg(expression)).at(0), Numbers(expected)[0]) << expression;

    // WEEK counts from Sunday as 1, so a Friday is 6. FROMOPEN is plain clock time since 9:30,
    // midday break included: 15:00 gives 330.
    const std::pair<const char*, const char*> derived[] = {
        {"YEAR", "2023 2024"}, {"MONTH", "12 1"},  {"DAY", "29 2"},       {"WEEK", "6 3"},
        {"HOUR", "15 9"},      {"MINUTE", "0 31"}, {"FROMOPEN", "330 1"}, {"DATETODAY", "12063 12067"},
    };
    for (const auto& [name, expected] : derived)
        EXPECT_EQ(Run(QString("R:=") + name), Numbers(expected)) << name;
}

TEST_F(FormulaTest, DrawnLinesTakeTheDefaultColoursInTurn)
{
    Feed("close", "1");
    Run("TECHNAME:=My; DRAWK:=TRUE; KSTYLE:=USA; N:=INPUT(1,9,2,3); P:=RGB(1,2,255);\n"
        "A:C; B:C,COLORRED; D:C,COLORSTICK; E:=C,LINEDOT; 5; F:C,LINEDOT; PARTLINE(C,P,P)");
    const FormulaOutput& output = pane.Output();
    // Only A, 5 and F take a default colour, in the order white, yellow, magenta. B names its own,
    // the colour stick has a fixed pair, and neither uses up a turn. E is assigned with := and is
    // not drawn.
    EXPECT_THAT(output.DrawList,
                ElementsAre(DrawEntry{DrawKind::SyLine, {"a"}, "colorwhite,"},
                            DrawEntry{DrawKind::SyLine, {"b"}, "colorred"},
                            DrawEntry{DrawKind::ColorStick, {"d", "colorred", "colorcyan"}, "colorstick"},
                            DrawEntry{DrawKind::SyLine, {"5"}, "coloryellow,"},
                            DrawEntry{DrawKind::SyLine, {"f"}, "colormagenta,linedot"},
                            DrawEntry{DrawKind::PartLine, {"c", "p", "p"}}));
    EXPECT_EQ(output.TechName, "my");
    EXPECT_EQ(output.DrawK, true);
    EXPECT_EQ(output.KStyle, CandleStyle::Usa);
    // The hexadecimal digits run blue, green, red: 255, 2, 1 become FF, 02, 01.
    EXPECT_EQ(output.Constants["p"], "COLORFF0201");
    EXPECT_EQ(output.InputParams.at(0).Value, 3);
}

TEST_F(FormulaTest, AFailingFunctionStopsTheRunWithoutAMessage)
{
    Feed("close", "1 2");
    // A:=FOO(C) needs no splitting, so it compiles and fails only when run. An empty text after a
    // case that had one shows that the old text is cleared.
    const std::pair<const char*, const char*> cases[] = {
        {"MA(X,Y)", "y未定义!"},
        {"MA(X,2)", "x未定义!"},
        {"EXIST(C,0)", "EXIST(X,N) N不能小于1!"},
        {"SMA(C,Y,1)", "SMA(X,N,M)参数N:y没有定义!"},
        {"REFDATE(C,1)", "没有Date原始数据,不能使用:REFDATE!"},
        {"WINNER(C)", "尚不支持: winner函数 !"},
        {"IF(1,C,C)", ""},
        {"DYNAINFO(65)", ""},
        {"FOO(C)", ""},
    };
    for (const auto& [call, text] : cases) {
        // R keeps the 1 2 of the first statement because the third is not reached.
        EXPECT_EQ(Run(QString("R:=C; A:=%1; R:=C*2").arg(call)), Numbers("1 2")) << call;
        EXPECT_EQ(pane.ErrorText(), text);
        EXPECT_EQ(pane.Execute(), 1);
    }
    EXPECT_THAT(pane.TakeMessages(), testing::IsEmpty());
}

TEST_F(FormulaTest, AFailingOperatorIsReportedOnceForEachCompilation)
{
    Feed("close", "1 2");
    for (int compilation = 0; compilation < 2; ++compilation) {
        Run("N:=5; M:=N; X:=m>c");
        pane.Execute();
        // The line number counts program lines from 1, since all three statements share one source
        // line.
        EXPECT_EQ(pane.TakeMessages(), QStringList{"\r\n第3行发现错误:X:=M>C"});
        pane.Execute();
        EXPECT_THAT(pane.TakeMessages(), testing::IsEmpty());
    }
}

TEST_F(FormulaTest, ARunKeepsNothingFromTheRunBefore)
{
    Feed("date", "20240110 20240111");
    EXPECT_EQ(Run("R:=BACKSET(DAY=10,0)"), Numbers("1 0"));
    // The new date goes in front, so the tenth moves to bar 1, and both DAY and the marks must be
    // worked out again.
    source.InsertValues("DATE", Numbers("20240109"));
    pane.Execute();
    EXPECT_EQ(Result(), Numbers("0 1 0"));
}

TEST_F(FormulaTest, AResultNamedLikeASourceSeriesOverwritesIt)
{
    Feed("close", "1 2");
    Run("C:=C*2");
    EXPECT_EQ(source.Find("close")->Values, Numbers("2 4"));
}

TEST_F(FormulaTest, TheTimeShareCountsTheWholeDayAndReadsZeroBeyondItsTrades)
{
    // Both ends of the morning count, 121 minutes from 930 to 1130, but the afternoon starts at
    // 1301 and adds 120, hence 241 bars.
    source.timeShare = true;
    source.SetTradeTimes("09:30-11:30,-,13:00-15:00");
    Feed("close", "7 8 9");
    source.DropLastBars(1);
    const Series& times = pane.FindSeries("time")->Values;
    ASSERT_EQ(pane.GetDataLen(), 241);
    EXPECT_THAT((Series{times[0], times[120], times[121], times[240]}), ElementsAre(930, 1130, 1301, 1500));

    // Operators fill the whole day: past the two remaining trades C reads 0, so C+1 is 1. MA below
    // stops at the length of its input.
    Series expected(241, 1);
    expected[0] = 8;
    expected[1] = 9;
    EXPECT_EQ(Run("R:=C+1"), expected);
    EXPECT_EQ(Run("R:=MA(C,2)"), Numbers("7 7.5"));
}

TEST_F(FormulaTest, SeriesAreTrimmedAndRefuseToOverflow)
{
    EXPECT_TRUE(source.AppendValues("Close", Series(49995, 1)));
    // Ten more values would make 50005 and are refused as a whole. The five below make exactly
    // 50000 and fit.
    EXPECT_FALSE(source.AppendValues("close", Series(10)));
    EXPECT_TRUE(source.InsertValues("close", Numbers("5 4 3 2 1")));
    source.DropFirstBars(1);
    EXPECT_EQ(pane.GetDataLen(), 49999);
    EXPECT_EQ(pane.GetFirstValue("c"), 4);
    EXPECT_EQ(pane.IndexOfValue("close", 2), 2);
    // IndexOfValue wants the full name, while GetFirstValue also takes the short one.
    EXPECT_EQ(pane.IndexOfValue("c", 2), -1);
    // Dropping more bars than there are empties the series.
    source.DropLastBars(50000);
    EXPECT_EQ(pane.GetLastValue("close"), NoValue);
}

TEST_F(FormulaTest, ArbitraryTextsNeitherCrashNorHang)
{
    Feed("date", "0 20240110 -7");
    Feed("close", "922337203685477 -922337203685477 -");
    const QStringList pieces =
        QString("( ) ( ) , , , ; : := = + - * / < >= & | ' C C C R WEEK 0 2 -1 -3 0.5 99999999999999999999 "
                "MA( STD( HHV( WMA( SLOPE( REF( EMA( SMA( XMA( MOD( POW( AVEDEV( LAST( RGB( INPUT(")
            .split(u' ');
    // The fixed seed repeats the same formulas in each run.
    std::mt19937 random(1);
    int compiled = 0;
    for (int round = 0; round < 5000; ++round) {
        QString formula;
        for (auto count = 1 + random() % 9; count > 0; --count)
            formula += pieces[random() % pieces.size()];
        compiled += pane.Compile(formula);
    }
    // Guards against a loop that passes merely because every formula was refused.
    EXPECT_GT(compiled, 0);
    for (const char* function :
         {"MA", "SUM", "REF", "EMA", "WMA", "FORECAST", "XMA", "HHV", "SLOPE", "BACKSET", "FILTER", "VAR", "AVEDEV"}) {
        for (const char* count : {"-99999999999", "-1", "0", "1", "2", "99999999999"})
            EXPECT_EQ(Run(QString("R:=%1(C,%2)").arg(function, count)).size(), 3u);
    }
}
