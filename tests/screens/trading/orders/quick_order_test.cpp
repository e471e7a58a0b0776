/*
 * Drives the quick order form, a single global window that is shown, closed and freed through free
 * functions. The tests cover the quantity it proposes, the requests it sends, the checks it makes
 * after a failed query, and what it does to the main window's layout. Keys are sent to whichever
 * control has the focus, so the form must be the active window before a test types.
 */
#include "tests/screens/trading/orders/order_screen_test.h"

#include "core/params/texts.h"
#include "screens/trading/orders/quick_order_form.h"

using exchange::LIMIT_ORDER;
using exchange::QUERY_WARE;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class QuickOrder : public OrderScreenTest {
public:
    // The form outlives the test body because it is held globally. It is freed here, before the
    // base class takes down the panel and the scripted exchange.
    ~QuickOrder() override { FreePopDownOrder(); }

    static QWidget* Show()
    {
        ShowPopDownOrder();
        auto* form = qobject_cast<QWidget*>(PopOrderWindow);
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        return form;
    }
};

} // namespace

TEST_F(QuickOrder, ProposesUnitsAndAlwaysTellsTheResult)
{
    Settings().DefBuyNumKind = 1;
    // Both message box settings are off, yet the result of the order still appears in an
    // information box.
    Settings().OrderMsgBoxFlag = Settings().OrderOverMsgBoxFlag = false;
    QWidget* form = Show();
    EXPECT_EQ(TextOf(form, "edtUser"), "100001");
    Type(form, "cmbWareID", "GRN01");
    EXPECT_EQ(TextOf(form, "edtNum"), "183600"); // 971,892.45 / (5.283 + 0.01), in lots of 100.
    SaveScreen(form, "order_quick");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    Type(form, "edtNum", "200");
    // Enter is pressed twice, and exactly one order may reach the exchange.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(Sent(LIMIT_ORDER), ElementsAre("WAREID=GRN01 BUYORSAL=S BAILTYPE=3 PRICE=5.279 NUM=200 FLAT=A"));
    EXPECT_EQ(boxes.value(0).kind, BoxKind::Information);

    Enter(form, "TEA01", "0", "1");
    ClickLater(form);
    EXPECT_EQ(boxes.last().text, MessageText("m2006"));
}

// The price 100 lies within the limits 90 and 110, so it is the refused query that keeps the order
// back. Moving the focus from the side to the quantity makes the form query the ware again, and
// the complaint is then built with 0 and 0.
TEST_F(QuickOrder, AFailedQueryValidatesNothing)
{
    QWidget* form = Show();
    Enter(form, "TEA01", "100", "1");
    Child(form, "cmbBS")->setFocus();
    Script().RefuseNext(QUERY_WARE, "忙");
    Child(form, "edtNum")->setFocus();
    Click(form, "btnCommit");
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2047", 0, 0)));
    EXPECT_THAT(Sent(LIMIT_ORDER), IsEmpty());
}

TEST_F(QuickOrder, ItsOwnBoxLeavesTheInputAndTheFocusAlone)
{
    QWidget* form = Show();
    Enter(form, "TEA01", "120", "1");
    // Shows a real dialog in place of the recorded box, so that the form loses its activation and
    // gets it back. The price 120 is above the limit of 110 and brings the box up.
    onBox = [](const ShownBox&) {
        const OnDialog dismiss([](QDialog& box) { EXPECT_TRUE(QTest::qWaitForWindowActive(&box)); });
        return QDialog().exec() != 0;
    };
    // Forgets the queries made while the input was entered; any query found at the end comes from
    // the box or the return to the form.
    Script().Forget();
    Click(form, "btnCommit");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_TRUE(Child(form, "edtPrice")->hasFocus());
    EXPECT_THAT(Sent(QUERY_WARE), IsEmpty());
}

TEST_F(QuickOrder, StandsInForTheOrderPaneAndRemembersItsPlace)
{
    MessageRecorder mainForm;
    MainFormWindow = &mainForm;
    QWidget* form = Show();
    form->move(5, 40);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(form->isHidden());
    ASSERT_THAT(mainForm.Codes(), ElementsAre(NOTIFY_LAYOUT, NOTIFY_LAYOUT));
    // The main form is told twice: 0 when the quick order opens and 1 when Escape hides it.
    EXPECT_EQ(mainForm.messages[0].p1, 0);
    EXPECT_EQ(mainForm.messages[1].p1, 1);

    // Frees the form, so that the position found below was kept outside it. Then the real panel
    // takes the recorder's place: it is hidden while the form is open and comes back when the form
    // closes.
    FreePopDownOrder();
    Host().State().layout = HostLayout::NoMarketPane;
    MainFormWindow = panel.get();
    EXPECT_EQ(Show()->pos(), QPoint(5, 40));
    EXPECT_TRUE(panel->isHidden());
    ClosePopDownOrder();
    EXPECT_FALSE(panel->isHidden());
}
