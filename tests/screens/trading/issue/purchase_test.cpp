/*
 * Exercises buying into new issues: the paged issue screen, the purchase dialog opened from its
 * first page, the cancelling of purchases and the history query. A purchase freezes money at the
 * sandbox exchange and a cancel frees it, so tests check both the request text and the change in
 * available money. The dialog has its own rules for price limits, hasty clicks and keyboard
 * movement, while the quantity limit is left to the exchange.
 */
#include "tests/support/testing.h"

#include "controls/panels/label_grid.h"
#include "platform/format.h"
#include "sandbox/exchange/issue/issues.h"
#include "screens/trading/issue/issue_frame.h"
#include "screens/trading/issue/issue_lists.h"
#include "tests/screens/trading/orders/order_screen_test.h"

#include <QCheckBox>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// NEW01 is issued at the fixed price 88, up to 2000 for a trader; NEW02 from 135 to 165, up to 500.
class Purchase : public OrderScreenTest {
protected:
    // Looks the row up by ware code, so tests don't depend on the order of the list. The handler
    // has to be in place before the click, since the dialog is driven while the click is being
    // handled.
    void InDialog(const QString& ware, std::function<void(QDialog&)> drive)
    {
        const OnDialog dialog(std::move(drive));
        const GridDriver wares(screen);
        wares.ClickCell(wares.FindRow("REQWAREID", ware), "OPT");
    }

    static QString ValueOf(QWidget* dialog, const char* row) { return Child<TQ7LabelGrid>(dialog, row)->GetValue(); }

    // Measured from the money available when the fixture was built, so purchases already open at
    // the start don't count and the result is 0 until a test places its own.
    Currency Frozen() { return availableAtFirst - Exchange().Available("100001"); }

    const Currency availableAtFirst = Exchange().Available("100001");
    QWidget* screen = Open<TFSFrameQueryEx>();
};

TEST_F(Purchase, EveryPageShowsItsRows)
{
    EXPECT_EQ(GridDriver(screen).Cell(0, "BDATE"), Today().addDays(-10).toString(Qt::ISODate));
    EXPECT_EQ(GridDriver(screen).Cell(0, "EDATE"), Today().addDays(5).toString(Qt::ISODate));
    int page = 0;
    // One row count for each of pages 0 to 5. The page number goes up in the last statement of the
    // loop body, so the failure text names the right page and the variable ends at 6, the funds
    // page shown next.
    for (const int rows : {3, 1, 3, 2, 1, 1}) {
        ShowPage(screen, page);
        EXPECT_EQ(GridDriver(screen).RowCount(), rows) << "page " << page;
        SaveScreen(screen, Format("issue_page_%d", page++));
    }
    ShowPage(screen, page);
    EXPECT_EQ(Script().Requests(exchange::QUERY_MONEY_SUMMARY).size(), 1);
    SaveScreen(screen, "issue_page_6");
}

TEST_F(Purchase, HiddenPagesKeepTheirPlacesAndOnlyTheButtonQueriesWithoutAutoQuery)
{
    GetSelfParams().Config.RGVisible = false;
    GetSelfParams().Config.AutoQuery = false;
    // Opened again because the fixture's screen was built before the settings changed. Hiding page
    // 4 must not shift the later ones: the funds page is still number 6.
    screen = Open<TFSFrameQueryEx>();
    EXPECT_FALSE(Child<QTabWidget>(screen, "Page")->isTabVisible(4));
    ShowPage(screen, 6);
    EXPECT_THAT(Script().Requests(exchange::QUERY_MONEY_SUMMARY), IsEmpty());
    Click(screen, "btnUpdate");
    EXPECT_EQ(Script().Requests(exchange::QUERY_MONEY_SUMMARY).size(), 1);
}

// The price field is hidden for a fixed price, and the request carries the issue's own 88.00.
// Buying 100 freezes 88 * 100 = 8800, and the cancel brings the frozen amount back to 0.
TEST_F(Purchase, AFixedPriceOrderFreezesItsAmountUntilItIsCancelled)
{
    InDialog("NEW01", [](QDialog& dialog) {
        EXPECT_TRUE(Child(&dialog, "edtPrice")->isHidden());
        Type(&dialog, "edtBuyNum", "100");
        SaveScreen(&dialog, "issue_purchase_fixed");
        Click(&dialog, "btnCommit");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_THAT(Sent(exchange::PURCHASE_ISSUE), ElementsAre("WAREID=NEW01 PRICE=88.00 NUM=100"));
    EXPECT_EQ(Frozen(), 8800);
    EXPECT_THAT(LogTexts(LogKind::Order),
                ElementsAre("委托成功,委托单号:500009商品代码:NEW01,商品名称:古树普洱,申购价格:88.00,申购数量:100饼"));

    ShowPage(screen, 1);
    const GridDriver orders(screen);
    Script().RefuseNext(exchange::CANCEL_PURCHASE, "已过撤单时间");
    orders.ClickCell(orders.FindRow("ORDERNO", "500009"), "OPT");
    EXPECT_EQ(BoxTexts().constLast(), "委托500009撤单失败,原因:已过撤单时间");
    // The refused cancel left the row in place, so it can be found again. This attempt goes
    // through a double click on another cell, the second way to start a cancel.
    orders.DoubleClickCell(orders.FindRow("ORDERNO", "500009"), "WAREID");
    EXPECT_EQ(Sent(exchange::CANCEL_PURCHASE).constLast(),
              "WAREID=NEW01 ORDERDATE=" + exchange::BookDate() + " ORDERNO=500009");
    EXPECT_THAT(orders.Column("ORDERNO"), ElementsAre("500004"));
    EXPECT_EQ(Frozen(), 0);
}

TEST_F(Purchase, ALostAnswerSaysThePurchaseOrItsCancelMayHaveBeenMadeAndTheSameAsksFirst)
{
    Script().CutAfterNext(exchange::PURCHASE_ISSUE);
    InDialog("NEW01", [&](QDialog& dialog) {
        Type(&dialog, "edtBuyNum", "100");
        Click(&dialog, "btnCommit");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(ShowsUnknownOutcome("委托结果未知:", LogKind::Order));

        LogIn();
        RefuseSecondSends();
        // Moves past the half second in which the dialog ignores a repeated click; without this
        // the press would be dropped and no question would appear.
        AdvanceTime(std::chrono::seconds(1));
        Click(&dialog, "btnCommit");
        EXPECT_TRUE(AskedBeforeSendingAgain("申购(商品代码:NEW01,"));
        // Clears the box handler, so that nothing set for the purchase answers the boxes of the
        // cancel below.
        onBox = {};
    });
    EXPECT_EQ(Sent(exchange::PURCHASE_ISSUE).size(), 1);

    ShowPage(screen, 1);
    const GridDriver orders(screen);
    Script().CutAfterNext(exchange::CANCEL_PURCHASE);
    orders.ClickCell(orders.FindRow("ORDERNO", "500004"), "OPT");
    EXPECT_EQ(Sent(exchange::CANCEL_PURCHASE).size(), 1);
    EXPECT_TRUE(ShowsUnknownOutcome("委托500004撤单结果未知:", LogKind::Cancel));
}

TEST_F(Purchase, ThePriceIsForcedIntoItsLimitsEvenWhenTheButtonIsNotFocused)
{
    GetSelfParams().Config.SGSumNumVisible = true;
    InDialog("NEW02", [](QDialog& dialog) {
        // Ticking this takes the whole allowance, 500 for NEW02, and locks the quantity field.
        Child<QCheckBox>(&dialog, "chkAll")->click();
        EXPECT_FALSE(Child(&dialog, "edtBuyNum")->isEnabled());
        Type(&dialog, "edtPrice", "170.5");
        SaveScreen(&dialog, "issue_purchase_limits");
        // click() presses the button without moving the focus, so the price field gets no chance
        // to correct itself on losing it. The 170.5 must be brought down to the upper limit of 165
        // by the button's own handling.
        Child<QAbstractButton>(&dialog, "btnCommit")->click();
    });
    EXPECT_THAT(Sent(exchange::PURCHASE_ISSUE), ElementsAre("WAREID=NEW02 PRICE=165 NUM=500"));
    // Opened a second time to see the first purchase counted: 500 already bought and 0 left.
    InDialog("NEW02", [](QDialog& dialog) {
        EXPECT_EQ(ValueOf(&dialog, "lbgSum"), "500");
        EXPECT_EQ(ValueOf(&dialog, "lbgNum"), "0");
    });
}

TEST_F(Purchase, ARefusalKeepsTheDialogAndAHastySecondClickSendsNothing)
{
    InDialog("NEW02", [&](QDialog& dialog) {
        Type(&dialog, "edtPrice", "150.25");
        Click(&dialog, "btnCommit");
        EXPECT_THAT(BoxTexts(), ElementsAre("请输入正确的数量!"));

        Type(&dialog, "edtBuyNum", "501");
        // Starts half a second ahead, so that the press made above with no quantity can't block
        // the first timed press. Of the three presses, the one at 0 is sent, the one at 499 is
        // ignored, and the one at 500 is sent again, which makes two requests.
        const std::int64_t start = TickCount() + 500;
        EnvironmentOverrides stoppedClock;
        for (const int elapsed : {0, 499, 500}) {
            stoppedClock.tickCount = [=] { return start + elapsed; };
            Click(&dialog, "btnCommit");
        }
        // 501 is one over the limit for NEW02. The dialog lets it through and the exchange refuses
        // it, so no money is frozen.
        EXPECT_EQ(BoxTexts().constLast(), "委托失败,原因:申购数量超出可申购量");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_THAT(Sent(exchange::PURCHASE_ISSUE),
                ElementsAre("WAREID=NEW02 PRICE=150.25 NUM=501", "WAREID=NEW02 PRICE=150.25 NUM=501"));
    EXPECT_EQ(Frozen(), 0);
}

TEST_F(Purchase, ArrowsGoRoundTheFieldsClearStartsAgainAndEscapeCloses)
{
    InDialog("NEW02", [](QDialog& dialog) {
        QStringList visited;
        // Right goes from the quantity round to the ware code, and Left takes the same step back,
        // so the ring closes in both directions.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}) {
            QTest::keyClick(dialog.focusWidget(), key);
            visited << dialog.focusWidget()->objectName();
        }
        EXPECT_THAT(visited, ElementsAre("edtBuyNum", "cmbWareID", "cmbWareName", "cmbWareID", "edtBuyNum"));

        Click(&dialog, "chkAll");
        Click(&dialog, "btnClear");
        EXPECT_FALSE(Child<QCheckBox>(&dialog, "chkAll")->isChecked());
        EXPECT_EQ(dialog.focusWidget()->objectName(), "edtBuyNum");
        // An empty text also converts to 0, so this accepts a cleared field as well as a zero.
        EXPECT_EQ(Child<QLineEdit>(&dialog, "edtBuyNum")->text().toInt(), 0);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
}

TEST_F(Purchase, TheHistoryIsAskedForTheTypedWare)
{
    auto* history = Open<TFSFrameHisSGQuery>();
    history->edtBeginDate->SetDate(Today().addDays(-30));
    Click(history, "btnQuery");
    EXPECT_EQ(GridDriver(history).RowCount(), 4);
    SaveScreen(history, "issue_history");

    // Typed in small letters and sent in capitals. The begin date set above stays in force, so the
    // request covers the last 30 days.
    Type(history, "cmbWareID", "new02");
    Click(history, "btnQuery");
    EXPECT_EQ(Called("FS_10005").constLast(),
              "REQWAREID=NEW02 BDATE=" + exchange::BookDate(30) + " EDATE=" + exchange::BookDate());
    EXPECT_THAT(GridDriver(history).Column("STATUS"), ElementsAre("未中签"));
}

} // namespace
