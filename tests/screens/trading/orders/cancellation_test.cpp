/*
 * Cancels open orders one by one, by check marks and by group, and follows the list while fills,
 * refusals and lost answers arrive. The tests start from three open orders, 100001 to 100003, and
 * change them at the exchange while a screen is open. Reports reach the screen later than the call
 * that causes them, so row counts and logs that depend on them are waited for. Two tests look at
 * the focus instead, in pages whose lists are made when first shown.
 */
#include "tests/screens/trading/orders/order_screen_test.h"

#include "core/params/texts.h"
#include "screens/trading/orders/open_orders_frame.h"
#include "screens/trading/orders/order_frame.h"

using exchange::CANCEL_ORDER;
using exchange::CANCEL_ORDERS;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Cancellation : public OrderScreenTest {
public:
    TVQFrameDownOrder* OpenOrdersPage()
    {
        auto* screen = Open<TVQFrameDownOrder>(NODE_BUY);
        screen->FrameQuery->Page->setCurrentIndex(2);
        return screen;
    }

    // Builds the request expected for one cancel, for instance "WAREID=FRT01 ORDERDATE=<book date>
    // ORDERNO=100002". The date is taken from the exchange's book, so the text holds on whatever
    // day the test runs.
    static QString CancelOf(const QString& ware, const QString& serial)
    {
        return "WAREID=" + ware + " ORDERDATE=" + exchange::BookDate() + " ORDERNO=" + serial;
    }
};

} // namespace

TEST_F(Cancellation, TheOrdersPageFollowsAnOrderUntilItIsFilled)
{
    TVQFrameDownOrder* screen = OpenOrdersPage();
    const GridDriver grid(screen);
    // The empty price leaves the one the panel has loaded, at which the order fills at once. The
    // list therefore stays at its three rows, and the resting order entered next takes row 3.
    Enter(screen, "TEA01", "", "10");
    Click(screen, "btnCommit");
    EXPECT_EQ(grid.RowCount(), 3) << "an order that is filled at once is not listed";

    Enter(screen, "TEA01", "100", "50");
    ClickLater(screen);
    const QString serial = grid.Cell(3, "SERIALNO");
    Exchange().Fill(serial.toInt(), 20);
    ASSERT_TRUE(WaitFor([&] { return grid.Cell(3, "STATUS") == "部分成交"; }));
    SaveScreen(screen, "order_orders_page");
    // Without a quantity, Fill takes all that is left: 50 ordered less 20 filled is 30. The tip
    // and the log name this last 30 as the quantity filled, not the whole 50.
    Exchange().Fill(serial.toInt());
    ASSERT_TRUE(WaitFor([&] { return grid.RowCount() == 3; }));

    EXPECT_EQ(Reports(ReportKind::Tip).constLast(), "委托" + serial + "全部成交,成交价格:100.00,成交数量:30");
    EXPECT_EQ(LogTexts(LogKind::AutoBack).constLast(),
              "委托单号:" + serial
                  + ",商品代码:TEA01,方向:买入,委托价格:100.00,委托数量:50,状态:全部成交,成交价格:100.00,成交数量:30");
    screen->FrameQuery->Page->setCurrentIndex(1);
    // One row adds up the deals of both orders: 10 + 20 + 30 = 60. A new driver is made because
    // grid was built while another page was current.
    EXPECT_THAT(GridDriver(screen).Column("NUM"), ElementsAre("60"));
    SaveScreen(screen, "order_deals_page");
}

TEST_F(Cancellation, FocusOnThePanelMovesIntoAPageShownForTheFirstTime)
{
    auto* screen = Open<TVQFrameDownOrder>(NODE_BUY);
    PageControl* pages = screen->FrameQuery->Page;
    for (const int page : {2, 3}) {
        ASSERT_TRUE(pages->widget(page)->findChildren<QAbstractItemView*>().isEmpty()) << "made before it was needed";
        // The focus has to be inside the current page first, as the test is about focus that is
        // carried along. In the second round the current page is page 2, made in the first.
        auto* shown = pages->currentWidget()->findChild<QAbstractItemView*>();
        shown->setFocus();
        ASSERT_TRUE(shown->hasFocus());

        pages->setCurrentIndex(page);
        // The cast gives null when nothing, or something other than a list, has the focus. The
        // check before isAncestorOf turns that into a failed expectation.
        auto* focused = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
        EXPECT_TRUE(focused && pages->widget(page)->isAncestorOf(focused)) << page;
    }
}

TEST_F(Cancellation, TabLeadsFromAPageMadeLaterToTheToolsAndBack)
{
    auto* screen = Open<TVQFrameDownOrder>(NODE_BUY);
    PageControl* pages = screen->FrameQuery->Page;
    // Page 2 gets its list on first showing, so going 0, 2, 1 checks the tab order on a page made
    // late and again on a page shown after it.
    for (const int page : {0, 2, 1}) {
        pages->setCurrentIndex(page);
        auto* list = pages->currentWidget()->findChild<QAbstractItemView*>();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "btnRepeal1") << page;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), list) << page;
    }
}

TEST_F(Cancellation, CancelSendsTheRowThatWasConfirmed)
{
    const GridDriver grid(OpenOrdersPage());
    onBox = [&](const ShownBox& box) {
        if (box.kind == BoxKind::Question) {
            // The fill removes row 0 while the question is open, and 100002 moves from row 1 to
            // row 0. A cancel that looked up row 1 only after the answer would hit 100003.
            Exchange().Fill(100001);
            EXPECT_TRUE(WaitFor([&] { return grid.RowCount() == 2; }));
        }
        return true;
    };
    grid.ClickCell(1, "OPT");
    EXPECT_THAT(Sent(CANCEL_ORDER), ElementsAre(CancelOf("FRT01", "100002")));

    // The report of the cancel does not bring the row back.
    ASSERT_TRUE(WaitFor([&] { return LogTexts(LogKind::AutoBack).size() == 2; }));
    // Two reports are in by now, the fill of 100001 and the cancel of 100002, so just the
    // untouched order is left.
    EXPECT_THAT(grid.Column("SERIALNO"), ElementsAre("100003"));
}

TEST_F(Cancellation, AnOrderFilledDuringTheQuestionTakesNoOtherRowWithIt)
{
    const GridDriver grid(OpenOrdersPage());
    onBox = [&](const ShownBox& box) {
        if (box.kind == BoxKind::Question) {
            Exchange().Fill(100001);
            EXPECT_TRUE(WaitFor([&] { return grid.RowCount() == 2; }));
        }
        return true;
    };
    // This time the order being asked about is itself the one that fills. Its cancel fails and is
    // logged, and the two rows that moved up stay.
    grid.DoubleClickCell(0, "WARENAME");
    EXPECT_THAT(grid.Column("SERIALNO"), ElementsAre("100002", "100003"));
    EXPECT_THAT(LogTexts(LogKind::Cancel), ElementsAre("委托100001撤单失败,原因:委托100001已成交或已撤销"));
}

TEST_F(Cancellation, ADoubleClickOnTheLinkIsOneCancel)
{
    Settings().CancelMsgBoxFlag = false;
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::CancelMsgBox2Flag, true);
    const GridDriver grid(Open<TVQFrameQueryOrder>());
    grid.DoubleClickCell(0, "OPT");
    EXPECT_THAT(Sent(CANCEL_ORDER), ElementsAre(CancelOf("TEA03", "100001")));
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2048"), "委托100001撤单成功!"));
}

TEST_F(Cancellation, AFailureAmongTheCheckedOrdersLeavesOnlyThatRow)
{
    auto* screen = Open<TVQFrameQueryOrder>();
    const GridDriver grid(screen);
    Click(screen, "btnRepeal");
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2049")));

    Click(screen, "btnCheck");
    SaveScreen(screen, "order_cancel_screen");
    // 100002 is filled after it was checked, so its cancel fails in the middle of the run. The run
    // still goes on to 100003: three progress steps, three log lines and one closing of the
    // progress.
    Exchange().Fill(100002);
    const OnDialog log([](QDialog&) {});
    Click(screen, "btnRepeal");
    EXPECT_THAT(grid.Column("SERIALNO"), ElementsAre("100002"));
    EXPECT_THAT(Reports(ReportKind::Progress), SizeIs(3));
    EXPECT_THAT(Reports(ReportKind::ProgressClosed), SizeIs(1));
    EXPECT_THAT(LogTexts(LogKind::Cancel), SizeIs(3));
}

TEST_F(Cancellation, ALostAnswerStopsTheCheckedCancelsAndKeepsTheRowsAfterIt)
{
    auto* screen = Open<TVQFrameQueryOrder>();
    const GridDriver grid(screen);
    Click(screen, "btnCheck");
    // The cut follows the first of three cancels, so the other two are not sent. The row of 100001
    // stays as well, since nobody knows yet whether its cancel was carried out.
    Script().CutAfterNext(CANCEL_ORDER);
    const OnDialog log([](QDialog&) {});
    Click(screen, "btnRepeal");
    EXPECT_THAT(Sent(CANCEL_ORDER), SizeIs(1));
    EXPECT_THAT(grid.Column("SERIALNO"), ElementsAre("100001", "100002", "100003"));
    ASSERT_THAT(LogTexts(LogKind::Cancel), SizeIs(1));
    EXPECT_TRUE(ShowsUnknownOutcome("委托100001撤单结果未知:", LogKind::Cancel));
    EXPECT_THAT(Reports(ReportKind::ProgressClosed), SizeIs(1));

    // Once the trader is back, the list shows what became of it.
    Script().Forget();
    // The recorded requests were dropped just before, so an open orders query found after this
    // login must be a new one.
    LogIn();
    QTRY_VERIFY(!Script().Requests(exchange::QUERY_OPEN_ORDERS).empty());
}

TEST_F(Cancellation, ALateAnswerStopsTheCheckedCancelsOnAConnectionThatStaysOpen)
{
    auto* screen = Open<TVQFrameQueryOrder>();
    Click(screen, "btnCheck");
    // The answer needs 600 ms and the wait ends after 200 ms. The outcome is thus unknown although
    // the connection holds, which shows that the run stops for the missing answer and not for a
    // disconnect.
    Host().Trade().SetAnswerTimeout(std::chrono::milliseconds(200));
    Script().DelayNext(CANCEL_ORDER, std::chrono::milliseconds(600));
    const OnDialog log([](QDialog&) {});
    Click(screen, "btnRepeal");
    EXPECT_TRUE(Host().Trade().IsConnected());
    EXPECT_THAT(Sent(CANCEL_ORDER), SizeIs(1));
    ASSERT_THAT(LogTexts(LogKind::Cancel), SizeIs(1));
    EXPECT_TRUE(ShowsUnknownOutcome("委托100001撤单结果未知:", LogKind::Cancel));
}

TEST_F(Cancellation, GroupsAreCancelledByTheirFlag)
{
    auto* screen = Open<TVQFrameQueryOrder>();
    const GridDriver grid(screen);
    Click(screen, "btnRepeal5");
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2003")));

    // The quotes count as ordinary characters of a code, so the filter matches no row.
    Type(screen, "edtWareID", "x' OR 'a'='a");
    Click(screen, "btnQueryWare");
    EXPECT_EQ(grid.RowCount(), 0);
    // Lower case finds the row of FRT01, while the group cancel below carries the text as typed,
    // "frt01".
    Type(screen, "edtWareID", "frt01");
    Click(screen, "btnQueryWare");
    EXPECT_THAT(grid.Column("SERIALNO"), ElementsAre("100002"));

    // FLAG=5 takes 100002 and FLAG=3, the sell orders, takes 100003. The next FLAG=3 finds nothing
    // to cancel but is still sent, which is why it appears twice in the list of requests below.
    Click(screen, "btnRepeal5");
    Click(screen, "btnRepeal3");
    EXPECT_THAT(grid.Column("SERIALNO"), ElementsAre("100001"));
    Click(screen, "btnRepeal3");
    EXPECT_EQ(boxes.last().text, "批量撤单失败,原因:没有可撤销的委托");

    TVQFrameDownOrder* orderScreen = OpenOrdersPage();
    Click(orderScreen, "btnRepeal4");
    EXPECT_THAT(Sent(CANCEL_ORDERS), ElementsAre("FLAG=5 WAREID=frt01", "FLAG=3", "FLAG=3", "FLAG=4"));
    EXPECT_THAT(GridDriver(orderScreen).Column("SERIALNO"), IsEmpty());
}

TEST_F(Cancellation, ALostAnswerIsNeverShownAsAFailedCancelAndTheSameCancelAsksFirst)
{
    Settings().CancelMsgBoxFlag = false;
    auto* screen = Open<TVQFrameQueryOrder>();
    const GridDriver grid(screen);

    Script().CutAfterNext(CANCEL_ORDER);
    grid.DoubleClickCell(0, "OPT");
    EXPECT_TRUE(ShowsUnknownOutcome("委托100001撤单结果未知:", LogKind::Cancel));

    // A cut ends the connection, so each further request needs a login before it. The unknown
    // outcome survives the login: the repeated group cancel is asked about and the count stays at
    // one.
    LogIn();
    Script().CutAfterNext(CANCEL_ORDERS);
    Click(screen, "btnRepeal3");
    EXPECT_THAT(Sent(CANCEL_ORDERS), SizeIs(1));
    EXPECT_TRUE(ShowsUnknownOutcome("批量撤单结果未知:", LogKind::Cancel));

    LogIn();
    RefuseSecondSends();
    AdvanceTime(std::chrono::seconds(1));
    Click(screen, "btnRepeal3");
    EXPECT_TRUE(AskedBeforeSendingAgain("撤销全部卖出委托"));
    EXPECT_THAT(Sent(CANCEL_ORDERS), SizeIs(1));
}
