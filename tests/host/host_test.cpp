/*
 * Drives the sandbox's host as a trader and a module would: it loads and unloads the libraries,
 * logs in, presses keys, answers questions and cuts the trade connection, then looks at the
 * widgets, boxes and host values that result. A small module subscribed to one bus message records
 * what the host sends out, so that a test can check how often, in what order and with which
 * parameters it was heard.
 */
#include "hostapi/entry_points.h"
#include "hostapi/interface_module.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "sandbox/host/dialogs.h"
#include "sandbox/host/host_window.h"
#include "tests/support/sandbox_test.h"
#include "tests/support/scripted_peer.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QShortcut>

#include <dlfcn.h>
#include <link.h>

using testing::ElementsAre;

namespace {

// Keeps the first parameter and the text of a message as one string and the second parameter
// apart. A message without text leaves a trailing space, as in "112 ".
struct BusListener : TInterfaceModule {
    BusListener(IHostApplication& host, std::uint32_t code) { host.GetMessageBus()->Subscribe(GetHandle(), {code}); }
    void HandleHostMessage(const WindowMessage& message) override
    {
        heard += Format("%d %s", message.p1, message.text);
        secondParameters += message.p2;
    }

    QStringList heard;
    QList<std::intptr_t> secondParameters;
};

// The names that a library defines for others, without those it imports. nm sorts them by name, so
// the expected lists must be alphabetical.
QStringList Exports(const QString& library)
{
    QProcess nm;
    nm.start("nm", {"--dynamic", "--defined-only", "--just-symbols", library});
    nm.waitForFinished();
    return QString(nm.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Asks the process's own memory map, because a successful dlclose does not prove that a library is
// gone: another reference can keep it mapped.
bool IsMapped(const QString& name)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name.toUtf8());
}

using HostTest = SandboxTest;

TEST_F(HostTest, TheLibrariesLoadByNameExportOnlyTheirEntryPointsAndUnload)
{
    EXPECT_THAT(Exports(Files().LibraryFile("Quillon")), ElementsAre("InitModule", "InterfaceVersion"));
    EXPECT_THAT(Exports(Files().LibraryFile("Fundrail")),
                ElementsAre("CloseAllForm", "OpenFundrail", "OpenFundrailEx", "SetFundrailVerify"));

    OpenWindow();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(IsMapped("/Quillon.so") && IsMapped("/Fundrail.so"));
    CloseWindow();
    EXPECT_FALSE(IsMapped("/Quillon.so") || IsMapped("/Fundrail.so"));
}

TEST_F(HostTest, AnUnloadRightAfterInitModuleLeavesNoEventForTheLibrary)
{
    // A host that neither runs the deferred deletions nor makes the main window, and keeps Qt's libraries.
    void* quillon = dlopen(QFile::encodeName(Files().LibraryFile("Quillon")).constData(), RTLD_LAZY | RTLD_LOCAL);
    ASSERT_TRUE(quillon) << dlerror();
    reinterpret_cast<decltype(InitModule)*>(dlsym(quillon, "InitModule"))(&Host(), 0);
    // Closing the library could also unload Qt libraries that nothing else holds. RTLD_NOLOAD
    // finds only those already loaded, and RTLD_NODELETE keeps them mapped from then on.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (QByteArray(info->dlpi_name).contains("/libQt6"))
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero makes dl_iterate_phdr go on to the next library.
            return 0;
        },
        nullptr);
    Host().ForgetModule();
    dlclose(quillon);
    ASSERT_FALSE(IsMapped("/Quillon.so"));
    // Runs the deferred deletions still queued. One for an object of the library would call a
    // destructor that is no longer mapped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(HostTest, AMissingOrOutdatedLibraryIsReported)
{
    QFile::remove(Files().LibraryFile("Quillon"));
    QFile::remove(Files().LibraryFile("Fundrail"));
    // QFile::link does not replace an existing file, so the real library has to be removed first.
    // The other one stays missing, which gives the second box.
    QFile::link(QCoreApplication::applicationDirPath() + "/outdated_module.so", Files().LibraryFile("Quillon"));
    OpenWindow();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].text.contains("1.0.19") && boxes[0].text.contains("1.0.20")) << boxes[0].text;
    EXPECT_TRUE(boxes[1].text.startsWith("找不到模块文件")) << boxes[1].text;
}

TEST_F(HostTest, TheLoginDialogShowsARefusalAndALogoutForgetsTheTrader)
{
    // Accepts only T1 with the password "right". In the answer \x01 separates the fields and \x06
    // ends the line of names and the row. The literal is split because a hex escape takes in all
    // hex digits that follow: "\x01F" would be one character, 0x1F.
    const ScriptedPeer exchange([](PeerConnection& client) {
        if (client.ReadPacket().endsWith("TRADERID=T1\x01TRADPWD=right\x01"))
            client.WritePacket(1, ToCodePage(u"FIRMNAME\x01"
                                             "FIRMID\x06東方\x01"
                                             "F1\x06"));
        else
            client.WritePacket(1, ToCodePage(u"密码错误"), true, "00002");
    });
    Host().Ports().trade = exchange.Port();
    BusListener logins(Host(), HOST_LOGGED_IN);

    LoginDialog dialog(Host(), nullptr);
    dialog.show();
    QTest::keyClicks(Child(&dialog, "trader"), "T1");
    const auto enter = [&](const QString& password) {
        QTest::keyClicks(Child(&dialog, "password"), password);
        QTest::keyClick(Child(&dialog, "password"), Qt::Key_Return);
    };
    enter("");
    EXPECT_EQ(Child<QLabel>(&dialog, "error")->text(), "请输入密码。");
    enter("wrong");
    EXPECT_EQ(Child<QLabel>(&dialog, "error")->text(), "密码错误");
    EXPECT_TRUE(Host().IsLoggedOff());
    SaveScreen(&dialog, "host_login");

    // Typing adds to what the field holds, so this login succeeds only if the refusal left "wrong"
    // cleared or selected; otherwise "wrongright" would be sent.
    enter("right");
    TDataInfo record;
    Host().GetHostData("Trade.LoginRet", record);
    // One message in all: neither the empty password nor the refused one may announce a login.
    EXPECT_EQ(logins.heard.size(), 1);
    // The record has fixed positions: the firm's ID at byte 48, ended by a zero, and its name at
    // 114 in the code page. The explicit length 3 makes the zero part of the comparison.
    EXPECT_EQ(record.data.mid(48, 3), QByteArray("F1\0", 3));
    EXPECT_EQ(record.data.mid(114, 4), ToCodePage(u"東方"));

    // Clearing the trader's ID is the logout; the login record and the password must go with it.
    Host().SetHostValue("Trade.TraderID", "");
    Host().GetHostData("Trade.LoginRet", record);
    EXPECT_TRUE(Host().IsLoggedOff() && record.data.isEmpty() && Host().GetHostValue("Trade.Password").isEmpty());
}

TEST_F(HostTest, TheLoginDialogStaysCentredWhileTheWindowTakesItsPlaceAndSizeUntilTheTraderMovesIt)
{
    HostWindow& main = OpenWindow();
    main.setGeometry(0, 0, 500, 400);
    main.ShowLogin();
    auto* dialog = main.findChild<LoginDialog*>();
    ASSERT_TRUE(dialog && dialog->isVisible());
    // Horizontal and vertical distance between the two centres, added up. The checks allow 4
    // pixels, which leaves room for rounding.
    const auto offCentre = [&] {
        return (dialog->frameGeometry().center() - main.frameGeometry().center()).manhattanLength();
    };

    // As a window manager places the window, and as it maximises it, just after the start.
    main.move(200, 150);
    EXPECT_LE(offCentre(), 4);
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_LE(offCentre(), 4);

    dialog->move(dialog->pos() + QPoint(30, 20));
    const QPoint moved = dialog->pos();
    // A dialog that still followed the window would move with this change.
    main.setGeometry(0, 0, 500, 400);
    EXPECT_EQ(dialog->pos(), moved);
    dialog->close();
}

TEST_F(HostTest, EachKeyIsRelayedOnceAndNoneUnderAModalWindow)
{
    const InputRelay relay(Host());
    BusListener keys(Host(), HOST_KEY);
    // The edit sits two levels deep, so a key that it ignores travels on to its parents, and F5
    // belongs to a shortcut. The relay must still report either just once.
    QWidget form;
    auto* edit = new QLineEdit(new QWidget(&form));
    new QShortcut(Qt::Key_F5, &form);
    form.show();
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_P, Qt::Key_F5})
        QTest::keyClick(form.windowHandle(), key);
    QTest::keyClick(edit, Qt::Key_7, Qt::KeypadModifier);
    // The numbers are Windows virtual-key codes: F1 is 112, P is 80, F5 is 116 and the keypad's 7
    // is 103. The edit's text shows that relaying a key does not take it from the widget.
    EXPECT_THAT(keys.heard, ElementsAre("112 ", "80 p", "116 ", "103 7"));
    EXPECT_EQ(edit->text(), "p7");

    QDialog box(&form);
    // open() returns at once, unlike exec(), so the test can go on to press a key in the modal
    // box.
    box.open();
    QTest::keyClick(&box, Qt::Key_F1);
    EXPECT_EQ(keys.heard.size(), 4);
}

TEST_F(HostTest, InputEndsTheIdleTimeAndAPauseOrALoginBeginsIt)
{
    const InputRelay relay(Host());
    BusListener idle(Host(), HOST_IDLE);
    QList<std::intptr_t>& states = idle.secondParameters;
    LogIn();
    EXPECT_THAT(states, ElementsAre(1));

    QWidget form;
    const std::function<void()> inputs[] = {[&] { QTest::keyClick(&form, Qt::Key_A); },
                                            [&] { QTest::mouseClick(&form, Qt::LeftButton); }};
    for (const auto& input : inputs) {
        states.clear();
        input();
        // The second parameter is 0 when idle time ends and 1 when it begins. The default of -1
        // makes the check fail, not read past the end, if nothing was heard.
        EXPECT_EQ(states.value(0, -1), 0);
        EXPECT_TRUE(WaitFor([&] { return states.endsWith(1); }));
    }
}

TEST_F(HostTest, EnterAnswersAQuestionAsItsFlagsSayAndEscapeOrTheCloseBoxNo)
{
    struct Case {
        const char* what;
        int flags;
        std::function<void(QMessageBox&)> press;
        bool yes;
    };
    const auto enter = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); };
    const Case cases[] = {
        {"Enter", 0, enter, true},
        {"Enter, No the default", IHostApplication::ASK_DEFAULT_NO, enter, false},
        {"Escape", 0, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"the close box", 0, [](QMessageBox& box) { box.close(); }, false},
    };
    // Puts the real message box in place, since the keys need a widget to act on.
    Host().SetBoxHandler(ShowMessageBox);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        int pressed = 0;
        // Ask does not return until the box is answered, so a timer presses from within the box's
        // own event loop, trying again until the box is there.
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &look, [&] {
            // The count rises at each tick that finds a box, but only the first one presses. A
            // final count of 1 therefore also shows that this press closed the box.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && !pressed++)
                test.press(*box);
        });
        look.start(20);
        EXPECT_EQ(Host().Ask("确定要再次发送吗?", test.flags) == IHostApplication::ANSWER_YES, test.yes);
        EXPECT_EQ(pressed, 1);
    }
}

TEST_F(HostTest, NoticesShowWithoutTheEventLoop)
{
    OpenWindow();
    Host().Notify("指令发送失败<BR><b>原因</b>", NoticeKind::RequestFailed);
    Host().ShowTip("委托已成交");
    const auto labels = window->findChildren<QLabel*>();
    // Only <BR> becomes a line break; the <b> tags stay in the text as written. No events are
    // processed in between, so the label must be visible as soon as the calls return.
    EXPECT_TRUE(std::ranges::any_of(
        labels, [](QLabel* label) { return label->isVisible() && label->text() == "指令发送失败\n<b>原因</b>"; }));
    SaveScreen(window.get(), "host_window");
}

TEST_F(HostTest, ALostTradeConnectionIsToldAndTheLoginOfferedAgain)
{
    OpenWindow();
    LogIn();
    auto* login = window->findChild<QAction*>("login");
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->isEnabled());

    Exchange().CutConnections(Exchange().TradePort());
    ASSERT_TRUE(WaitFor([&] { return login->isEnabled(); }));
    // Collected after the loss, so labels created for the notice are among them.
    const auto labels = window->findChildren<QLabel*>();
    const auto shown = [&](const QString& text) {
        return std::ranges::any_of(labels, [&](QLabel* label) { return label->isVisible() && label->text() == text; });
    };
    EXPECT_TRUE(shown("与交易服务器的连接已断开,请重新登录。"));
    EXPECT_TRUE(std::ranges::any_of(labels, [](QLabel* label) { return label->text().endsWith("(已断开)"); }));
    SaveScreen(window.get(), "host_window_trade_lost");
}

} // namespace
