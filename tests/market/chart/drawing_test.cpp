/*
 * Checks what the chart draws, from single calculations up to whole windows. PaneTest runs
 * formulas on a bare bar source and looks at value ranges and read-out rows without a window, and
 * the plain tests do the same for grid labels, line styles and the quote board. The ChartTest
 * cases draw the real control and count pixels of exact colours or compare pictures. Some also
 * save a screenshot, which asserts nothing about the drawing here.
 */
#include "tests/market/chart/chart_fixture.h"

#include "market/chart/chart_captions.h"
#include "market/chart/draw_color.h"
#include "market/chart/pane_drawing.h"
#include "market/formula/formula_library.h"

#include <QBackingStore>

using testing::ElementsAre;

namespace {

// Counts exact matches, so blended edge pixels do not count. The area has to lie inside the
// picture.
int CountPixels(const QImage& picture, const QRect& area, const QColor& color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += picture.pixel(x, y) == color.rgb();
    }
    return count;
}

/// What the window shows after its pending updates, which may cover only a part of it.
QImage OnScreen(QWidget& window)
{
    // Delivers the pending paint events. Unlike Picture(), which paints the whole widget anew,
    // this leaves whatever a partial update failed to cover.
    QApplication::processEvents();
    // The cast relies on a raster backing store, whose paint device is a QImage. The copy is
    // needed because the next paint writes into the same store.
    return static_cast<QImage*>(window.backingStore()->paintDevice())->copy();
}

// Feeds come first, then Range compiles a formula over them; ReadOut uses the same source and
// content, and needs no formula.
class PaneTest : public testing::Test {
protected:
    void Feed(const QString& name, std::vector<Currency> values) { source.AppendValues(name, values); }

    std::pair<double, double> Range(const QString& text, bool isMain = false)
    {
        EXPECT_TRUE(formula.Compile(text));
        PaneGeometry geometry({.isMain = isMain, .timeShare = content.IsTimeShare()}, {400, 300}, 14);
        // The view starts at bar 1, so the first value fed is off the screen and must not count.
        geometry.ShowKLines(1, 12, formula.GetDataLen());
        const ValueRange range = CalcRange(geometry, formula, content);
        return {range.low, range.high};
    }

    QString ReadOut(int bar) const
    {
        QStringList texts;
        for (const ReadOutRow& row : ReadOutRows(formula, content, bar))
            texts.append(row.text);
        return texts.join(u'|').remove(u'　');
    }

    // Declared before the formula, which is built on it and must be destroyed first.
    BarSource source;
    TTechClass formula{source};
    ChartContent content{.decimals = 2};
};

} // namespace

TEST_F(PaneTest, TheRangeHoldsWhatIsDrawnOnTheShownBars)
{
    // 99 lies left of the view and NoValue is no figure, so just 10.004 and 10.496 are left; at
    // two decimals they become 10.00 and 10.50.
    Feed("close", {99, "10.004"_c, "10.496"_c, NoValue});
    EXPECT_EQ(Range("A:C"), std::pair(10.0, 10.5));
    // `:=` assigns without drawing. With nothing drawn the pane falls back to a default range,
    // while the main pane still has the prices to show.
    EXPECT_EQ(Range("A:=C"), std::pair(0.00001, 100.0));
    EXPECT_EQ(Range("A:=C", true), std::pair(10.0, 10.5));
    // A flat line has no height, so the range is opened by 1 on both sides.
    EXPECT_EQ(Range("A:C*0+100"), std::pair(99.0, 101.0));
    // Sticks stand on the zero line, so the range reaches down to almost 0. In the next case the
    // first argument is 1 on the bars with a price, and the top is 4: the closes in the other
    // arguments do not count.
    EXPECT_EQ(Range("VOLSTICK(C,C,C)"), std::pair(0.00001, 10.5));
    EXPECT_EQ(Range("VOLSTICK(C>0,C,C)"), std::pair(0.00001, 4.0));
    content.decimals = 3;
    EXPECT_EQ(Range("A:C"), std::pair(10.004, 10.496));
}

TEST_F(PaneTest, TheTimeShareIsSymmetricAroundThePreviousClose)
{
    content.style = csMinLine;
    content.preClose = 10;
    Feed("close", {10, "10.5"_c, "9.8"_c});
    // Without limits the range is a tenth of the previous close either way, 10 - 1 to 10 + 1.
    EXPECT_EQ(Range("A:C", true), std::pair(9.0, 11.0));
    content.trendCeiling = content.trendFloor = 10;
    // The larger distance counts for both sides: 10.5 is 0.5 above 10 and 9.8 just 0.2 below, so
    // the range is 9.5 to 10.5.
    EXPECT_EQ(Range("A:C", true), std::pair(9.5, 10.5));
    // DRAWK switched off leaves out the prices, so 10.5 no longer counts. The 0.01 that remains is
    // widened to 0.06.
    EXPECT_EQ(Range("DRAWK:=FALSE; A:C*0+10.01", true), std::pair(9.94, 10.06));
    content.decimals = 3;
    content.preClose = "10.004"_c;
    // 10.5 - 10.004 = 0.496, and 10.004 - 0.496 = 9.508.
    EXPECT_EQ(Range("A:C", true), std::pair(9.508, 10.5));
}

TEST_F(PaneTest, TheReadOutHasARowForEachSeriesAtHand)
{
    Feed("date", {20240105, 20240108});
    Feed("close", {10, "10.25"_c});
    Feed("vol", {50, 250000000});
    Feed("amount", {999999, 1234500});
    Feed("hold", {0, 500000000});
    // The first bar has no earlier close, so its change is 0. With a hold of 0 there is no
    // turnover row, and series that were not fed, such as the open, have none either.
    EXPECT_EQ(ReadOut(0), "日期|20240105|收盘|10.00|涨幅|0|0%|成交量|50|成交额|999999|库存量|0");
    Feed("time", {930, 931});
    // The turnover is 250000000 / 500000000 = 50% and the rise 0.25 / 10 = 2.5%. With a time at
    // hand the date shrinks to month and day to make room for it.
    EXPECT_EQ(ReadOut(1),
              "日期|01080931|收盘|10.25|换手率|50.00%|涨幅|0.25|2.50%|成交量|2.5亿|成交额|123.45万|库存量|500000000");
    content.style = csMinLine;
    content.preClose = 11;
    // The change is now measured from the previous close, 10.25 - 11 = -0.75, and no longer from
    // the bar before.
    EXPECT_EQ(ReadOut(1), "时间|09:31|成交价|10.25|涨跌|-0.75|成交量|250000000|库存量|5亿");
}

TEST(PaneAxis, NeighbouringGridLinesNeverShareALabel)
{
    // As a whole number 101.5 would share its label with 101 or 102, the neighbouring lines, so a
    // step of 0.5 keeps the decimals.
    EXPECT_EQ(GridLabel("101.5"_c, 0.5, {100, 102}), "101.50");
    EXPECT_EQ(GridLabel(101, 1, {100, 108}), "101");
    // The step alone does not decide: here it is 2, and the decimals stay.
    EXPECT_EQ(GridLabel(52, 2, {45, 56}), "52.00");
    EXPECT_EQ(GridLabel(20, 10, {0, 56, true}), "20");
}

TEST(PaneStyle, WordsChooseColourWidthAndDashes)
{
    // The hexadecimal digits stand for blue, green and red in that order, so COLOR010203 is red 3,
    // green 2, blue 1. Words that name no colour give white.
    const FormulaOutput output{.Constants = {{"mine", "COLOR010203"}}};
    const std::pair<const char*, QColor> colors[] = {{"colorFF5C33", {0x33, 0x5C, 0xFF}},
                                                     {"colorlightred", {0x80, 0, 0}},
                                                     {"mine", {3, 2, 1}},
                                                     {"colorxyzxyz", Qt::white},
                                                     {"", Qt::white}};
    for (const auto& [word, color] : colors)
        EXPECT_EQ(ParseColor(word, output), color) << word;
    // The words apply from left to right and the last of a kind wins. A thickness of 0 is ignored,
    // so the width stays 3.
    const QPen pen = ApplyStyle("colorred,linedot,linedashdot,linethick3,linethick0,colorgreen", output);
    EXPECT_EQ(std::tuple(pen.color(), pen.style(), pen.width()), std::tuple(QColor(0, 255, 0), Qt::DashDotLine, 3));
}

TEST(QuoteBoard, ShowsPercentagesAsTheyAreAndDashesWhereThereIsNoFigure)
{
    using namespace QuoteSlot;
    // Two levels, of which just the first ask gets a price.
    ChartContent content{.decimals = 3, .marketLevel = 2};
    content.quote[YClosePrice] = 5;
    content.quote[OrderRate] = "-12.5"_c;
    content.quote[UpLoseRate] = "1.24"_c;
    content.quote[SalePrice1] = "4.995"_c;
    content.quote[SaleNum1] = 30;
    // Holds the content by reference and builds the sections anew at each call, so later changes
    // to the quote show up.
    const auto row = [&](int section, int index) {
        const auto [left, right] = BoardSections(content).at(section).at(index);
        return QStringList{left.caption, left.text, right.caption, right.text}.join(u'|');
    };
    // The rate is a percentage already and must not be multiplied by 100.
    EXPECT_EQ(row(0, 0), "委比|-12.50%|委差|0");
    // Asks are listed from the deepest level down to the best one. A level without a price shows
    // dashes, while a missing high is written as 0.000.
    EXPECT_EQ(row(1, 0), "卖二|－||－");
    EXPECT_EQ(row(1, 1), "卖一|4.995||30");
    EXPECT_EQ(row(3, 2), "幅度|1.24%|最高|0.000");
    // 4.995 is below the previous close of 5; a high of 0 counts as no figure and gets the neutral
    // colour.
    EXPECT_EQ(BoardSections(content)[1][1].left.color, DrawColor.FallColor);
    EXPECT_EQ(BoardSections(content)[3][2].right.color, DrawColor.EqualColor);
    // An index has no order book and no sides to a deal, so these rows turn into dashes.
    content.quote[IsExponent] = 1;
    EXPECT_EQ(row(0, 0), "委比|－|委差|－");
    EXPECT_EQ(row(4, 0), "外盘|－|内盘|－");
}

TEST_F(ChartTest, ALowBoardShowsOnlyWholeRows)
{
    FeedQuote();
    // Thirty heights in a row let the bottom edge fall on different parts of a row. The last line
    // has to be frame throughout; a row cut in half would leave text or background there.
    for (int height = 100; height < 130; ++height) {
        chart.resize(chart.width(), height);
        const QRect lastLine(CHART_WIDTH + 1, height - 1, INFO_WINDOW_WIDTH - 2, 1);
        EXPECT_EQ(CountPixels(Picture(), lastLine, DrawColor.FrameColor), lastLine.width()) << height;
    }
}

TEST_F(ChartTest, TheLanguageFileRewordsOnlyItsOwnKeys)
{
    // The Digit keys count from 1 and the Cycle keys from 0, so Digit10 lands in Digit[9] and
    // Cycle0 in Cycle[0]. WeiBi is not in the file and keeps its built-in word.
    PutTextFile(LibraryFile("Lang/Market.ini"), "[Tech]\nTextFont=宋体\nDigit10=X\nCycle0=1m");
    const ChartCaptions captions = LoadMarketCaptions();
    EXPECT_THAT((QStringList{captions.TextFont, captions.Digit[9], captions.Cycle[0], captions.WeiBi}),
                ElementsAre("宋体", "X", "1m", "委比"));
}

TEST_F(ChartTest, RisingCandlesAreHollowAndFallingOnesFilled)
{
    chart.SetChartStyle(csKLine);
    const std::pair<const char*, std::vector<Currency>> bars[] = {
        {"date", {20240102, 20240103}}, {"open", {10, 20}}, {"close", {20, 10}}, {"high", {25, 25}}, {"low", {5, 5}}};
    for (const auto& [name, values] : bars)
        chart.AppendSeries(name, values, true);
    const QImage picture = Picture();
    const int y = 150;
    // The first candle covers x 60 to 68. At this height its middle shows the background and its
    // right edge the outline.
    EXPECT_EQ(picture.pixelColor(64, y), DrawColor.BackColor);
    EXPECT_EQ(picture.pixelColor(68, y), DrawColor.RiseBarColor);
    // The strip from 69 leaves out the first candle and holds the second, x 72 to 80: 9 pixels of
    // filled body here, and 1 pixel of wick at the height of 80.
    EXPECT_EQ(CountPixels(picture, {69, y, 20, 1}, DrawColor.FallBarColor), 9);
    EXPECT_EQ(CountPixels(picture, {69, 80, 20, 1}, DrawColor.FallBarColor), 1);
}

TEST_F(ChartTest, TheCursorLeavesNoTraceWhereItHasBeen)
{
    chart.SetWare(nullptr, [](int date) { return date % 100 == 10; });
    FeedQuote();
    FeedTicks(40);
    for (const bool timeShare : {false, true}) {
        chart.CqcxChanged();
        timeShare ? ShowTimeShare(170) : ShowKLines(300);
        chart.SetShowCursor(true);
        const QImage before = OnScreen(chart);
        // A tick repaints a part of the window as well, so the partial updates of board and cursor
        // get mixed.
        chart.AddInfoTick({100000, 50, 5, 0});
        for (const QPoint point :
             {QPoint(810, 8), QPoint(825, 15), QPoint(70, 560), QPoint(592, 290), QPoint(420, 200)}) {
            Move(point);
            QApplication::processEvents();
        }
        const QImage moved = OnScreen(chart);
        EXPECT_NE(moved, before);
        // The full repaint is the reference: a leftover of the cursor in the partly updated window
        // would make the two differ.
        chart.Invalidate();
        EXPECT_EQ(OnScreen(chart), moved);
        SaveScreen(&chart, timeShare ? "chart_time_share" : "chart_k_line");
    }
}

TEST_F(ChartTest, EveryBuiltInFormulaRunsToItsEndAndDraws)
{
    chart.SetShowInfoWindow(false);
    chart.resize(640, 600);
    ShowKLines(0);
    chart.SetTechWindows(2);
    // No bars, a single one, an ordinary number and the most a series can hold.
    for (const int bars : {0, 1, 300, MAX_SERIES_LENGTH}) {
        // FeedBars adds to what is there, so without the reset the last round would exceed the
        // limit.
        chart.ResetData();
        FeedBars(bars);
        for (const TFormulaRcd& formula : GetTechFormula().Formulas()) {
            SCOPED_TRACE(formula.Name.toStdString() + " on " + std::to_string(bars));
            // The added statement comes last; `done` has its full length only if the run got past
            // everything before it.
            ASSERT_TRUE(chart.SetFormula(1, formula.Text + "\nDONE:=C;"));
            EXPECT_EQ(chart.Pane(1).GetDataLen("done"), bars);
            const QImage picture = Picture();
            const QRect plot(70, 422, 560, 155);
            // Background and grid dots count as blank. Of the 560 * 155 = 86800 pixels more than
            // 400 have to be something else, but not with too few bars for an indicator to show.
            const int blank =
                CountPixels(picture, plot, DrawColor.BackColor) + CountPixels(picture, plot, DrawColor.DotColor);
            EXPECT_TRUE(bars < 300 || plot.width() * plot.height() - blank > 400);
            if (bars == 300 && formula.Listed)
                SaveScreen(&chart, "indicator_" + QString(formula.Name).remove(u'&'));
        }
    }
}

TEST_F(ChartTest, DrawsEveryKindOfEntry)
{
    ShowKLines(200);
    chart.SetFormula(1, "STICKLINE(O,C,COLORGREEN,COLORRED); PARTLINE(H,COLORBROWN,COLORBLUE); 50,LINEDASH,COLORGRAY");
    chart.SetFormula(
        2, "A:C,LINETHICK3; B:C-50,COLORSTICK; UP:=CROSS(C,MA(C,5)); DRAWTEXT(UP,C,'买'); DRAWICON(UP,C,1); TWR(C)");
    const QImage picture = Picture();
    // The area lies within the second pane, so these colours come from the first formula. What the
    // third pane draws is seen in the saved picture alone.
    for (const QColor& color :
         {QColor(0, 255, 0), QColor(255, 0, 0), QColor(128, 0, 0), QColor(0, 0, 255), QColor(128, 128, 128)})
        EXPECT_GT(CountPixels(picture, {70, 325, 740, 120}, color), 100) << color.name();
    SaveScreen(&chart, "chart_entries");
}

TEST_F(ChartTest, SurvivesEverySizeAndTheDeepestQuote)
{
    // The level is capped at 10.
    chart.SetMarketLevel(255);
    EXPECT_EQ(chart.MarketLevel(), 10);
    FeedTicks(30);
    ShowTimeShare(1);
    chart.SetTechWindows(10);
    chart.SetShowCursor(true);
    for (const TChartStyle style : {csMinLine, csKLine, csContDtl, csNone}) {
        chart.SetChartStyle(style);
        // The board takes 262 pixels, so several of these sizes leave little or nothing for the
        // plot. The style changes outside and the size inside, so each style meets all six.
        for (const QSize size :
             {QSize(1, 1), QSize(271, 400), QSize(309, 400), QSize(310, 30), QSize(390, 70), QSize(900, 5)}) {
            chart.resize(size);
            EXPECT_EQ(Picture().size(), size);
            // In the smallest windows this point lies outside; the cursor and the key still have
            // to cope.
            Move({65, 20});
            Key(Qt::Key_Right);
        }
    }
}
