/*
 * Drives the order panel from typing a ware to the request sent, and checks what the panel, funds,
 * holdings and logs show afterwards. A ware code loads price and available quantity, a commit
 * checks the input, asks, sends and logs, and pushed quotes or reports change the panel in
 * between. OpenOn comes first in the tests that use the fixture's readers, because it sets the
 * screen they read. Settings are changed before the screen opens when they shape its start. Where
 * answers are delayed or cut, the tests compare counts of sent requests to show that no order goes
 * out twice.
 */
#include "tests/screens/trading/orders/order_screen_test.h"

#include "controls/drawing/widget_look.h"
#include "core/params/texts.h"
#include "screens/trading/orders/lock_menus.h"
#include "screens/trading/orders/two_panel_frame.h"
#include "screens/trading/orders/volume_gauge.h"

#include <QMenu>
#include <QTreeWidget>

using namespace std::chrono_literals;
using exchange::LIMIT_ORDER;
using exchange::MARKET_ORDER;
using exchange::QUERY_WARE;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class OrderEntry : public OrderScreenTest {
public:
    // Opens the order screen with the given ware already loaded; an empty code opens it with none.
    // LastWareID must be set first, as the screen takes its starting ware from it. The pointer is
    // kept for the readers below, and a second call replaces it.
    TVQFrameDownOrder* OpenOn(const QString& ware, int node = NODE_BUY)
    {
        Settings().LastWareID = ware;
        return screen = Open<TVQFrameDownOrder>(node);
    }

    QString Price() const { return TextOf(screen, "edtPrice"); }
    QString Quantity() const { return TextOf(screen, "edtNum"); }
    QString Available() const { return screen->FrameCommand->lbgOldNum->GetValue(); }
    // Triggers a menu entry by its object name without opening the menu, so the entry's place in
    // the menu does not matter.
    void Choose(const QString& item) { Child<QAction>(screen, item)->trigger(); }

    // Null until OpenOn has run, so Price, Quantity, Available and Choose must not be called
    // before it.
    TVQFrameDownOrder* screen = nullptr;
};

} // namespace

TEST_F(OrderEntry, ABuyIsConfirmedSentLoggedAndShownInTheFunds)
{
    OpenOn({});
    Type(screen, "cmbWareID", "tea01");
    EXPECT_EQ(Price(), "102.02");
    EXPECT_EQ(Available(), "9523"); // 971,892.45 are free, and a unit costs 102.02 x 1.0003.
    Type(screen, "edtNum", "100");
    SaveScreen(screen, "order_buy");

    // Enter goes on to the button, and presses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Lets the focus reach the button before the next key is sent. Without this, the second Return
    // could go to the quantity field again.
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_THAT(Sent(LIMIT_ORDER), ElementsAre("WAREID=TEA01 BUYORSAL=B BAILTYPE=0 PRICE=102.02 NUM=100 FLAT=A"));
    ASSERT_THAT(boxes, SizeIs(2));
    EXPECT_EQ(boxes[0].text, "商品代码:TEA01\n委托价格:102.02\n委托数量:100\n\n确定要买入吗?");
    EXPECT_THAT(LogTexts(LogKind::Order),
                ElementsAre(boxes[1].text + "(商品代码:TEA01,商品名称:普洱熟茶,方向:买入,价格:102.02,数量:100)"));
    // 100 units cost 100 x 102.050606 = 10,205.0606 with commission, and 971,892.45 less that is
    // 961,687.39 when rounded to cents.
    EXPECT_EQ(Child<TQ7LabelGrid>(screen, "lbgKYMoney")->GetValue(), "961687.39");
    const GridDriver holdings(screen);
    EXPECT_EQ(holdings.Cell(holdings.FindRow("WAREID", "TEA01"), "HOLDNUM"), "1100");
    EXPECT_EQ(Quantity(), "");
    EXPECT_TRUE(screen->FrameCommand->cmbWareID->hasFocus());
}

TEST_F(OrderEntry, AMarketSaleKeepsItsPriceAtZero)
{
    // With this flag on, the question speaks of selling today's holdings first and the request
    // carries FLAT=B, where the other orders carry FLAT=A.
    Settings().SaleTotayFlag = true;
    OpenOn("TEA01", NODE_MARKET_SELL);
    SaveScreen(screen, "order_market_sell");
    PushQuote({{"WAREID", "TEA01"}, {"BP1", "101.5"}});
    // On a panel with a limit price, a click on a level fills the price and btnClear empties it.
    // Here both must leave it at 0, the price a market order is sent with.
    ClickLabel(screen, "lblBP1");
    Click(screen, "btnClear");
    EXPECT_EQ(Price(), "0");
    EXPECT_EQ(Available(), "960");

    Type(screen, "edtNum", "10");
    Click(screen, "btnCommit");
    EXPECT_TRUE(boxes.value(0).text.endsWith("市价\n委托数量:10\n\n确定要优先卖出今日持仓吗?"));
    EXPECT_THAT(Sent(MARKET_ORDER), ElementsAre("WAREID=TEA01 BUYORSAL=S BAILTYPE=3 PRICE=0 NUM=10 FLAT=B"));
}

TEST_F(OrderEntry, FaultyInputIsNamedAndFocusedAndNothingIsSent)
{
    OpenOn({});
    const QString outOfLimits = "价格不能高于涨停价110,也不能低于跌停价90!";
    // The limits themselves are allowed: 110 and 90 pass the price check and fail only on the
    // quantity, while 110.01 and 89.99 are stopped at the price. Each row has a fault in one
    // field, and the last entry names the field that must get the focus.
    const std::array<QString, 5> cases[] = {
        {"NONE", "100", "1", MessageText("m2003"), "cmbWareID"}, {"TEA01", "0", "1", MessageText("m2006"), "edtPrice"},
        {"TEA01", "110.01", "1", outOfLimits, "edtPrice"},       {"TEA01", "89.99", "1", outOfLimits, "edtPrice"},
        {"TEA01", "110", "0", MessageText("m2007"), "edtNum"},   {"TEA01", "90", "", MessageText("m2007"), "edtNum"},
    };
    for (const auto& [ware, price, quantity, text, field] : cases) {
        Enter(screen, ware, price, quantity);
        // ClickLater makes a press that counts as a new one; a plain Click straight after another
        // would be dropped as a repeat.
        ClickLater(screen);
        // Taking the boxes out leaves the list empty for the next case, so each case is compared
        // with its own box alone.
        EXPECT_THAT(std::exchange(boxes, {}), ElementsAre(ShownBox{BoxKind::Error, text}));
        EXPECT_TRUE(Child(screen, field)->hasFocus()) << text;
    }
    EXPECT_THAT(Sent(LIMIT_ORDER), IsEmpty());
}

TEST_F(OrderEntry, WhatWasConfirmedIsSentWhateverIsPushedMeanwhile)
{
    Settings().MaxOneNum = 50;
    OpenOn("TEA01");
    // 70 is above the limit of 50 for one order, so 50 is what goes out.
    Type(screen, "edtNum", "70");
    onBox = [&](const ShownBox&) {
        // The quote arrives while the question is open and moves the panel's price from 102.02 to
        // 109. The request must still carry 102.02, the price the trader was asked about.
        PushQuote({{"WAREID", "TEA01"}, {"SP1", "109"}});
        EXPECT_EQ(Price(), "109");
        return true;
    };
    screen->FrameCommand->btnCommit->click(); // The quantity edit has not been left.
    EXPECT_THAT(Sent(LIMIT_ORDER), ElementsAre("WAREID=TEA01 BUYORSAL=B BAILTYPE=0 PRICE=102.02 NUM=50 FLAT=A"));
}

TEST_F(OrderEntry, AnImpatientSecondClickOrdersNothing)
{
    // Without boxes nothing stands between two presses, so only the panel's own guard can hold
    // back the second. The quantity is typed once and serves all three orders of this test.
    Settings().OrderMsgBoxFlag = Settings().OrderOverMsgBoxFlag = false;
    Settings().OrderInterfaceInit = 1;
    OpenOn("TEA01");
    Type(screen, "edtNum", "1");
    Click(screen, "btnCommit");
    Click(screen, "btnCommit");
    EXPECT_THAT(Sent(LIMIT_ORDER), SizeIs(1));

    // This click is made while the answer is awaited, and is handled long after the first.
    Script().DelayNext(LIMIT_ORDER, 600ms);
    // The press and release are queued and are delivered when events are next processed, during or
    // after the wait of 600 ms. Qt deletes posted events itself, hence the bare new. The queued
    // pair and the ClickLater after it may add just one order, from 1 to 2.
    QWidget* button = screen->FrameCommand->btnCommit;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(button, new QMouseEvent(type, {5, 5}, {5, 5}, Qt::LeftButton, Qt::LeftButton, {}));
    ClickLater(screen);
    QCoreApplication::processEvents();
    EXPECT_THAT(Sent(LIMIT_ORDER), SizeIs(2));

    ClickLater(screen);
    EXPECT_THAT(Sent(LIMIT_ORDER), SizeIs(3));
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(OrderEntry, ABoxThatOpensWhileLateClicksAreDroppedCanBeAnswered)
{
    QDialog box;
    const OnDialog answer([](QDialog& shown) {
        QTest::keyClick(&shown, Qt::Key_Escape);
        EXPECT_FALSE(shown.isVisible());
    });
    // The queued call returns at once, so the function given to the guard is over before the box
    // opens. Dropping late clicks must not swallow the Escape key, or exec would not return.
    CommitGuard().Run([&] { QMetaObject::invokeMethod(&box, &QDialog::exec, Qt::QueuedConnection); });
}

TEST_F(OrderEntry, TheSameCodeTypedAfterClearingBringsItsPriceBack)
{
    OpenOn("TEA01");
    Type(screen, "edtNum", "5");
    Click(screen, "btnClear");
    EXPECT_EQ(Price(), "");
    // The code is the same as the one loaded before, yet it has to be loaded afresh, because
    // clearing has emptied the price.
    Type(screen, "cmbWareID", "TEA01");
    EXPECT_EQ(Price(), "102.02");
}

TEST_F(OrderEntry, AFailedOrderKeepsTheInputAndIsNeverSentAgain)
{
    OpenOn("TEA01");
    Enter(screen, "TEA01", "100", "5");
    onBox = [](const ShownBox&) { return false; };
    Click(screen, "btnCommit");
    EXPECT_THAT(Sent(LIMIT_ORDER), IsEmpty());

    onBox = {};
    // The two refusals are used up in order, one for each attempt. The second has no reason, and
    // the log then says 未知错误 in place of an empty text.
    Script().RefuseNext(LIMIT_ORDER, "休市");
    Script().RefuseNext(LIMIT_ORDER, "");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ClickLater(screen);
        EXPECT_EQ(boxes.last().kind, BoxKind::Error);
        // The count equals the number of presses, so a refused order is not repeated on its own.
        EXPECT_THAT(Sent(LIMIT_ORDER), SizeIs(attempt));
        EXPECT_THAT((QStringList{Price(), Quantity()}), ElementsAre("100", "5"));
        EXPECT_TRUE(screen->FrameCommand->edtNum->hasFocus());
    }
    EXPECT_THAT(LogTexts(LogKind::Order), ElementsAre("委托失败,原因:休市", "委托失败,原因:未知错误"));

    // The connection is cut, and the order is known not to have gone out.
    Host().Trade().Close();
    // The closed connection is noticed before sending, so this counts as a failure and not as an
    // unknown outcome. The count of orders stays at two.
    ClickLater(screen);
    EXPECT_EQ(boxes.last().text, "委托失败,原因:服务器连接已断开,指令未发送");
    EXPECT_THAT(Sent(LIMIT_ORDER), SizeIs(2));
}

TEST_F(OrderEntry, AnUnknownOutcomeIsAlwaysShownAndTheSameOrderAsksBeforeItGoesAgain)
{
    struct Case {
        const char* name;
        bool boxes; ///< The confirmation and the failure box are on.
        bool late;  ///< The answer comes after the time-out; else the connection is cut after the request.
        const char* quantity;
    };
    // The quantities differ so that the order of the second case is not the one left open by the
    // first, which would be asked about before it is sent.
    for (const Case test :
         {Case{"default settings, cut", true, false, "5"}, Case{"no boxes, late", false, true, "6"}}) {
        SCOPED_TRACE(test.name);
        Settings().OrderMsgBoxFlag = test.boxes;
        GetSelfParams().ShortcutTactic.SetFlag(Shortcut::OrderErrorOverMsgBoxFlag, test.boxes);
        LogIn();
        // In the late case the order gives up at 300 ms and its answer comes at 450 ms. A query
        // sent at 300 ms waits until 600 ms, so it still gets its answer behind the delayed one.
        Host().Trade().SetAnswerTimeout(300ms);
        OpenOn("TEA01");
        Enter(screen, "TEA01", "100", test.quantity);
        // Drops the requests of the earlier case and of opening the screen, so that the counts
        // below start at zero.
        Script().Forget();
        if (test.late)
            Script().DelayNext(LIMIT_ORDER, 450ms); // Late for the order, in time for what is re-read behind it.
        else
            Script().CutAfterNext(LIMIT_ORDER);
        ClickLater(screen);
        EXPECT_TRUE(ShowsUnknownOutcome("委托结果未知:", LogKind::Order));
        EXPECT_THAT((QStringList{Price(), Quantity()}), ElementsAre("100", test.quantity));
        EXPECT_THAT(Sent(LIMIT_ORDER), SizeIs(1));

        // The funds beside the panel and the list below it are re-read once the connection is back, with no press.
        const auto reread = [&](std::uint16_t code) {
            // Just queries made after the order count as a re-read. front() needs a recorded
            // order, so the helper is of use only once one was sent.
            const auto order = Script().Requests(LIMIT_ORDER).front().time;
            return std::ranges::any_of(Script().Requests(code), [&](const auto& query) { return query.time > order; });
        };
        if (!test.late) {
            // After a cut nothing can be read until the login. In the late case the connection is
            // still there, and the re-read needs no login.
            EXPECT_FALSE(reread(exchange::QUERY_MONEY));
            LogIn();
        }
        EXPECT_TRUE(WaitFor([&] { return reread(exchange::QUERY_MONEY) && reread(exchange::QUERY_HOLDINGS); }));

        // A second press asks first, naming the earlier order and its time; no sends nothing.
        onBox = [](const ShownBox& box) { return !box.text.contains("再次发送"); };
        // Earlier boxes stay in the list, so the question of the second press is found at this
        // index. One more box and no other means that answering no ends the matter without the
        // usual confirmation.
        const qsizetype before = boxes.size();
        ClickLater(screen);
        ASSERT_GT(boxes.size(), before);
        EXPECT_TRUE(boxes[before].text.startsWith(
            QString("委托(商品代码:TEA01,商品名称:普洱熟茶,方向:买入,价格:100,数量:%1)于").arg(test.quantity)))
            << boxes[before].text;
        EXPECT_EQ(boxes.size(), before + 1);
        EXPECT_THAT(Sent(LIMIT_ORDER), SizeIs(1));
        onBox = {};
    }
}

TEST_F(OrderEntry, ACodeThatNoLongerNamesAWareLeavesNoPriceOrQuantityOfIt)
{
    OpenOn({});
    TQ7ComboBox* code = screen->FrameCommand->cmbWareID;
    auto* name = Child<TQ7ComboBox>(screen, "cmbWareName");
    // Brings the panel to the same known state each time and checks it, so that the empty values
    // expected later are known to have been filled before.
    const auto loadTea = [&] {
        Type(screen, "cmbWareID", "TEA01");
        Type(screen, "edtNum", "10");
        ASSERT_THAT((QStringList{Price(), Quantity(), Available()}), ElementsAre("102.02", "10", "9523"));
    };

    // Enter goes on from the code to the name, where a figure meant for the price names no ware.
    loadTea();
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(name->hasFocus());
    QTest::keyClicks(name, "1");
    // The typed figure stays in the name field, while everything that belonged to TEA01 is emptied
    // and the available quantity shows 0.
    EXPECT_EQ(name->GetText(), "1");
    EXPECT_THAT((QStringList{code->GetText(), Price(), Quantity(), Available()}), ElementsAre("", "", "", "0"));
    ClickLater(screen);
    EXPECT_THAT(std::exchange(boxes, {}), ElementsAre(ShownBox{BoxKind::Error, MessageText("m2003")}));

    // The same when the code itself is typed to no ware; typed back, the ware's price comes back too.
    loadTea();
    Type(screen, "cmbWareID", "TEA9");
    EXPECT_THAT((QStringList{Price(), Quantity(), Available()}), ElementsAre("", "", "0"));
    loadTea();
    EXPECT_THAT(Sent(LIMIT_ORDER), IsEmpty());
}

TEST_F(OrderEntry, AFailedQueryLeavesNothingOfThePreviousWare)
{
    OpenOn("TEA01");
    Type(screen, "edtNum", "5");
    Script().RefuseNext(QUERY_WARE, "忙");
    // A failed reload of the ware already shown keeps price and quantity, as they still belong to
    // it. The values are dropped below, where the failed query was for another ware.
    screen->FrameCommand->ReloadWare();
    EXPECT_THAT((QStringList{Price(), Quantity()}), ElementsAre("102.02", "5"));

    // The five-level panel asks first.
    Script().RefuseNext(QUERY_WARE, "忙");
    // Two refusals are needed, because the query of the five-level panel uses up the first and the
    // order panel would otherwise load TEA04.
    Script().RefuseNext(QUERY_WARE, "忙");
    SendNotification(OrderEntryWindow, NOTIFY_SELECT_WARE, "TEA04");
    EXPECT_THAT((QStringList{Price(), Quantity(), Available()}), ElementsAre("", "", "0"));
    // With price and quantity filled in, the missing ware is what is left to stop the order.
    Type(screen, "edtPrice", "100");
    Type(screen, "edtNum", "5");
    Click(screen, "btnCommit");
    EXPECT_THAT(Sent(LIMIT_ORDER), IsEmpty());
}

TEST_F(OrderEntry, ALockedPriceFollowsItsWareUntilTheTraderTypes)
{
    OpenOn("TEA01");
    // Ties the price to the second sell level. Quotes of another ware do not move it, and a step
    // with the Up key, 102.04 to 102.05, does not undo the tie: the next SP2 of TEA01 still sets
    // 103.1.
    Choose("m_S2");
    EXPECT_EQ(Price(), "102.04");
    PushQuote({{"WAREID", "TEA02"}, {"SP2", "266"}});
    QTest::keyClick(screen->FrameCommand->edtPrice, Qt::Key_Up);
    EXPECT_EQ(Price(), "102.05");
    PushQuote({{"WAREID", "TEA01"}, {"SP2", "103.1"}});
    EXPECT_EQ(Price(), "103.1");

    // Typing a price ends the tie for this ware, so the next SP2 of 104 is ignored.
    Type(screen, "edtPrice", "101");
    PushQuote({{"WAREID", "TEA01"}, {"SP2", "104"}});
    EXPECT_EQ(Price(), "101");

    Script().Forget();
    SendNotification(OrderEntryWindow, NOTIFY_SELECT_WARE, "GRN01");
    EXPECT_EQ(Price(), "5.285");
    // The first query is from the five-level panel, the second from the order panel, which adds
    // the side.
    EXPECT_THAT(Sent(QUERY_WARE), ElementsAre("WAREID=GRN01 FLAG=C", "WAREID=GRN01 BSFLAG=B DBFLAG=0 FLAG=C"));
    // Reading the settings again makes the check below look at what was stored. Typing a price has
    // not changed the stored choice.
    Settings().Load();
    EXPECT_EQ(Settings().DefBuyPriceKind, 2);
}

TEST_F(OrderEntry, TheTraderAddsUsesAndDeletesARatio)
{
    OpenOn("TEA01", NODE_SELL);
    // 960 units can be sold, and a third of them is 320. While a ratio sets the quantity, the
    // field cannot be edited.
    Choose("m_31");
    EXPECT_EQ(Quantity(), "320");
    EXPECT_FALSE(screen->FrameCommand->edtNum->isEnabled());
    {
        const OnDialog list([&](QDialog& ratios) {
            for (const char* name : {"Most", "MOST"}) {
                // This handler is made inside the other one, because the second dialog opens while
                // the first is still being answered.
                const OnDialog add([&](QDialog& ratio) {
                    Type(&ratio, "edtName", name);
                    Type(&ratio, "edtNum1", "2");
                    Type(&ratio, "edtNum2", "3");
                    SaveScreen(&ratio, "order_ratio_add");
                    Click(&ratio, "btnOk");
                });
                Click(&ratios, "btnAdd");
            }
            SaveScreen(&ratios, "order_ratios");
            Click(&ratios, "btnOk");
        });
        Choose("m_custom");
    }
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2083")));

    QAction* item = Child<QMenu>(screen, "pmN")->actions().at(7);
    EXPECT_EQ(item->text(), "Most (2/3)");
    item->trigger();
    // Two thirds of 960 is 640. The name in other capitals counted as a duplicate and gave m2083,
    // so the ratio was added once.
    EXPECT_EQ(Quantity(), "640");

    const OnDialog remove([](QDialog& ratios) { Click(&ratios, "btnCancel"); });
    Choose("m_custom");
    // The ratio removed was the one in use, so the stored choice goes back to 0 and the quantity
    // can be typed again.
    EXPECT_EQ(Settings().DefSaleNumKind, 0);
    EXPECT_TRUE(screen->FrameCommand->edtNum->isEnabled());
}

TEST_F(OrderEntry, HotKeysAndUnofferedWaresLoadLikeAnyOther)
{
    // Both tactics are set before the screen opens, since the list of codes is filled from them.
    GetSelfParams().CustomOrderWareTactic.Wares = {"TEA01", "WIN01"};
    GetSelfParams().CustomWareHotKeyTactic.HotKeys = {{"WIN01", "7"}};
    OpenOn({});
    EXPECT_THAT(screen->FrameCommand->cmbWareID->GetItems(), ElementsAre("TEA01", "WIN01"));
    // The hot key 7 stands for WIN01. Below, the first character of a name finds TEA01, and TEA04
    // loads although it is not in the list of offered codes.
    Type(screen, "cmbWareID", "7");
    EXPECT_EQ(Price(), "1298");
    Type(screen, "cmbWareName", "普");
    EXPECT_EQ(Price(), "102.02");
    Type(screen, "cmbWareID", "TEA04");
    EXPECT_EQ(Price(), "92.82");

    // Left from the code goes round to the quantity, and Right from there comes back to the code.
    for (const auto& [key, field] : {std::pair(Qt::Key_Left, "edtNum"), {Qt::Key_Right, "cmbWareID"}}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(Child(screen, field)->hasFocus()) << field;
    }
}

TEST_F(OrderEntry, TheHintAndAHoldingLeadToTheSellNode)
{
    MessageRecorder shell;
    OrderShellWindow = &shell;
    OpenOn({});
    ClickLabel(screen, "lblHint");
    Settings().BuyDbClickSale = false;
    ClickLabel(screen, "lblHint");
    const GridDriver holdings(screen);
    holdings.DoubleClickCell(holdings.FindRow("WAREID", "WIN01"), "WARENAME");

    // Two hint clicks and one double click give two layout messages. This is an ASSERT because
    // messages[0] and messages[1] are read next.
    ASSERT_THAT(shell.Codes(), ElementsAre(NOTIFY_LAYOUT, NOTIFY_LAYOUT));
    EXPECT_EQ(shell.messages[0].p1, NODE_SELL);
    EXPECT_EQ(shell.messages[1].p1, NODE_SELL);
    EXPECT_EQ(Price(), "1294");
    EXPECT_TRUE(screen->FrameCommand->edtPrice->hasFocus());
}

TEST_F(OrderEntry, TheFiveLevelsShowTheirWareAndFillThePanel)
{
    OpenOn("MET05");
    EXPECT_THAT((QStringList{TextOf(screen, "lblSP1"), TextOf(screen, "lblBN3"), TextOf(screen, "lblSP4")}),
                ElementsAre("3530", "1800", "-"));
    // The gauge shows the quantity of its level. Level 4 has no offer, so its price is "-" and its
    // gauge is hidden.
    EXPECT_EQ(Child<VolumeGauge>(screen, "BarSN1")->Progress(), 1300);
    EXPECT_TRUE(Child(screen, "BarSN4")->isHidden());

    PushQuote({{"WAREID", "TEA01"}, {"SP1", "1"}});
    EXPECT_EQ(TextOf(screen, "lblSP1"), "3530");
    // The code in lower case still matches the ware shown. YAP is the price the others are
    // coloured against: 3570 is above 3562 and red, 3500 is below and green, and 3562 is equal and
    // keeps the normal text colour.
    PushQuote({{"WAREID", "met05"}, {"YAP", "3562"}, {"SP1", "3570"}, {"NP", "3562"}, {"BP1", "3500"}, {"BN1", "7"}});
    const auto colorOf = [&](const char* name) { return FontColorOf(Child(screen, name)); };
    EXPECT_EQ(colorOf("lblSP1"), clRed);
    EXPECT_EQ(colorOf("lblBP1"), clGreen);
    EXPECT_EQ(ColorToRgb(colorOf("lblNewPrice")), ColorToRgb(clWindowText));

    ClickLabel(screen, "lblBP1");
    ClickLabel(screen, "lblBN1");
    EXPECT_THAT((QStringList{Price(), Quantity()}), ElementsAre("3500", "7"));
    // The pushed quote names no second buy level, and a click on it then sets the price to 0.
    ClickLabel(screen, "lblBP2");
    EXPECT_EQ(Price(), "0");
}

TEST_F(OrderEntry, QuotesArePolledOnlyWithoutAMarketPaneAndAtMostEverySecond)
{
    Settings().MarketRealUpdate = true;
    Settings().MarketRealUpdateTime = 0;
    // The update setting is on, but with a market pane present the timer stays off.
    EXPECT_FALSE(Child<QTimer>(OpenOn("TEA01")->FrameMarketEx, "tmrUpdate")->isActive());

    Host().State().layout = HostLayout::NoMarketPane;
    const QTimer* poll = Child<QTimer>(OpenOn("TEA01")->FrameMarketEx, "tmrUpdate");
    EXPECT_TRUE(poll->isActive());
    // The set time of 0 is raised to 1000 ms, so the screen cannot ask without pause.
    EXPECT_EQ(poll->interval(), 1000);
}

TEST_F(OrderEntry, TheFundsPageFollowsATransfer)
{
    GetSelfParams().Config.StampVisible = false;
    OpenOn("TEA01")->FrameQuery->Page->setCurrentIndex(3);
    Exchange().Transfer("100001", 500);
    const auto* list = Child<QTreeWidget>(screen, "lvMoney");
    // The transfer reaches the page through a report, so the new value has to be waited for.
    EXPECT_TRUE(WaitFor([&] { return list->topLevelItem(1)->text(1) == "500.00"; }));
    EXPECT_EQ(list->topLevelItem(3)->text(4), "");
    SaveScreen(screen, "order_funds_page");
}

TEST_F(OrderEntry, TheAvailableQuantityFollowsAFundsInAndAFill)
{
    // With its commission of 0.0003, a unit of TEA01 at 101 costs 101.0303.
    const auto affordable = [this] {
        // Computes the expected quantity from the exchange's own balance at the moment of the
        // call, as the resting order and its partial fill change the funds. Fractions of a unit
        // are cut off.
        return QString::number((Exchange().Available("100001") / Currency::Parse(u"101.0303").value()).Trunc());
    };
    OpenOn("TEA01");
    ASSERT_EQ(Price(), "102.02");
    EXPECT_EQ(Available(), "9523"); // 971,892.45 at 102.02 x 1.0003 = 102.050606 a unit.

    // 1000 units cost 102,050.606, so this sum pays for just 1000 more: 9523 becomes 10523.
    Exchange().Transfer("100001", Currency::Parse(u"102050.61").value());
    EXPECT_TRUE(WaitFor([&] { return Available() == "10523"; })) << Available().toStdString();

    // A buy below the market rests until the exchange fills it.
    Enter(screen, "TEA01", "100", "50");
    ClickLater(screen);
    // The number of the new order is what follows the last colon in the success box.
    const QString serial = boxes.constLast().text.section(u':', -1);
    Type(screen, "edtPrice", "101");
    // Queries set off by typing the price must go out before the count is taken. Otherwise they
    // could be mistaken for the one that the fill causes.
    QCoreApplication::processEvents();
    const qsizetype asked = Sent(QUERY_WARE).size();
    Exchange().Fill(serial.toInt(), 20);
    EXPECT_TRUE(WaitFor([&] { return Sent(QUERY_WARE).size() > asked; }));
    EXPECT_EQ(Available(), affordable());
    EXPECT_EQ(Price(), "101") << "what the trader typed stays";
}

TEST_F(OrderEntry, ThePanelsMoneyAndTheFundsPageAreReadTogether)
{
    OpenOn("TEA01");
    const auto* free = Child<TQ7LabelGrid>(screen, "lbgKYMoney");
    const QString before = free->GetValue();
    // Money that moves without a report, as the market values of holdings do with every quote.
    Exchange().Run(
        [](exchange::Venue& venue) { venue.accounts.Credit("100001", exchange::Subject::Deposit, Currency(500)); });
    // With no report, nothing tells the panel to read its funds, so it still shows the old value.
    EXPECT_EQ(free->GetValue(), before);

    screen->FrameQuery->Page->setCurrentIndex(3);
    const auto* list = Child<QTreeWidget>(screen, "lvMoney");
    EXPECT_EQ(list->topLevelItem(5)->text(1), free->GetValue());
    // Equal values alone could both be old ones; the difference from before shows that opening the
    // page has read the funds anew for both.
    EXPECT_NE(free->GetValue(), before);
    EXPECT_EQ(list->topLevelItem(6)->text(3), Child<TQ7LabelGrid>(screen, "lbgSZMoney")->GetValue());
}

TEST_F(OrderEntry, EachOfTwoPanelsOrdersItsOwnSide)
{
    auto* both = Open<TVQFrameDownOrderEx>(9);
    // The empty price keeps the one loaded with the ware, 102.02 for TEA01.
    Enter(both->FrameCommand, "TEA01", "", "3");
    SendWindowMessage(OrderEntryExWindow, {.number = WM_MODULE_HOSTKEY, .p1 = VK_F2});
    EXPECT_TRUE(both->FrameCommand2->cmbWareID->hasFocus());
    Enter(both->FrameCommand2, "TEA02", "", "4");
    ClickLabel(both, "lblSP1");
    SaveScreen(both, "order_two_panels");

    // Neither the new sell price nor the selection of another ware may touch a panel the trader
    // has filled in: the orders below still carry TEA01 at 102.02 and TEA02.
    PushQuote({{"WAREID", "TEA01"}, {"SP1", "109"}});
    SendNotification(OrderEntryWindow, NOTIFY_SELECT_WARE, "WIN01");
    // The presses follow each other directly and both orders go out, so a press on one panel does
    // not count as a repeat on the other.
    Click(both->FrameCommand2, "btnCommit");
    Click(both->FrameCommand, "btnCommit");
    EXPECT_THAT(Sent(LIMIT_ORDER), ElementsAre("WAREID=TEA02 BUYORSAL=S BAILTYPE=3 PRICE=265.32 NUM=4 FLAT=A",
                                               "WAREID=TEA01 BUYORSAL=B BAILTYPE=0 PRICE=102.02 NUM=3 FLAT=A"));
    // The levels show the ware of the panel that was pressed last.
    EXPECT_EQ(TextOf(both, "lblWareName"), "TEA01 普洱熟茶");
}
