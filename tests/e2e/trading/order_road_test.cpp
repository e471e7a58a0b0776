#include "tests/support/testing.h"

#include "tests/e2e/support/client_test.h"

#include "sandbox/exchange/commands.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr char TRADER[] = "100001";
constexpr int HOLDINGS_PAGE = 0;
constexpr int ORDERS_PAGE = 2;

/// A trader's day, by keys and mouse. The seed offers TEA01 at 102.02 and bids 101.98; its fee is 0.03 %, cut down to
/// cents.
class OrderRoad : public ClientTest {
public:
    void LogInByDialog();
    void BuyAtOnce();
    void BuyAndWaitForTheFill();
    void SellAtMarket();
    void SellAndCancel();
    void ParkAndSend();
    void OrderQuickly();
    void IdleUntilLocked();
    void LogOut();

private:
    /// A click through the window system, which finds the control under the pointer.
    void Press(QWidget* parent, const QString& name)
    {
        AdvanceTime(1s);
        QWidget* control = Child(parent, name);
        PressAt(control, control->rect().center());
    }

    static void PressAt(QWidget* control, QPoint position)
    {
        QWidget* top = control->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, control->mapTo(top, position));
        Settle();
    }

    void ShowPage(int page)
    {
        QTabBar* tabs = Child<QTabWidget>(Screen(), "Page")->tabBar();
        PressAt(tabs, tabs->tabRect(page).center());
    }

    void Order(QWidget* screen, const QString& price, const QString& quantity)
    {
        Type(screen, "cmbWareID", "TEA01");
        if (!price.isEmpty())
            Type(screen, "edtPrice", price);
        Type(screen, "edtNum", quantity);
        Press(screen, "btnCommit");
    }

    /// The bodies that have arrived since the last call, without the trader's id and password.
    QByteArrayList Sent(exchange::Command command)
    {
        QByteArrayList bodies;
        for (const exchange::Received& request : Script().Requests(command))
            bodies << QByteArray(request.body).replace('\x01', ' ').replace("TRADERID=100001 TRADPWD=123456  ", "");
        Script().Forget();
        return bodies;
    }

    QString ShownHolding()
    {
        const GridDriver holdings(Screen());
        return holdings.Cell(holdings.FindRow("WAREID", "TEA01"), "HOLDNUM");
    }

    Currency ShownFunds()
    {
        return Currency::Parse(Child(Screen(), "lbgKYMoney")->property("Value").toString()).value();
    }

    /// A column of the trader's newest order in the exchange's books.
    QString Booked(const QString& column)
    {
        return Exchange().Run([&](exchange::Venue& venue) {
            return venue.books.Find("SELECT * FROM order_rows WHERE trader = ? ORDER BY serialno DESC", {TRADER})
                ->Text(column);
        });
    }
};

void OrderRoad::LogInByDialog()
{
    OpenWindow().ShowLogin();
    QWidget* dialog = Child(window.get(), "loginDialog");
    Type(dialog, "trader", TRADER);
    Type(dialog, "password", "123456");
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    ASSERT_TRUE(MainForm());
    EXPECT_TRUE(Shows("VQFrameMarket"));
    EXPECT_LT(Child(MainForm(), "VQFrameMarket")->geometry().bottom(), Child(MainForm(), "pnlDownOrder")->y());
    EXPECT_EQ(ShownHolding(), "1000");
}

void OrderRoad::BuyAtOnce()
{
    const Currency before = ShownFunds();
    Order(Screen(), "102.02", "100");

    EXPECT_THAT(Sent(exchange::LIMIT_ORDER),
                ElementsAre("WAREID=TEA01 BUYORSAL=B BAILTYPE=0 PRICE=102.02 NUM=100 FLAT=A "));
    EXPECT_EQ(Booked("STATUS"), "C");
    EXPECT_EQ(ShownHolding(), "1100");
    EXPECT_EQ(ShownFunds(), before - "10202"_c - "3.06"_c);
    EXPECT_EQ(ShownFunds(), Exchange().Available(TRADER));
    Type(Screen(), "cmbWareID", "TEA01");
    Settle();
    const auto* totals = Child<QLabel>(MainForm(), "lblSum");
    static const QRegularExpression traded("^总成交量 [1-9]");
    EXPECT_TRUE(WaitFor([&] { return totals->text().contains(traded); }));
    SaveScreen(window.get(), "main_window");
}

void OrderRoad::BuyAndWaitForTheFill()
{
    ShowPage(ORDERS_PAGE);
    Order(Screen(), "100", "10");
    const QString serial = Booked("SERIALNO");
    const auto listed = [&] { return GridDriver(Screen()).Column("SERIALNO").contains(serial); };
    EXPECT_TRUE(listed());

    Exchange().Fill(serial.toLongLong());
    EXPECT_TRUE(WaitFor([&] { return !listed(); }));
    EXPECT_THAT(Reports(ReportKind::Tip).join(' ').toStdString(), HasSubstr(serial.toStdString()));
    ShowPage(HOLDINGS_PAGE);
    EXPECT_EQ(ShownHolding(), "1110");
}

void OrderRoad::SellAtMarket()
{
    const Currency before = ShownFunds();
    Order(SelectNode(41), {}, "100");

    EXPECT_THAT(Sent(exchange::MARKET_ORDER),
                ElementsAre("WAREID=TEA01 BUYORSAL=S BAILTYPE=3 PRICE=0 NUM=100 FLAT=A "));
    EXPECT_EQ(ShownHolding(), "1010");
    EXPECT_EQ(ShownFunds(), before + "10198"_c - "3.05"_c);
}

void OrderRoad::SellAndCancel()
{
    PressKey(Qt::Key_F2);
    Order(Screen(), "108.5", "20");
    EXPECT_THAT(Sent(exchange::LIMIT_ORDER),
                ElementsAre("WAREID=TEA01 BUYORSAL=S BAILTYPE=3 PRICE=108.5 NUM=20 FLAT=A "));
    EXPECT_EQ(Booked("STATUS"), "A");

    PressKey(Qt::Key_F3);
    const QString serial = Booked("SERIALNO");
    const GridDriver orders(Screen());
    orders.ClickCell(orders.FindRow("SERIALNO", serial), "OPT");
    EXPECT_THAT(Sent(exchange::CANCEL_ORDER),
                ElementsAre(("WAREID=TEA01 ORDERDATE=" + Booked("DATE") + " ORDERNO=" + serial + ' ').toLatin1()));
    EXPECT_EQ(Booked("STATUS"), "D");
    EXPECT_FALSE(orders.Column("SERIALNO").contains(serial));
}

void OrderRoad::ParkAndSend()
{
    Order(SelectNode(42), "99", "30");
    EXPECT_THAT(Sent(exchange::LIMIT_ORDER), IsEmpty());

    GridDriver(Screen()).ClickCell(0, "CHECK");
    QTimer closeLog;
    closeLog.callOnTimeout([] {
        if (QWidget* log = QApplication::activeModalWidget())
            log->close();
    });
    closeLog.start(10);
    Press(Screen(), "btnCheckIn");
    EXPECT_THAT(Sent(exchange::LIMIT_ORDER), ElementsAre("WAREID=TEA01 BUYORSAL=B BAILTYPE=0 PRICE=99 NUM=30 "));
    EXPECT_EQ(Booked("NUM"), "30");
}

void OrderRoad::OrderQuickly()
{
    window->activateWindow();
    PressKey(Qt::Key_F8);
    QWidget* quick = FindWindow("TfrmVQPopDownOrder");
    ASSERT_TRUE(quick && QTest::qWaitForWindowActive(quick));
    EXPECT_FALSE(Shows("pnlDownOrder"));

    Order(quick, "102.02", "5");
    EXPECT_THAT(Sent(exchange::LIMIT_ORDER),
                ElementsAre("WAREID=TEA01 BUYORSAL=B BAILTYPE=0 PRICE=102.02 NUM=5 FLAT=A "));
    EXPECT_EQ(Booked("STATUS"), "C");
}

void OrderRoad::IdleUntilLocked()
{
    ASSERT_TRUE(WaitFor([this] { return Child<QTimer>(MainForm(), "tmrLock")->isActive(); }));
    PassLockSeconds(15 * 60);
    EXPECT_TRUE(Shows("pnlLock"));
    EXPECT_FALSE(FindWindow("TfrmVQPopDownOrder"));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EnterLockPassword("123456");
    PressKey(Qt::Key_F4);
    EXPECT_EQ(ShownHolding(), "1015");
}

void OrderRoad::LogOut()
{
    Press(MainForm(), "btnExit");
    EXPECT_TRUE(Host().IsLoggedOff());
    EXPECT_FALSE(Host().Trade().IsConnected());
    EXPECT_FALSE(Shows("pnlDownOrder"));
    EXPECT_TRUE(Shows("btnLogin"));
    SaveScreen(window.get(), "main_window_logged_out");
}

} // namespace

TEST_F(OrderRoad, FromLoginToLogout)
{
    for (const auto step : {&OrderRoad::LogInByDialog, &OrderRoad::BuyAtOnce, &OrderRoad::BuyAndWaitForTheFill,
                            &OrderRoad::SellAtMarket, &OrderRoad::SellAndCancel, &OrderRoad::ParkAndSend,
                            &OrderRoad::OrderQuickly, &OrderRoad::IdleUntilLocked, &OrderRoad::LogOut})
        ASSERT_NO_FATAL_FAILURE((this->*step)());

    EXPECT_THAT(Failures(), IsEmpty());
    for (const ShownBox& box : std::as_const(boxes))
        EXPECT_NE(box.kind, BoxKind::Error) << box.text;
}
