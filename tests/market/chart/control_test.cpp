/*
 * Checks how the chart control reacts to data, keys, mouse and settings, mainly through its state
 * and the signals it sends. Tests fill the chart with the fixture's helpers, act on it and compare
 * the left bar, cursor, scale, pane heights or `events`. Many numbers rest on the same layout: 820
 * pixels for the panes, of which 60 lie left of the first bar, and 12 pixels for a bar at the
 * initial scale. That makes 760 / 12 = 63 visible bars, so 100 bars start with bar 37 at the left.
 */
#include "tests/market/chart/chart_fixture.h"

#include "market/formula/tech_class.h"
#include "platform/files.h"

#include <QMenu>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The middle of the `shown`-th K-line on the screen.
QPoint OnBar(int shown)
{
    // Bars begin at x = 60 and are 12 pixels apart; the candle itself is 9 wide, so its middle is
    // 4 further on. Bar 1 is at 60 + 12 + 4 = 76.
    return {60 + 12 * shown + 4, 150};
}

} // namespace

TEST_F(ChartTest, FormulasRunWhenTheOutermostBracketCloses)
{
    ShowKLines(100);
    const QImage before = Picture();
    {
        const ChartUpdate update(chart);
        // FeedBars opens and closes a bracket of its own, which must not set off the formulas
        // while the outer one is open.
        FeedBars(20, 100);
        chart.SetShowInfoWindow(false);
        EXPECT_EQ(chart.Pane(2).GetDataLen("diff"), 100);
        EXPECT_EQ(Picture(), before);
    }
    EXPECT_EQ(chart.Pane(2).GetDataLen("diff"), 120);
    EXPECT_NE(Picture(), before);
}

TEST_F(ChartTest, AShortfallIsAskedForOnceAndTheAnswerIsDrawnAtOnce)
{
    std::vector<int> requests;
    // The chart belongs to the fixture and outlives this body. As the last local declared, the
    // watcher goes first and cuts the connection before `requests` is gone.
    const QObject watcher;
    QObject::connect(&chart, &TTechViewControl::OnApplyData, &watcher, [&] {
        requests.push_back(chart.History().barsWanted);
        // The second request is answered from within the signal, while the chart is still busy
        // asking. The first stays unanswered, to show that another drawing does not repeat it.
        if (requests.size() == 2)
            FeedBars(100, 10);
    });
    chart.ResetData();
    ShowKLines(10);
    chart.Invalidate();
    Picture();
    EXPECT_THAT(requests, ElementsAre(VISIBLE_BARS - 10));

    chart.SetAllowRequest(true);
    chart.Invalidate();
    Picture();
    // The 100 bars went in front of the 10, and the newest 63 of the 110 are on the screen: 110 -
    // 63 = 47.
    EXPECT_EQ(chart.LeftBar(), 110 - VISIBLE_BARS);
}

TEST_F(ChartTest, DraggingAndSteppingPastTheOldestBarAskForMore)
{
    ShowKLines(100);
    int requests = 0;
    const QObject watcher;
    QObject::connect(&chart, &TTechViewControl::OnApplyData, &watcher, [&] { ++requests; });
    chart.SetAllowRequest(true);
    Drag({300, 150}, {330, 150});
    // A drag scrolls by one bar a pixel, not by one bar a bar's width: 37 - 30 = 7.
    EXPECT_EQ(chart.LeftBar(), 100 - VISIBLE_BARS - 30);
    EXPECT_EQ(requests, 0);
    // Another 30 would lead to bar -23, so the view stops at 0 and asks for older bars.
    Drag({300, 150}, {330, 150});
    EXPECT_EQ(chart.LeftBar(), 0);
    EXPECT_EQ(requests, 1);

    chart.SetAllowRequest(true);
    Move(OnBar(1));
    chart.SetShowCursor(true);
    // The first press reaches bar 0 and the second goes past it and asks; the third must not ask
    // again.
    Key(Qt::Key_Left, 3);
    EXPECT_EQ(chart.CursorBar(), 0);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(chart.History().barsWanted, 100);
}

TEST_F(ChartTest, ArrowKeysWalkTheCursorAndScrollAtTheEdges)
{
    ShowKLines(200);
    chart.SetLeftBar(50);
    Picture();
    // Without a cursor the arrow key does not scroll.
    Key(Qt::Key_Left);
    EXPECT_EQ(chart.LeftBar(), 50);

    Move(OnBar(1));
    DoubleClick(OnBar(1));
    ASSERT_TRUE(chart.ShowCursor());
    Key(Qt::Key_Left, 3);
    // The cursor went from bar 51 to 48 and took the left edge along.
    EXPECT_EQ(chart.LeftBar(), 48);
    Key(Qt::Key_Right, VISIBLE_BARS + 1);
    QApplication::processEvents(); // the moves that the pointer's jumps have caused
    // 64 steps from 48 lead to 112. For that bar to be the last of 63, the view has to start at
    // 50.
    EXPECT_EQ(chart.CursorBar(), 48 + VISIBLE_BARS + 1);
    EXPECT_EQ(chart.LeftBar(), 50);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ChartTest, ZoomingKeepsTheNewestBarOrCentresTheCursor)
{
    ShowKLines(500);
    chart.SetLeftBar(200);
    Key(Qt::Key_Up, 8);
    // Eight presses widen the bars from 12 to 20 pixels, so 38 fit. The right edge stays at bar
    // 263, which puts the left one at 225.
    EXPECT_EQ(chart.LeftBar() + 760 / 20, 200 + VISIBLE_BARS);
    chart.SetShowInfoWindow(false);
    Picture();
    // Without the board the panes are 1082 wide, 1022 of it for bars.
    EXPECT_EQ(chart.LeftBar() + 1022 / 20, 200 + VISIBLE_BARS);

    Move({100, 150});
    chart.SetShowCursor(true);
    Key(Qt::Key_Down, 10);
    EXPECT_EQ(chart.LeftBar(), chart.CursorBar() - 1022 / 10 / 2);

    Key(Qt::Key_Down, 10);
    EXPECT_EQ(chart.Scale(), 1);
    Key(Qt::Key_Up, 30);
    EXPECT_EQ(chart.Scale(), 30);
    // Nine presses lead from 10 down to 1 and 29 from there up to 30. The one left over in each
    // run changes nothing and is passed on as a key.
    EXPECT_THAT(events, ElementsAre("key", "key"));
    // The limit of 30 holds for the keys, not for ZoomIn itself.
    chart.ZoomIn();
    EXPECT_EQ(chart.Scale(), 31);
}

TEST_F(ChartTest, PanesShareTheHeightAndTheirBoundariesCanBeDragged)
{
    ShowKLines(100);
    const auto heights = [&] { return std::array{chart.PaneHeight(0), chart.PaneHeight(1), chart.PaneHeight(2)}; };
    // The first pane has two shares of the height and the others one each.
    EXPECT_THAT(heights(), ElementsAre(300, 150, 150));
    Drag({400, 300}, {400, 350});
    EXPECT_THAT(heights(), ElementsAre(350, 100, 150));
    // This would leave the second pane 20 pixels, so the whole drag is refused instead of being
    // cut short.
    Drag({400, 350}, {400, 430});
    EXPECT_THAT(heights(), ElementsAre(350, 100, 150));
    chart.resize(chart.width(), 301);
    // The heights shrink in proportion, 100 * 301 / 600 giving 50, and still add up to 301.
    EXPECT_THAT(heights(), ElementsAre(176, 50, 75));

    QTest::mouseClick(&chart, Qt::RightButton, {}, {400, 250});
    EXPECT_EQ(chart.ActivePane(), 2);
    // 0 and 11 are out of range and leave the count at 2. The active pane was the third, so it has
    // to move to the last one left.
    for (const int count : {2, 0, 11})
        chart.SetTechWindows(count);
    EXPECT_EQ(chart.TechWindows(), 2);
    EXPECT_EQ(chart.ActivePane(), 1);
}

TEST_F(ChartTest, ARightPressStartsNoDrag)
{
    ShowKLines(100);
    QTest::mousePress(&chart, Qt::RightButton, {}, {300, 150});
    Move({320, 150});
    EXPECT_EQ(chart.LeftBar(), 100 - VISIBLE_BARS);
}

TEST_F(ChartTest, WheelKeysAndBoardButtonsReachTheOwner)
{
    ShowKLines(100);
    // Four turns give three reports: the double notch of 240 adds no second "previous".
    for (const int delta : {120, -120, 240, -60})
        Wheel(delta);
    Key(Qt::Key_PageDown);
    Key(Qt::Key_Escape);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("previous", "next", "next", "key", "key"));

    // Both halves of the double click press this button, hence "previous" twice.
    DoubleClick({CHART_WIDTH + 5, 15});
    DoubleClick({CHART_WIDTH + 130, 15});
    EXPECT_THAT(events, ElementsAre("previous", "previous", "double click"));
    EXPECT_EQ(chart.WeiStyle(), psBtn);
    EXPECT_EQ(chart.ButtonKind(), ChartButtonKind::WareTitle);

    // In the middle of a pane a double click switches the cursor on; in this corner it hides the
    // board and must leave the cursor alone.
    DoubleClick({CHART_WIDTH - 10, 8});
    EXPECT_FALSE(chart.ShowInfoWindow());
    EXPECT_FALSE(chart.ShowCursor());
}

TEST_F(ChartTest, TheTickListOpensAtItsLastPageAndEscapeReturns)
{
    ShowTimeShare(100);
    FeedQuote();
    FeedTicks(170);
    DoubleClick({CHART_WIDTH + 100, 590});
    ASSERT_EQ(chart.ChartStyle(), csContDtl);
    EXPECT_EQ(chart.TickPage(), 3);
    Key(Qt::Key_PageDown);
    Key(Qt::Key_PageUp);
    for (int notch = 0; notch < 2; ++notch)
        Wheel(120);
    // No "previous" is logged for the wheel below: in the tick list it turns pages instead of
    // reaching the owner.
    EXPECT_EQ(chart.TickPage(), 1);
    SaveScreen(&chart, "chart_ticks");

    Key(Qt::Key_Escape);
    EXPECT_EQ(chart.ChartStyle(), csMinLine);
    EXPECT_THAT(events, ElementsAre("view", "key", "view"));
}

TEST_F(ChartTest, EachResetKeepsWhatItsCauseLeavesValid)
{
    ShowKLines(100);
    FeedTicks(3);
    chart.History().blockIndex = 4;
    // A change of the adjustment drops the bars and their position in the history but keeps the
    // ticks. ResetData drops the ticks too, and Clear also the ware.
    chart.SetcqcxKind(ckBefore);
    EXPECT_EQ(chart.GetDataLen(), 0);
    EXPECT_EQ(chart.History().blockIndex, -1);
    EXPECT_TRUE(chart.AllowRequest());
    EXPECT_EQ(chart.InfoTicks().size(), 3u);
    chart.ResetData();
    EXPECT_THAT(chart.DetailTicks(), IsEmpty());
    EXPECT_EQ(chart.WareID(), "600101");
    chart.Clear();
    EXPECT_EQ(chart.WareID(), "");

    // One value over the limit; the fault is shown as the pane's error text.
    chart.AppendSeries("close", std::vector<Currency>(MAX_SERIES_LENGTH + 1));
    EXPECT_EQ(chart.Pane(0).ErrorText(), "数据长度大于 15000 溢出!");
}

TEST_F(ChartTest, AClickOnAnExRightsMarkerOnlyAsksForTheRecords)
{
    chart.SetWare(nullptr, [](int date) { return date == 20240628; });
    ShowKLines(100);
    // The only marked date is that of the newest bar, the 63rd on the screen. Its neighbour shows
    // that the click is matched to the bar and not just to the strip near the pane's bottom.
    QTest::mouseClick(&chart, Qt::LeftButton, {}, {OnBar(VISIBLE_BARS - 2).x(), 290});
    EXPECT_THAT(events, IsEmpty());
    QTest::mouseClick(&chart, Qt::LeftButton, {}, {OnBar(VISIBLE_BARS - 1).x(), 290});
    EXPECT_THAT(events, ElementsAre("ex-rights"));
}

TEST_F(ChartTest, TheExRightsMenuStartsFromTheSettingAndRemembersTheVolumeChoice)
{
    // The setting is read when a control is built, so the file is written first and new controls
    // are made instead of using the fixture's. 5 is not a known kind and falls back to ckNormal.
    PutTextFile(LibraryFile("Config.ini"), "[Config]\ncqcx=5");
    EXPECT_EQ(TTechViewControl().cqcxKind(), ckNormal);
    PutTextFile(LibraryFile("Config.ini"), "[Config]\ncqcx=1");
    TTechViewControl adjusted;
    const QList<QAction*> items = Child<QMenu>(&adjusted, "CqcxMenu")->actions();
    QAction *before = items[0], *after = items[1], *none = items[2], *volume = items[4];
    EXPECT_TRUE(before->isChecked() && volume->isChecked() && volume->isEnabled() && adjusted.cqcxNum());

    adjusted.AppendSeries("close", std::vector<Currency>(5));
    // Choosing the kind already in force neither unchecks it nor drops the data.
    before->trigger();
    EXPECT_TRUE(before->isChecked());
    EXPECT_EQ(adjusted.GetDataLen(), 5);
    // Without adjustment the volume choice is disabled and has no effect, yet it returns with the
    // next kind.
    none->trigger();
    EXPECT_FALSE(before->isChecked() || volume->isEnabled() || adjusted.cqcxNum());
    EXPECT_EQ(adjusted.GetDataLen(), 0);
    after->trigger();
    EXPECT_EQ(adjusted.cqcxKind(), ckAfter);
    EXPECT_TRUE(adjusted.cqcxNum());
    volume->trigger();
    EXPECT_FALSE(adjusted.cqcxNum());
}

TEST_F(ChartTest, AFormulasFaultIsShownOnceAndNotFromWithinTheDrawing)
{
    ShowKLines(100);
    EXPECT_FALSE(chart.SetFormula(10, "A:C"));
    // P and Q are both undefined. Q fails in a calculated output and P in a drawing call, so they
    // are reported separately, and not in the order of the text.
    chart.SetFormula(2, "DRAWTEXT(C,P,'x'); A:C+Q");
    for (int round = 1; round <= 3; ++round) {
        Picture();
        // Each new bar runs the formula again, and with it the same faults.
        FeedBars(1, 100 + round);
    }
    // The boxes wait for the event loop; opening one during a paint would run a nested loop inside
    // it.
    EXPECT_THAT(boxes, IsEmpty());
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    EXPECT_THAT(boxes, ElementsAre(ShownBox{BoxKind::Error, "\r\n第2行发现错误:A:C+Q"},
                                   ShownBox{BoxKind::Error, "变量名: p 没有定义!"}));
}

TEST_F(ChartTest, SavesABitmapWhateverTheExtension)
{
    ShowKLines(100);
    ASSERT_TRUE(chart.SavePicture(UserFile("chart.jpg")));
    // The file holds no alpha channel, so the grabbed picture is converted before the two are
    // compared.
    EXPECT_EQ(QImage::fromData(ReadFile(UserFile("chart.jpg")).value(), "BMP"),
              Picture().convertToFormat(QImage::Format_RGB32));
    QString error;
    // chart.jpg is a file, so nothing can be created beneath it.
    EXPECT_FALSE(chart.SavePicture(UserFile("chart.jpg/below.bmp"), &error));
    EXPECT_NE(error, "");
}
