#include "tests/support/testing.h"

#include "tests/e2e/support/client_test.h"

#include "core/messages/module_messages.h"
#include "platform/files.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

using testing::IsEmpty;

namespace {

class MainWindow : public ClientTest {
public:
    void AskForOrderPane(bool shown) { SendModuleCommand(MainForm(), NOTIFY_LAYOUT, shown); }
    qsizetype ShellCount() const { return MainForm()->findChildren<QWidget*>("FrameOrderBase").size(); }
    QString OrderLabel() const { return Child<QLabel>(MainForm(), "lblOrder")->text(); }
};

} // namespace

TEST_F(MainWindow, SetsUpItsModuleAndRefusesToClose)
{
    const QString data = Files().LibraryFolder("Quillon") + "Data/";
    QDir().mkpath(data);
    for (const char* name : {"ware.jpg", "ware.png"})
        ASSERT_TRUE(WriteTextFile(data + name, "x"));
    Start();

    EXPECT_EQ(QDir(data).entryList(QDir::Files), QStringList{"ware.png"});
    EXPECT_TRUE(Host().MessageFormClass());
    EXPECT_FALSE(MainForm()->close());
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(MainForm()->isVisible());
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindow, TheOrderPaneHidesAndComesBackInPlaceOfTheQuickWindow)
{
    Start();
    Click(MainForm(), "btnHide");
    EXPECT_FALSE(Shows("pnlDownOrder"));
    EXPECT_EQ(OrderLabel(), "显示下单");

    Click(MainForm(), "btnOrder");
    EXPECT_EQ(OrderLabel(), "隐藏下单");
    EXPECT_FALSE(Shows("btnOrder"));
    PressKey(Qt::Key_F8);
    EXPECT_FALSE(Shows("pnlDownOrder"));

    Click(MainForm(), "btnOrder");
    EXPECT_TRUE(Shows("pnlDownOrder"));
    EXPECT_FALSE(FindWindow("TfrmVQPopDownOrder"));
}

TEST_F(MainWindow, TheNextTraderInheritsNothing)
{
    Start();
    PressKey(Qt::Key_F8);
    const QPointer quick = FindWindow("TfrmVQPopDownOrder");
    AskForOrderPane(true);

    onBox = [](const ShownBox&) { return false; };
    Click(MainForm(), "btnExit");
    EXPECT_TRUE(Host().Trade().IsConnected());
    onBox = {};
    Click(MainForm(), "btnExit");
    Settle();
    EXPECT_FALSE(quick);
    EXPECT_EQ(ShellCount(), 0);

    AskForOrderPane(true); // As leaving the full screen does.
    LogIn(1);
    EXPECT_TRUE(Shows("pnlOrder"));
    EXPECT_FALSE(Shows("btnLogin"));
    EXPECT_EQ(GridDriver(SelectNode(3)).RowCount(), 0);
    SelectNode(20);
    EXPECT_EQ(Child<QLineEdit>(FindWindow("TfrmVQPopDownOrder"), "edtUser")->text(), "200001");
    EXPECT_THAT(Failures(), IsEmpty());
}

TEST_F(MainWindow, LoggingInAgainAfterALostConnectionKeepsTheScreen)
{
    Start();
    const QPointer screen = SelectNode(3);
    Exchange().CutConnections(Exchange().TradePort());
    ASSERT_TRUE(WaitFor([this] { return !Host().Trade().IsConnected(); }));
    LogIn();

    EXPECT_EQ(ShellCount(), 1);
    EXPECT_EQ(Screen(), screen);
    Exchange().Fill(100001);
    Click(screen, "btnQuery");
    EXPECT_EQ(GridDriver(screen).RowCount(), 2);
}

TEST_F(MainWindow, WithoutAMarketPaneThereIsNothingToHideOrLeaveFor)
{
    Host().State().layout = HostLayout::NoMarketPane;
    Start();
    EXPECT_TRUE(Shows("btnLock"));
    for (const char* name : {"VQFrameMarket", "btnHide", "btnExit"})
        EXPECT_FALSE(Shows(name)) << name;
    SaveScreen(window.get(), "main_window_orders_only");

    Child<QAbstractButton>(MainForm(), "btnExit")->click();
    EXPECT_EQ(processEndings, 1);
    EXPECT_TRUE(Host().Trade().IsConnected());
}

TEST_F(MainWindow, AnotherLayoutEndsTheSessionOnlyWhenTheTraderSaysSo)
{
    Start();
    QWidget* const form = MainForm();
    auto* onlyOrders = Child<QAction>(window.get(), "layout1");
    onBox = [](const ShownBox&) { return false; };
    onlyOrders->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].kind, BoxKind::Question);
    EXPECT_TRUE(boxes[0].text.contains("退出")) << boxes[0].text;
    EXPECT_EQ(MainForm(), form);
    EXPECT_FALSE(Host().IsLoggedOff());
    EXPECT_EQ(Host().State().layout, HostLayout::BothPanes);
    EXPECT_TRUE(Child<QAction>(window.get(), "layout0")->isChecked());

    onBox = {};
    onlyOrders->trigger();
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(Host().State().layout, HostLayout::NoMarketPane);
    EXPECT_TRUE(Host().IsLoggedOff());
}

TEST_F(MainWindow, TheMarketAloneGainsItsOrderPaneAtLoginAndKeepsIt)
{
    Host().State().layout = HostLayout::NoOrderPane;
    OpenWindow();
    AskForOrderPane(true);
    EXPECT_FALSE(Shows("pnlDownOrder"));
    EXPECT_TRUE(Shows("btnLogin"));
    EXPECT_EQ(ShellCount(), 0);

    LogIn();
    AskForOrderPane(false);
    EXPECT_TRUE(Shows("FrameCommand"));
    EXPECT_FALSE(Shows("btnLogin"));
    EXPECT_THAT(Failures(), IsEmpty());
}

TEST_F(MainWindow, AMissingDictionaryIsReportedAndOpensNoWindow)
{
    ASSERT_TRUE(QFile::remove(Files().CommonFolder() + "Quillon/Quillon.dat"));
    OpenWindow();
    LogIn();
    EXPECT_FALSE(MainForm());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
}
