#include "tests/support/testing.h"

#include "tests/e2e/support/client_test.h"

#include "hostapi/host_codes.h"
#include "sandbox/host/dialogs.h"

#include <QLabel>
#include <QLineEdit>

using testing::ElementsAre;

namespace {

class IdleLock : public ClientTest {
public:
    bool Locked() const { return Shows("pnlLock") && !Shows("FrameOrderTree"); }
    void SignalIdle(bool idle) { Host().GetMessageBus()->Publish({HOST_IDLE, 0, idle}); }
};

} // namespace

TEST_F(IdleLock, CountsOnlyUnbrokenIdleTime)
{
    Configure("ConfigEX", "LockInterfaceTime", "1");
    Start();
    PassLockSeconds(59);
    SignalIdle(false);
    PassLockSeconds(100);
    SignalIdle(true);
    PassLockSeconds(59);
    EXPECT_FALSE(Locked());
    PassLockSeconds(1);
    EXPECT_TRUE(Locked());

    Type(MainForm(), "edtPass", "1234");
    EXPECT_EQ(Child<QLineEdit>(MainForm(), "edtPass")->displayText(), "****");
    SaveScreen(window.get(), "idle_lock_password");
    Child<QLineEdit>(MainForm(), "edtPass")->clear();
    EnterLockPassword("123456");
    EXPECT_FALSE(Locked());
    SignalIdle(true);
    PassLockSeconds(60);
    EXPECT_TRUE(Locked());
}

TEST_F(IdleLock, ATimeOfZeroLeavesOnlyTheButton)
{
    Configure("ConfigEX", "LockInterfaceTime", "0");
    Start();
    PassLockSeconds(1000);
    EXPECT_FALSE(Locked());
    Click(MainForm(), "btnLock");
    EXPECT_TRUE(Locked());
}

TEST_F(IdleLock, NothingTradesUnderTheLock)
{
    Start();
    PressKey(Qt::Key_F8);
    ASSERT_TRUE(FindWindow("TfrmVQPopDownOrder"));
    SignalIdle(true);
    PassLockSeconds(15 * 60);
    EXPECT_TRUE(Locked());

    window->activateWindow();
    for (const Qt::Key key : {Qt::Key_F3, Qt::Key_F8})
        PressKey(key);
    EXPECT_FALSE(FindWindow("TfrmVQPopDownOrder"));
    EXPECT_EQ(CurrentNode(), 1);

    EnterLockPassword("123456");
    EXPECT_EQ(Child<QLineEdit>(MainForm(), "edtPass")->text(), "");
    PressKey(Qt::Key_F3);
    EXPECT_EQ(CurrentNode(), 3);
}

TEST_F(IdleLock, CancelsTheQuestionAndTheDialogThatWereLeftOpen)
{
    Start();
    Host().SetBoxHandler(ShowMessageBox);
    const GridDriver contracts(SelectNode(71));
    const OnDialog repayment([this](QDialog& dialog) {
        const OnDialog question([&](QDialog& box) {
            SignalIdle(true);
            PassLockSeconds(15 * 60);
            EXPECT_FALSE(box.isVisible());
            EXPECT_FALSE(dialog.isVisible());
        });
        Type(&dialog, "edtNum", "1");
        Click(&dialog, "btnOk");
    });
    contracts.ClickCell(0, "OPT");
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(Script().Requests(exchange::REPAY).empty());
}

TEST_F(IdleLock, LeavesTheWayOutButNotTheSettings)
{
    Start();
    Click(MainForm(), "btnLock");
    EXPECT_FALSE(Child(Child(MainForm(), "pnlButtons"), "btnSet")->isEnabled());
    Click(MainForm(), "btnExit");
    EXPECT_TRUE(Host().IsLoggedOff());
}

TEST_F(IdleLock, OneWrongPasswordTooManyEndsTheProcess)
{
    Configure("ConfigEX", "UnLockPassTimeErrorExit", "2");
    Start();
    Click(MainForm(), "btnLock");
    EnterLockPassword("12345");
    EnterLockPassword("123456");
    EXPECT_FALSE(Locked());

    Click(MainForm(), "btnLock");
    EXPECT_FALSE(Shows("lblPassMask"));
    EnterLockPassword("");
    EnterLockPassword("123456 ");
    EXPECT_EQ(Child<QLabel>(MainForm(), "lblPassMask")->text(), "密码不正确,已连续输错2次");
    EXPECT_EQ(processEndings, 0);
    SaveScreen(window.get(), "idle_lock");

    EnterLockPassword("654321");
    EXPECT_THAT(boxes, ElementsAre(ShownBox{BoxKind::Error, "密码连续输错超过2次,程序将退出。"}));
    EXPECT_EQ(processEndings, 1);
    EXPECT_TRUE(Locked());
}

TEST_F(IdleLock, AnotherLayoutIsNoWayRoundIt)
{
    Start();
    Click(MainForm(), "btnLock");
    Child<QAction>(window.get(), "layout1")->trigger();
    EXPECT_FALSE(MainForm());
    EXPECT_TRUE(Host().IsLoggedOff());
    EXPECT_TRUE(Child(window.get(), "loginDialog")->isVisible());
}
