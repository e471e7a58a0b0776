/*
 * Tests what the pane shows besides the list: charts and their periods, the typing wizard, menus,
 * the ranking, the detail page and the requests to the main form. OpenChart is the usual start; it
 * discards the subscriptions and messages that opening caused, so a test sees just its own. The
 * subscriptions tell whether data was asked for again, and ShownView and MarkedButton tell what
 * the user sees.
 */
#include "tests/screens/framework/market/pane_test.h"

#include "market/formula/tech_class.h"
#include "market/quotes/ranking_board.h"
#include "platform/environment.h"
#include "platform/web_view.h"

#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace testing;

namespace {

// For subscriptions whose end, such as a record count, a test leaves open.
MATCHER_P(Begins, start, "")
{
    return arg.startsWith(start);
}

class MarketViews : public PaneTest {
public:
    // Goes the user's way, from the focused row to the chart by Return. TakeSubscriptions settles
    // the pane, so the messages caused by opening have arrived when they are cleared.
    void OpenChart(const QString& wareId = "TEA01")
    {
        Start();
        FocusWare(wareId);
        Press(Qt::Key_Return);
        TakeSubscriptions();
        orderEntry.messages.clear();
    }

    // Null when the wizard is closed. An open menu is a popup too, so none may be open when this
    // is asked.
    static QWidget* Wizard() { return QApplication::activePopupWidget(); }

    // A quick typist's keys all arrive at the main window, before any other window can have been given the focus.
    void PressAtWindow(Qt::Key key) const { QTest::keyClick(panel->windowHandle(), key); }
    void TypeAtWindow(std::string_view text) const
    {
        for (const char character : text)
            QTest::keyClick(panel->windowHandle(), character);
    }
};

TEST_F(MarketViews, FromTypedInitialsThroughEveryChartToOlderHistory)
{
    Start();
    TakeSubscriptions();
    // Wares are found by the initials of their names. "p" fits several, while "pes" leaves only
    // 普洱熟茶.
    TypeAtWindow("p");
    ASSERT_TRUE(Wizard());
    const QAbstractItemModel* matches = Child<QListView>(Wizard(), "lstWare")->model();
    EXPECT_GT(matches->rowCount(), 1);
    SaveScreen(Wizard(), "market_wizard");
    TypeAtWindow("es");
    EXPECT_EQ(matches->rowCount(), 1);
    PressAtWindow(Qt::Key_Return);
    EXPECT_TRUE(chart->hasFocus());
    EXPECT_EQ(ShownView(), "Chart");
    EXPECT_EQ(chart->WareName(), "普洱熟茶");
    EXPECT_THAT(TakeNotifications(NOTIFY_SELECT_WARE), ElementsAre("TEA01"));
    // The Kind tells what is asked for: 3 for the time-share chart, 2 below for day bars, 4 for
    // minute bars and 5 for ticks.
    EXPECT_THAT(TakeSubscriptions(), ElementsAre(Begins("Kind=3|WareList=01TEA01|RcdCnt=")));
    EXPECT_EQ(MarkedButton(), "btnK");
    EXPECT_GT(chart->GetDataLen(), 0);
    SaveScreen(frame, "market_time_share");

    Press(Qt::Key_F5);
    EXPECT_THAT(TakeSubscriptions(), ElementsAre(Begins("Kind=2|WareList=01TEA01|")));
    EXPECT_EQ(MarkedButton(), "btnDay");
    const int days = chart->GetDataLen();
    EXPECT_GT(days, 50);
    SaveScreen(frame, "market_day_bars");
    // Zooming makes the chart need more bars than it holds. The older ones come from the exchange,
    // so the greater length has to be waited for.
    for (int step = 0; step < 12; ++step)
        Click(frame, "btnZoomIn");
    EXPECT_TRUE(WaitFor([&] { return chart->GetDataLen() > days; }));
    chart->SetScale(8);

    Click(frame, "btn5");
    EXPECT_THAT(TakeSubscriptions(), ElementsAre(Begins("Kind=4|WareList=01TEA01|")));
    Choose("popFormula", "KDJ");
    EXPECT_EQ(chart->Pane(2).TechName(), "kdj");
    EXPECT_TRUE(WaitFor([&] { return chart->GetDataLen() > 100; }));
    SaveScreen(frame, "market_minute_bars");

    Press(Qt::Key_F1);
    // No ticks are held yet, so the index is -1 and the whole text can be compared.
    EXPECT_THAT(TakeSubscriptions(), ElementsAre("Kind=5|WareList=01TEA01|TickIdx=-1"));
    EXPECT_THAT(chart->DetailTicks(), Not(IsEmpty()));
    // Ticks belong to no period, so the mark leaves btn5 and comes back with the Escape below.
    EXPECT_EQ(MarkedButton(), "");
    SaveScreen(frame, "market_ticks");

    Press(Qt::Key_Escape);
    // Escape from the ticks returns to the chart they were opened from. The next one goes straight
    // to the list, not through the day bars and the time-share chart seen earlier.
    EXPECT_THAT(TakeSubscriptions(), ElementsAre(Begins("Kind=4|")));
    EXPECT_EQ(MarkedButton(), "btn5");
    Press(Qt::Key_Escape);
    EXPECT_THAT(TakeSubscriptions(), ElementsAre("Kind=0|BKList=01|"));
    EXPECT_EQ(ShownView(), "Grid");
    EXPECT_THAT(Failures() + BoxTexts(), IsEmpty());
}

TEST_F(MarketViews, TheWizardOpensOnlyForPlainCharactersAndClosesWhenEmptied)
{
    Start();
    // A key with Ctrl, a minus and a function key must not open the wizard.
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Minus);
    Press(Qt::Key_F3);
    EXPECT_FALSE(Wizard());
    // Backspace closes it because it removes the only character. The click at (-5, -5) falls
    // outside the popup's upper left corner.
    const std::function<void()> closings[] = {
        [&] { PressAtWindow(Qt::Key_Backspace); },
        [&] { PressAtWindow(Qt::Key_Escape); },
        [&] { QTest::mouseClick(Wizard(), Qt::LeftButton, {}, QPoint(-5, -5)); },
    };
    for (const auto& close : closings) {
        // A digit from the keypad carries a modifier too, yet it has to count as a plain
        // character.
        Press(Qt::Key_1, Qt::KeypadModifier);
        ASSERT_TRUE(Wizard());
        EXPECT_EQ(Child<QLineEdit>(Wizard(), "edtKey")->text(), "1");
        close();
        EXPECT_FALSE(Wizard());
    }
    EXPECT_EQ(ShownView(), "Grid");

    TypeAtWindow("win");
    // Up at the first match stays there and Down goes to the second, so Return takes WIN02. If Up
    // wrapped round to the last match, Down would come back to the first.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return})
        PressAtWindow(key);
    EXPECT_EQ(chart->WareID(), "WIN02");
}

TEST_F(MarketViews, F8CyclesThePeriodsAndSubscribesOnlyToAnotherKindOfData)
{
    OpenChart();
    QStringList steps;
    for (int step = 0; step < 13; ++step) {
        Press(Qt::Key_F8);
        // left(6) and mid(4) cut "Kind=2|..." down to "=2". Without a new subscription nothing is
        // added, so a step reads just "btnWeek".
        steps.append(MarkedButton() + TakeSubscriptions().join(' ').left(6).mid(4));
    }
    // Week, month and season do with the day data, and the longer minute periods with what btn1
    // subscribed. The thirteenth step is back at the time-share chart.
    EXPECT_EQ(steps.join(' '),
              "btnDay=2 btnWeek btnMonth btnSeason btn1=4 btn3 btn5 btn15 btn30 btn60 btn2hr btn4hr btnK=3");
}

TEST_F(MarketViews, PeriodDialogsReadSeparatorsAndKeepTheRange)
{
    OpenChart();
    // Holds what is typed and the count it must give: the separator in "1,440" is accepted, while
    // 999 and 0 are brought to the ends of the range, 365 and 1.
    for (const auto& [button, typed, count] :
         {std::tuple("btnY", "1,440", 1440), {"btnX", "999", 365}, {"btnX", "0", 1}}) {
        const OnDialog period([typed = typed](QDialog& dialog) {
            Child<QLineEdit>(&dialog, "edtNum")->setText(typed);
            SaveScreen(&dialog, "market_period");
            // Return in the field has to confirm the dialog without a click on its button.
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        });
        Click(frame, button);
        EXPECT_EQ(chart->GetPeriodCount(), count);
        EXPECT_EQ(MarkedButton(), button);
    }
    const OnDialog cancelled([](QDialog& dialog) { Click(&dialog, "btn2"); });
    Click(frame, "btnY");
    // The mark is still that of the loop's last case, because a cancelled dialog leaves the period
    // alone.
    EXPECT_EQ(MarkedButton(), "btnX");
}

TEST_F(MarketViews, ShortcutsActOnceAndTheMenuFollowsTheChart)
{
    OpenChart();
    // The item is hidden on the time-share chart and shows which items depend on the kind of
    // chart. TimeLine is visible once Analysis has switched over.
    EXPECT_FALSE(MenuItem("popKLine", "Indicator")->isVisible());
    Choose("popKLine", "Analysis");
    EXPECT_TRUE(MenuItem("popKLine", "TimeLine")->isVisible());
    // A toggle that ran twice for one key would end where it began, so the closed window shows
    // that it ran once.
    Press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(chart->ShowInfoWindow());
    // The digit 0 stands for ten windows.
    Press(Qt::Key_0, Qt::AltModifier);
    EXPECT_EQ(chart->TechWindows(), 10);

    auto* menu = Child<QMenu>(frame, "popKLine");
    menu->popup({});
    SaveScreen(menu, "market_chart_menu");
    menu->close();
}

TEST_F(MarketViews, PagingWrapsAndOffersNoIndexForAnOrder)
{
    OpenChart();
    // The index stands above TEA01, so the first page leads to it. The second wraps round to the
    // last ware, WIN04. Both are subscribed, but only WIN04 is told to the order entry.
    Press(Qt::Key_PageUp);
    EXPECT_EQ(chart->WareID(), "IDX01");
    Press(Qt::Key_PageUp);
    EXPECT_THAT(TakeNotifications(NOTIFY_SELECT_WARE), ElementsAre("WIN04"));
    EXPECT_THAT(TakeSubscriptions(), ElementsAre(Begins("Kind=3|WareList=01IDX01"), Begins("Kind=3|WareList=01WIN04")));
}

TEST_F(MarketViews, AnOrderScreenShowsItsWareWithoutLosingTheFocus)
{
    OpenChart();
    // The ware is already shown, and its id is compared without regard to case, so neither message
    // may subscribe again.
    SendNotification(MarketWindow, NOTIFY_SELECT_WARE, "tea01");
    SendNotification(MarketWindow, NOTIFY_WARE_LINK, "TEA01");
    EXPECT_THAT(TakeSubscriptions(), IsEmpty());

    Click(frame, "btnM");
    auto* price = new QLineEdit(panel.get());
    price->show();
    price->setFocus();
    // An unknown ware must leave the list as it is.
    SendNotification(MarketWindow, NOTIFY_WARE_LINK, "NONE");
    EXPECT_EQ(ShownView(), "Grid");
    SendNotification(MarketWindow, NOTIFY_WARE_LINK, "MET01");
    EXPECT_EQ(ShownView(), "Chart");
    EXPECT_EQ(chart->WareID(), "MET01");
    // A digit typed in the pane would open the wizard. That it arrives in the price field shows
    // that the switch to the chart left the focus there.
    Press(Qt::Key_7);
    EXPECT_EQ(price->text(), "7");
}

TEST_F(MarketViews, TicksOfAnotherWareAreSubscribedAfterTheList)
{
    OpenChart();
    // Leaves the ticks of TEA01 behind before the list takes over. Showing ticks for TEA02 must
    // then ask from the start, with -1, and not carry on from the earlier ware.
    Click(frame, "btnContDtl");
    Click(frame, "btnM");
    FocusWare("TEA02");
    TakeSubscriptions();
    Click(frame, "btnContDtl");
    EXPECT_THAT(TakeSubscriptions(), ElementsAre("Kind=5|WareList=01TEA02|TickIdx=-1"));
}

TEST_F(MarketViews, TheRankingBorrowsTheSubscriptionAndGivesItBack)
{
    OpenChart();
    Press(Qt::Key_F4);
    // The ranking covers the blocks of every category, so 03 is asked for as well.
    EXPECT_THAT(TakeSubscriptions(), ElementsAre("Kind=0|BKList=02,01,03,|"));
    EXPECT_EQ(ShownView(), "RankBoard");
    Press(Qt::Key_Escape);
    EXPECT_EQ(ShownView(), "Chart");
    // The ranking's subscription took the place of the chart's, so the chart has to send its own
    // again on return.
    EXPECT_THAT(TakeSubscriptions(), ElementsAre(Begins("Kind=3|WareList=01TEA01|")));

    Press(Qt::Key_F4);
    SaveScreen(frame, "market_ranking");
    auto* board = Child<TSynthesizeSortControl>(frame, "RankBoard");
    // A double click on the first row of the first table opens that ware, TEA08, in the chart.
    QTest::mouseDClick(board, Qt::LeftButton, {}, board->RowRect(0, 0).center());
    EXPECT_EQ(ShownView(), "Chart");
    EXPECT_EQ(chart->WareID(), "TEA08");
}

TEST_F(MarketViews, ANewDayOrADroppedWareReturnsToTheList)
{
    OpenChart();
    Feed([](auto& feed) { feed.StartNewDay(); });
    EXPECT_EQ(ShownView(), "Grid");
    EXPECT_EQ(TakeSubscriptions().constLast(), "Kind=0|BKList=01|");
    // Yesterday's last price of 102 has become the previous close, and the new day has no price
    // yet.
    EXPECT_EQ(Cell("TEA01", "YClosePrice"), "102.00");
    EXPECT_EQ(Cell("TEA01", "NewPrice"), "--");

    Click(frame, "btnDay");
    Feed([](auto& feed) { feed.DropWare("TEA01"); });
    // The dropped ware is noticed when the connection is announced anew and the pane loads its
    // data again. The chart then has nothing to show and gives way to the list.
    Host().GetMessageBus()->Publish({HOST_MARKET_CONNECTED});
    EXPECT_EQ(ShownView(), "Grid");
    EXPECT_EQ(TakeSubscriptions().constLast(), "Kind=0|BKList=01|");
    EXPECT_THAT(Column("WareID"), AllOf(SizeIs(12), Not(Contains("TEA01"))));
    Press(Qt::Key_Return);
    Settle();
    // The focus went on to the next ware when TEA01 left the list, so Return opens TEA02.
    EXPECT_EQ(chart->WareID(), "TEA02");

    // This new day is not pushed, but found at the next connection.
    Feed([](auto& feed) { feed.Restart(Now().addDays(2)); });
    Host().GetMessageBus()->Publish({HOST_MARKET_CONNECTED});
    EXPECT_EQ(ShownView(), "Grid");
    EXPECT_EQ(TakeSubscriptions().constLast(), "Kind=0|BKList=01|");
}

TEST_F(MarketViews, TheChartIsSavedAsAPicture)
{
    OpenChart();
    const QTemporaryDir folder;
    // Has to be in place before Choose, which opens the file dialog.
    const OnDialog file(ChooseFile(folder.filePath("chart.bmp")));
    Choose("popKLine", "SavePic");
    // A picture that was not written would load as a null image of size 0 by 0, so the size also
    // proves the file.
    EXPECT_EQ(QImage(folder.filePath("chart.bmp")).size(), chart->size());
}

TEST_F(MarketViews, ExRightsAreListedNewestFirst)
{
    OpenChart();
    const OnDialog list([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "普洱熟茶(TEA01)");
        // Only the end is compared, since the text begins with the record's date.
        EXPECT_TRUE(Child<QTreeWidget>(&dialog, "lv1")->topLevelItem(0)->text(0).endsWith("(每10股 送2股 红利15元)"));
        SaveScreen(&dialog, "market_ex_rights");
    });
    // Stands for the chart's own request, without having to hit a mark drawn on it.
    emit chart->OnShowCqcxInfo();
}

TEST_F(MarketViews, TheDetailPageOpensInThePaneOrInTheBrowser)
{
    OpenChart();
    Press(Qt::Key_F10);
    EXPECT_EQ(ShownView(), "FrameWeb");
    auto* page = Child<WebView>(frame, "WebBrowser");
    EXPECT_EQ(page->Address(), sandbox->Web().Address("ware.html?id=TEA01"));
    EXPECT_TRUE(WaitFor([&] { return page->IsLoaded(); }));
    Press(Qt::Key_Escape);
    EXPECT_EQ(ShownView(), "Chart");

    TConfig& config = GetSelfParams().Config;
    config.F10PopWindow = true;
    for (const char* address : {"localhost/<BLOCKID>/<WAREID>", " "}) {
        config.WareInfoUrl = address;
        Click(frame, "btnF10");
    }
    EXPECT_THAT(openedAddresses, ElementsAre("http://localhost/01/TEA01"));
}

TEST_F(MarketViews, ADetailAddressThatIsNoWebAddressIsRefused)
{
    OpenChart();
    GetSelfParams().Config.WareInfoUrl = "file:///etc/passwd?<WAREID>";
    Press(Qt::Key_F10);
    // The chart stays, and the empty address on the next line shows that the page was never sent
    // there.
    EXPECT_EQ(ShownView(), "Chart");
    EXPECT_EQ(Child<WebView>(frame, "WebBrowser")->Address(), "");
    // The message quotes the address with the ware already filled in, so the check is made on the
    // finished address, not on the setting.
    EXPECT_THAT(BoxTexts(), ElementsAre("网页地址[file:///etc/passwd?TEA01]无效,只能打开http或https地址!"));
}

TEST_F(MarketViews, TheOrderPaneFullScreenAndLoginAreAskedOfTheirOwners)
{
    MessageRecorder mainForm;
    // Takes the panel's place as the main form, so the layout messages can be read. It is set
    // before Start to catch those sent while the pane opens.
    MainFormWindow = &mainForm;
    Host().State().layout = HostLayout::NoOrderPane;
    QStringList asked;
    QObject::connect(&Host(), &HostApplication::LoginRequested, &mainForm, [&] { asked.append("login"); });
    QObject::connect(&Host(), &HostApplication::FullScreenRequested, &mainForm,
                     [&](bool on) { asked.append(on ? "full" : "window"); });
    Start();
    auto* label = Child<QLabel>(frame, "lblOrder");
    EXPECT_FALSE(label->isVisible());
    Click(frame, "btnLogin");
    Choose("popGrid", "FullScreen");
    // After full screen was asked for, it cannot be asked for again. The chart's menu shares that
    // state with the list's menu, where it was chosen.
    EXPECT_FALSE(MenuItem("popKLine", "FullScreen")->isEnabled());
    Choose("popKLine", "ExitFullScreen");
    EXPECT_THAT(asked, ElementsAre("login", "full", "window"));

    // The label is hidden at first and cannot be clicked until this call has shown it.
    frame->ShowOrderSwitch(true);
    Settle();
    QTest::mouseClick(label, Qt::LeftButton);
    frame->ShowOrderPaneState(false);
    SaveScreen(frame, "market_without_orders");
    QTest::mouseClick(label, Qt::LeftButton);
    Click(frame, "btnOrder");
    std::vector<std::intptr_t> shown;
    shown.reserve(mainForm.messages.size());
    for (const WindowMessage& message : mainForm.messages)
        shown.push_back(message.p1);
    // Each would accept an empty list as well; the next line requires the five messages, in their
    // order.
    EXPECT_THAT(mainForm.Codes(), Each(NOTIFY_LAYOUT));
    EXPECT_THAT(shown, ElementsAre(0, 1, 0, 1, 1));
}

TEST_F(MarketViews, TheLanguageFileRewordsTheMenus)
{
    // Written before Start, because the menus take their words while the pane is built.
    PutTextFile(LibraryFile("Lang/Market.ini"), "[TechMenu]\nCycle9=Day\nRankList=Ranks\n[Tech]\nVol=Volume\n");
    Start();
    EXPECT_EQ(MenuItem("popKLine", "Cycle9")->text(), "Day");
    // The file has no entry for this item, so it keeps its built-in text.
    EXPECT_EQ(MenuItem("popKLine", "Cycle10")->text(), "周线");
    EXPECT_EQ(MenuItem("popGrid", "RankList")->text(), "Ranks");
    // The menu's volume item takes its word from the Tech section, not from TechMenu.
    EXPECT_EQ(MenuItem("popGrid", "ContNum")->text(), "Volume");
}

} // namespace
