/*
 * Drives the screens that trade on borrowed money or goods against a sandbox exchange, and checks
 * the request texts, message boxes, logs and grids that result. A test opens a screen for a node,
 * types into it and presses its button, then reads back what the exchange received and what the
 * screen now shows. The nodes of one order screen differ in side and open/close flag. Expected
 * figures follow from the fixture's starting contracts, so a change to those contracts moves many
 * numbers here. Repayments from the holdings grid run inside a dialog handler that has to exist
 * before the double click.
 */
#include "tests/screens/trading/orders/order_screen_test.h"

#include "core/params/texts.h"
#include "core/requests/packet_codes.h"
#include "sandbox/exchange/financing/financing.h"
#include "screens/trading/financing/financing_order_frame.h"
#include "screens/trading/financing/financing_orders.h"
#include "screens/trading/financing/financing_queries.h"

using exchange::FINANCING_ORDER;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The trader has bought 200 and 100 of TEA01 (at 98 and 103) and 10 of WIN01, each half on loan, and has sold 30
/// borrowed TEA02. Two orders in WIN01 are open.
class FinancingOrders : public OrderScreenTest {
public:
    static QString Available(const TVQFrameDownOrder* screen) { return screen->FrameCommand->lbgOldNum->GetValue(); }
};

} // namespace

// The four cases run in turn against one exchange, so each expected holding includes the effect of
// the cases before it. TEA01 starts at 200 + 100 = 300 and goes to 310 with the first order, and
// TEA02 goes from 30 to 40 with the second. The third brings TEA02 back to 30 and the fourth
// brings TEA01 back to 300. Reordering the cases would break these lists.
TEST_F(FinancingOrders, EachKindSendsItsSideAndMovesTheHoldings)
{
    const struct {
        FinancingNode node;
        QString caption, ware, price, body;
        QStringList holdings;
    } cases[] = {
        {NODE_BUY_ON_LOAN, "借款买入", "TEA01", "103", "BUYORSAL=B PRICE=103 NUM=10 OPENFLAT=A", {"310", "30", "10"}},
        {NODE_SELL_BORROWED, "借货卖出", "TEA02", "255", "BUYORSAL=S PRICE=255 NUM=10 OPENFLAT=A", {"310", "40", "10"}},
        {NODE_BUY_TO_RETURN, "买入还货", "TEA02", "285", "BUYORSAL=B PRICE=285 NUM=10 OPENFLAT=B", {"310", "30", "10"}},
        {NODE_SELL_TO_REPAY, "卖出还款", "TEA01", "101", "BUYORSAL=S PRICE=101 NUM=10 OPENFLAT=B", {"300", "30", "10"}},
    };
    Settings().SaleTotayFlag = true;
    for (const auto& order : cases) {
        SCOPED_TRACE(order.node);
        auto* screen = Open<TRZFrameDownOrder>(order.node);
        Enter(screen, order.ware, order.price, "10");
        SaveScreen(screen, QString("financing_order_%1").arg(order.node));
        // Emptied for each case, so that index 0 is this order's question and index 1 its result.
        boxes.clear();
        ClickLater(screen);
        EXPECT_TRUE(BoxTexts().value(0).endsWith("确定要" + order.caption + "吗?"));
        EXPECT_EQ(BoxTexts().value(1), order.caption + "成功!");
        // Requests pile up over the loop, and the node's number less one is used as the position
        // in that pile. This works because the cases stand in node order and each sends exactly
        // one order.
        EXPECT_EQ(Sent(FINANCING_ORDER).value(order.node - 1), "WAREID=" + order.ware + " " + order.body);
        EXPECT_EQ(GridDriver(screen).Column("NUM"), order.holdings);
    }
    // The ordinary ware query must stay unused by these screens, whose figures come from the
    // financing queries.
    EXPECT_THAT(Sent(exchange::QUERY_WARE), IsEmpty());
}

// One screen is reloaded for three nodes, and the available row has to follow the node: goods
// still owed when buying to return, goods held on loan when selling to repay, and what may be
// bought on loan when buying.
TEST_F(FinancingOrders, TheAvailableRowShowsTheExchangesFigureAndARefusalChangesNothing)
{
    auto* screen = Open<TRZFrameDownOrder>(NODE_BUY_TO_RETURN);
    // One more than the 30 borrowed, so the exchange refuses. The typed quantity must survive the
    // refusal, so that the trader can correct it.
    Enter(screen, "TEA02", "285", "31");
    EXPECT_EQ(Available(screen), "30");
    Click(screen, "btnCommit");
    EXPECT_EQ(LogTexts(LogKind::Order).constLast(), "买入还货失败,原因:可还数量不足:需要31,可还30");
    EXPECT_EQ(TextOf(screen, "edtNum"), "31");

    screen->ReloadFrame(NODE_SELL_TO_REPAY);
    Enter(screen, "TEA01", "101", "1");
    // Both TEA01 contracts count together: 200 + 100.
    EXPECT_EQ(Available(screen), "300");

    // No money is lent on TEA02, whatever the funds would buy.
    screen->ReloadFrame(NODE_BUY_ON_LOAN);
    Enter(screen, "TEA02", "270", "1");
    EXPECT_EQ(Available(screen), "0");
}

// Each case runs in two halves. First the three notices arrive while the books are unchanged and
// the figure must stay as it was; then the books change behind the screen's back and one notice
// must bring in the new figure. The cash figure is half the purchase value, as half was lent: (200
// * 98 + 100 * 103) / 2 = 14950.
TEST_F(FinancingOrders, AChangeOfMoneyOrAnOrderReportReadsTheExchangesFigureAgain)
{
    const struct {
        FinancingNode node;
        QString ware, shown, afterRepayment;
    } cases[] = {
        {NODE_BUY_TO_RETURN, "TEA02", "30", "20"},
        {NODE_SELL_TO_REPAY, "TEA01", "300", "290"},
        {NODE_REPAY_CASH, "TEA01", "14950.00", "13950.00"},
    };
    for (const auto& repay : cases) {
        SCOPED_TRACE(repay.node);
        auto* screen =
            repay.node == NODE_REPAY_CASH ? Open<TRZFrameReturnMoney>(repay.node) : Open<TRZFrameDownOrder>(repay.node);
        Type(screen, "cmbWareID", repay.ware);
        ASSERT_EQ(Available(screen), repay.shown);
        for (const int code : {NOTIFY_MONEY_CHANGED, PUSH_ORDER_REPORT, PUSH_ORDER_REPORT_EX}) {
            SendNotification(OrderEntryWindow, code, QString());
            EXPECT_EQ(Available(screen), repay.shown) << code;
        }

        // The contracts shrink at the exchange, as a repayment through another screen makes them.
        const qsizetype asked = Sent(exchange::FINANCING_WARE).size();
        Exchange().Run([&](exchange::Venue& venue) {
            // Just the contract with the lowest number is changed, so a ware with two contracts
            // loses 10 and not 20: TEA01 goes from 300 to 290. The loan column holds
            // ten-thousandths, so 10000000 is 1000.00 and the cash figure drops from 14950.00 to
            // 13950.00.
            venue.books.Execute("UPDATE financed SET num = num - 10, loan$ = loan$ - 10000000 WHERE wareid = ? "
                                "AND contno = (SELECT MIN(contno) FROM financed WHERE wareid = ?)",
                                {repay.ware, repay.ware});
        });
        SendNotification(OrderEntryWindow, NOTIFY_MONEY_CHANGED, QString());
        EXPECT_GT(Sent(exchange::FINANCING_WARE).size(), asked);
        EXPECT_EQ(Available(screen), repay.afterRepayment);
        // Puts the contract back, because TEA01 is used by two cases and the second expects the
        // starting loan of 14950.00.
        Exchange().Run([&](exchange::Venue& venue) {
            venue.books.Execute("UPDATE financed SET num = num + 10, loan$ = loan$ + 10000000 WHERE wareid = ? "
                                "AND contno = (SELECT MIN(contno) FROM financed WHERE wareid = ?)",
                                {repay.ware, repay.ware});
        });
    }
}

// Marking the trader's own ware list as changed and then opening the drop-down gives the box a
// reason to refill. It must still hold the four financed wares, GRN01 among them, and not FRT01.
TEST_F(FinancingOrders, OnlyFinancedWaresAreOfferedEvenAfterTheOwnListChanges)
{
    TQ7ComboBox* box = Open<TRZFrameDownOrder>(NODE_BUY_ON_LOAN)->FrameCommand->cmbWareID;
    GetSelfParams().CustomOrderWareTactic.Changed = true;
    emit box->OnDropDown();
    EXPECT_EQ(box->count(), 4);
    EXPECT_GE(box->IndexOfItem("GRN01"), 0);
    EXPECT_LT(box->IndexOfItem("FRT01"), 0);
}

// Defaults for price and quantity and a limit of 500 per order are set to show that none of them
// touches a cash repayment. The amount typed is above 500 and still goes out whole, in one
// request.
TEST_F(FinancingOrders, ACashRepaymentIsTheTypedAmountWhateverTheOrderDefaults)
{
    Settings().DefBuyPriceKind = 1;
    Settings().DefBuyNumKind = 1;
    Settings().MaxOneNum = 500;
    auto* screen = Open<TRZFrameReturnMoney>(NODE_REPAY_CASH);
    Type(screen, "cmbWareID", "TEA01");
    PushQuote({{"WAREID", "TEA01"}, {"SP1", "103"}, {"SN1", "7"}});
    // A press on the quoted quantity must not fill the amount, which is money here and not a
    // number of goods.
    ClickLabel(screen, "lblSN1");
    EXPECT_EQ(TextOf(screen, "edtNum"), "");
    EXPECT_EQ(Available(screen), "14950.00");

    // The third decimal is cut off, not rounded: 1000.256 becomes 1000.25, where rounding would
    // give 1000.26. The loan left is then 14950.00 - 1000.25 = 13949.75.
    Type(screen, "edtNum", "1000.256");
    SaveScreen(screen, "financing_cash_repayment");
    Click(screen, "btnCommit");
    EXPECT_THAT(Sent(exchange::FINANCING_REPAY),
                ElementsAre("WAREID=TEA01 BUYORSAL=B PRICE=0 NUM=1000.25 OPENFLAT=A MONEY=1000.25"));
    EXPECT_THAT(BoxTexts(), ElementsAre(ValueText("v2044"), "现金还款成功!"));
    EXPECT_THAT(LogTexts(LogKind::Order), ElementsAre("现金还款成功!(还款金额:1000.25)"));
    EXPECT_EQ(Available(screen), "13949.75");
}

TEST_F(FinancingOrders, AnOrderPlacedOnTheOrdersPageIsCancelledByItsFDate)
{
    auto* screen = Open<TRZFrameDownOrder>(NODE_BUY_ON_LOAN);
    for (int group = 1; group <= 4; ++group)
        EXPECT_TRUE(Child(screen, QString("btnRepeal%1").arg(group))->isHidden());
    screen->FrameQuery->Page->setCurrentIndex(2);
    const GridDriver grid(screen);
    Enter(screen, "TEA01", "95", "10");
    Click(screen, "btnCommit");
    SaveScreen(screen, "financing_orders_page");

    // Read before the cancel, since the row goes away with it. The new order is in row 2 because
    // the two open WIN01 orders take rows 0 and 1.
    const QString serial = grid.Cell(2, "SERIALNO");
    grid.ClickCell(2, "OPT");
    EXPECT_THAT(Sent(exchange::FINANCING_CANCEL),
                ElementsAre("WAREID=TEA01 ORDERDATE=" + exchange::BookDate() + " ORDERNO=" + serial));
    EXPECT_EQ(grid.RowCount(), 2);
    screen->FrameQuery->Page->setCurrentIndex(3);
    SaveScreen(screen, "financing_funds_page");
}

// The first group button leaves just the sell order, and the second, narrowed to WIN01, removes
// that one too. The spot order screen is opened last to show that its three orders are still
// there.
TEST_F(FinancingOrders, AGroupCancelLeavesTheSpotOrdersAlone)
{
    auto* screen = Open<TRZFrameQueryOrder>();
    SaveScreen(screen, "financing_cancel_screen");
    Click(screen, "btnRepeal2");
    EXPECT_THAT(GridDriver(screen).Column("BUYORSAL"), ElementsAre("卖出"));
    Type(screen, "edtWareID", "WIN01");
    Click(screen, "btnRepeal5");
    EXPECT_THAT(Sent(exchange::FINANCING_CANCEL_GROUP), ElementsAre("FLAG=2", "FLAG=5 WAREID=WIN01"));
    EXPECT_EQ(GridDriver(screen).RowCount(), 0);
    EXPECT_EQ(GridDriver(Open<TVQFrameQueryOrder>()).RowCount(), 3);
}

// Row 1 is the contract of 100 bought at 103, and being a purchase it is closed by a sale. With
// the order question switched off, the four boxes match the four attempts: no price, quantity 0,
// quantity 101, and 40.
TEST_F(FinancingOrders, TheRepaymentDialogClosesTheChosenContractFromTheOtherSide)
{
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::OrderMsgBoxFlag, false);
    auto* screen = Open<TRZFrameHoldMore>();
    const GridDriver grid(screen);
    SaveScreen(screen, "financing_holdings");
    const OnDialog repay([](QDialog& dialog) {
        Click(&dialog, "btnOk");
        Type(&dialog, "edtPrice", "101.5");
        for (const char* quantity : {"0", "101", "40"}) {
            Type(&dialog, "edtNumber", quantity);
            SaveScreen(&dialog, "financing_repayment_dialog");
            QTest::keyClick(Child(&dialog, "edtNumber"), Qt::Key_Return);
        }
    });
    grid.DoubleClickCell(1, "WARENAME");
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2006"), MessageText("m2007"),
                                        "卖出还款失败,原因:数量超出合同的持有数量", "卖出还款成功!"));
    // Index 1, because the attempt with 101 was also sent and it was the exchange that turned it
    // down. The date and contract number tie the repayment to the chosen row, so 100 - 40 = 60
    // remain there while the other TEA01 contract keeps its 200.
    EXPECT_EQ(Sent(FINANCING_ORDER).value(1), "WAREID=TEA01 BUYORSAL=S PRICE=101.5 NUM=40 OPENFLAT=B FDATE="
                                                  + exchange::BookDate(6) + " CONTNO=860002");
    Click(screen, "btnQuery");
    EXPECT_THAT(grid.Column("NUM"), ElementsAre("200", "60", "30", "10"));
}

TEST_F(FinancingOrders, ARepaymentWhoseAnswerIsLostIsToldAndAsksBeforeItGoesOutAgain)
{
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::OrderMsgBoxFlag, false);
    auto* screen = Open<TRZFrameHoldMore>();
    // The order reaches the exchange and the connection goes before the answer, so the module
    // can't tell whether it was carried out.
    Script().CutAfterNext(FINANCING_ORDER);
    const OnDialog repay([&](QDialog& dialog) {
        Type(&dialog, "edtPrice", "101.5");
        Type(&dialog, "edtNumber", "40");
        Click(&dialog, "btnOk");
        EXPECT_TRUE(ShowsUnknownOutcome("卖出还款结果未知:", LogKind::Order));
        EXPECT_TRUE(dialog.isVisible());

        LogIn();
        RefuseSecondSends();
        AdvanceTime(std::chrono::seconds(1));
        Click(&dialog, "btnOk");
        EXPECT_TRUE(AskedBeforeSendingAgain("卖出还款(商品代码:TEA01,"));
        EXPECT_TRUE(dialog.isVisible());
        // The dialog stays open after the declined resend, so it has to be closed here for the
        // double click below to return.
        dialog.reject();
    });
    GridDriver(screen).DoubleClickCell(1, "WARENAME");
    EXPECT_THAT(Sent(FINANCING_ORDER), testing::SizeIs(1));
}
