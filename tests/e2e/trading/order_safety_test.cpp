/*
 * Works order entry in the running client through keys, clicks and posted window events, then
 * reads which limit orders the exchange received. The fixture fills in the order screen and can
 * leave clicks waiting in the event queue, so a test decides what happens while a box is open or
 * an answer is late. Two tests compare the prices that were sent; the last follows a chosen
 * holding into the order screen.
 */
#include "tests/support/testing.h"

#include "tests/e2e/support/client_test.h"

#include "sandbox/host/dialogs.h"

#include <QLineEdit>

using namespace std::chrono_literals;
using exchange::LIMIT_ORDER;
using testing::ElementsAre;

namespace {

/// What only the whole client shows: quotes from the feed, the host's real boxes, and the window system's clicks.
class OrderSafety : public ClientTest {
public:
    QString Text(const QString& edit) const { return Child<QLineEdit>(Screen(), edit)->text(); }

    void EnterQuantity(const QString& quantity)
    {
        Type(Screen(), "cmbWareID", "TEA01");
        Type(Screen(), "edtNum", quantity);
    }

    /// Leaves a click in the window system's queue, as one made while the program is busy.
    void QueueCommitClick() const
    {
        const QWidget* button = Child(Screen(), "btnCommit");
        // The events go to the window's handle and not to the button, so the position has to be in
        // window coordinates.
        const QPointF position = button->mapTo(window.get(), button->rect().center());
        // The second value is what is still held after the event: the left button after the press,
        // nothing after the release.
        for (const auto& [type, held] :
             {std::pair(QEvent::MouseButtonPress, Qt::LeftButton), {QEvent::MouseButtonRelease, Qt::NoButton}}) {
            // The queue takes ownership of a posted event and deletes it, so each one is made with
            // new.
            QCoreApplication::postEvent(
                window->windowHandle(),
                new QMouseEvent(type, position, window->mapToGlobal(position), Qt::LeftButton, held, {}));
        }
    }

    QStringList SentPrices()
    {
        QStringList prices;
        for (const exchange::Received& request : Script().Requests(LIMIT_ORDER))
            prices << request.fields.Text("PRICE");
        return prices;
    }
};

} // namespace

TEST_F(OrderSafety, TheConfirmedPriceIsSentThoughTheMarketMovesUnderTheQuestion)
{
    Configure("ConfigEX", "OrderOverMsgBoxFlag", "0");
    Start();
    Host().SetBoxHandler(ShowMessageBox);
    EnterQuantity("10");
    ASSERT_EQ(Text("edtPrice"), "102.02");

    // Set up before the click, because the open question holds up Click until it is answered.
    const OnDialog question([this](QDialog& box) {
        Exchange().Run([](exchange::Venue& venue) {
            venue.orders.Place({0, "spot", "200001", "TEA01", true, 0, 500});
        });
        // Enter waits for the screen to show the new price. Buying 500 uses up the offer at 102.02
        // and leaves 102.04 as the best; an earlier Enter would prove nothing.
        EXPECT_TRUE(WaitFor([this] { return Text("edtPrice") == "102.04"; }));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    Click(Screen(), "btnCommit");
    EXPECT_THAT(SentPrices(), ElementsAre("102.02"));
}

TEST_F(OrderSafety, AClickMadeDuringASlowAnswerOrdersNothing)
{
    Configure("ConfigEX", "OrderMsgBoxFlag", "0");
    Configure("ConfigEX", "OrderOverMsgBoxFlag", "0");
    Configure("ConfigEX", "OrderInterfaceInit", "1");
    Start();
    EnterQuantity("10");

    Script().DelayNext(LIMIT_ORDER, 600ms);
    QueueCommitClick();
    QueueCommitClick();
    Settle();
    EXPECT_THAT(SentPrices(), ElementsAre("102.02"));

    // A click made after the answer orders again, so what stopped the second one was its timing
    // and not a screen that had gone dead.
    QueueCommitClick();
    Settle();
    EXPECT_THAT(SentPrices(), ElementsAre("102.02", "102.02"));
}

TEST_F(OrderSafety, AHoldingChosenOnTheTwoPanelScreenReachesTheScreenThatReplacesIt)
{
    Start();
    const GridDriver holdings(SelectNode(9));
    holdings.DoubleClickCell(holdings.FindRow("WAREID", "WIN01"), "WAREID");
    Settle();
    EXPECT_EQ(CurrentNode(), 2);
    EXPECT_EQ(Text("edtPrice"), "1294");
    EXPECT_TRUE(Child(Screen(), "edtPrice")->hasFocus());
}
