/*
 * Drives the login window and the settings windows behind it against the fixture's test bank, then
 * checks the message boxes, the requests the bank received and the stored settings. A test writes
 * its ini values first, registers its steps with WhenShown and only then opens the window with Run
 * or ShowModal. Steps can nest: one that opens a further window registers that window's steps
 * before the click. Box texts gather in bankBoxes until TakeBoxes hands them over and empties the
 * list.
 */
#include "tests/fundrail/support/bank_test.h"

#include "fundrail/base/approval.h"
#include "fundrail/link/bank_ini.h"
#include "fundrail/login/login_form.h"
#include "fundrail/login/proxy_form.h"
#include "fundrail/login/server_list_form.h"
#include "fundrail/login/speed_test_form.h"
#include "platform/files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>

#include <string_view>

using namespace fundrail;
using testing::ElementsAre;

namespace {

class LoginTest : public BankTest {
public:
    LoginTest() { ActAsLibrary("Fundrail"); }

    // The steps must be registered before Run, which opens the window they act on. Without a
    // server the window picks one from the ini settings, and the result is empty when no login
    // came about.
    std::optional<BankLogin> RunLogin(const Steps& steps, const std::optional<Endpoint>& server = std::nullopt)
    {
        WhenShown("frmLoginMoney", steps);
        return TfrmLoginMoney("300001", server).Run();
    }

    // Return in the password field stands in for the OK button, so these tests also depend on the
    // window's key handling.
    static void Submit(QWidget* login, const QString& password = FUNDS_PASSWORD)
    {
        Type(login, "txtPass", password);
        QTest::keyClick(Child(login, "txtPass"), Qt::Key_Return);
    }

    // click() flips the button and emits its signals as a user's click would, so the result
    // depends on the state the window opened with.
    static void Toggle(QWidget* window, const QString& name) { Child<QAbstractButton>(window, name)->click(); }
};

} // namespace

TEST_F(LoginTest, FixedServerIsUsedWhateverTheFileSays)
{
    // Both values would spoil a login that read its server from the ini. Success below shows that
    // the given endpoint takes precedence.
    SetBankIni("system", "Port", "1");
    SetBankIni("MoneyServer", "Count", "-1");
    const auto login = RunLogin(
        [&](QWidget* form) {
            EXPECT_FALSE(IsShown(form, "btnSet"));
            Submit(form, " ");
            EXPECT_THAT(TakeBoxes(), ElementsAre("密码不正确,请核实!"));
            Submit(form, "1");
            // The blank password's box was taken above, so these two belong to the password "1"
            // alone.
            ASSERT_EQ(bankBoxes.size(), 2);
            EXPECT_EQ(TakeBoxes().constLast(), "10002 : 资金密码错误,请重新输入");
            EXPECT_EQ(TextOf(form, "txtPass"), "");
            Submit(form);
        },
        Endpoint{"127.0.0.1", Bank().Port()});
    ASSERT_TRUE(login);
    EXPECT_EQ(login->loginBankData.RowCount(), 1);
    // Three submits but two requests: the blank password is refused in the window and does not
    // reach the bank.
    EXPECT_EQ(Bank().Requests("90001").size(), 2);
}

TEST_F(LoginTest, ManualChoiceUsesTheSectionOfTheChosenName)
{
    // A blank name keeps this server out of the combo box, so index 0 there belongs to a later
    // section. Code that used the position as the section number would end up at port 1 and fail.
    SetBankIni("MoneyServer1", "ServerName", " ");
    SetBankIni("MoneyServer1", "Port", "1");
    EXPECT_TRUE(RunLogin([](QWidget* form) {
        Click(form, "btnSet");
        Toggle(form, "ChkAuto");
        Child<QComboBox>(form, "txtHost")->setCurrentIndex(0);
        EXPECT_EQ(form->height(), 300);
        SaveScreen(form, "bank_login_settings");
        Submit(form);
    }));
    EXPECT_EQ(BankLink::Instance().LoginInfo().server.port, Bank().Port(1));
}

TEST_F(LoginTest, AutomaticChoiceFallsBackOnTheSystemServer)
{
    // Both listed servers point at port 1, which leaves the address in the system section as the
    // one that can answer.
    SetBankIni("MoneyServer1", "Port", "1");
    SetBankIni("MoneyServer2", "Port", "1");
    SetBankIni("system", "SetButtonVisible", "0");
    EXPECT_TRUE(RunLogin([](QWidget* form) {
        EXPECT_FALSE(IsShown(form, "btnSet"));
        Submit(form);
    }));
}

TEST_F(LoginTest, UnsignedTraderIsOnlyToldWhenSigningIsNotHis)
{
    SetBankIni("LoadBankType", "SelfSign", "1");
    // The bracketed tail of the bank's text is missing from the box expected below: "尚未签约 [T9]" is
    // shown as "尚未签约".
    Bank().AddScript("90001", {.reply = bank::Refusal{"10015", "尚未签约 [T9]"}.ToReply()});
    EXPECT_FALSE(RunLogin([](QWidget* form) { Submit(form); }));
    // value(1) yields an empty string if there is no second box, so a missing message fails the
    // check instead of indexing past the end.
    EXPECT_EQ(bankBoxes.value(1), "10015 : 尚未签约");
}

TEST_F(LoginTest, DeletingEveryServerEmptiesTheLoginsList)
{
    // Section 0 counts as a server too, which makes three rows together with the fixture's two.
    SetBankIni("MoneyServer0", "ServerName", "零号");
    RunLogin([&](QWidget* form) {
        WhenShown("frmConfigSet", [](QWidget* list) {
            EXPECT_EQ(RowCount(list, "DBGrid4"), 3);
            // No row is selected between the clicks, so the list must keep a current row after
            // each deletion for the next click to act on.
            for (int row = 0; row < 3; ++row)
                Click(list, "btnDel");
            Click(list, "btnExit");
        });
        Click(form, "btnSet");
        Click(form, "btnNetworkSet");
        Submit(form);
    });
    EXPECT_EQ(bankBoxes.last(), "服务器列表为空，请先配置资金中间列表!");
    EXPECT_FALSE(BankIni().HasSection("MoneyServer0"));
    // Count is expected to read 1 although the list has been emptied, so it does not tell how many
    // servers are left.
    EXPECT_EQ(BankIni().ReadInteger("MoneyServer", "Count"), 1);
}

TEST_F(LoginTest, ServersAreAddedAndEdited)
{
    WhenShown("frmConfigSet", [&](QWidget* list) {
        WhenShown("frmConfig", [](QWidget* form) {
            // The name is still empty here. This click produces the one box expected at the end
            // and leaves the window open for the entries that follow.
            Click(form, "btnOk");
            // With chkNext on, saving keeps the window open for another server, hence the
            // visibility check after Return.
            Toggle(form, "chkNext");
            Type(form, "txtServerName", " 备用 ");
            Type(form, "txtServerIP", "bank.example");
            Type(form, "txtPort", "7x00");
            SaveScreen(form, "bank_server_edit");
            QTest::keyClick(Child(form, "txtPort"), Qt::Key_Return);
            EXPECT_TRUE(form->isVisible());
        });
        Click(list, "btnAdd");
        // Registered only after the first frmConfig has closed, since both windows answer to the
        // same name.
        WhenShown("frmConfig", [](QWidget* form) {
            EXPECT_EQ(TextOf(form, "txtServerName"), "资金服务器二");
            Type(form, "txtPort", "9");
            Click(form, "btnOk");
        });
        DoubleClickRow(list, "DBGrid4", 1);
        EXPECT_EQ(Child<QTableView>(list, "DBGrid4")->currentIndex().row(), 1);
        SaveScreen(list, "bank_server_list");
    });
    TfrmConfigSet().ShowModal();
    EXPECT_THAT(bankBoxes, ElementsAre("服务器名称不能为空!"));
    EXPECT_EQ(BankIni().ReadInteger("MoneyServer2", "Port"), 9);
    // The name loses its outer spaces and the port field drops the letter, so "7x00" is stored as
    // 700.
    EXPECT_THAT(ReadSectionValues("MoneyServer3"), ElementsAre("备用", "bank.example", "700"));
}

TEST_F(LoginTest, SpeedTestReachesTheRowsAfterABlankAddressAndTimesOnlyAnswers)
{
    // Count reaches 4 while section 3 is not set up, leaving a gap that the test run has to step
    // over to get to server 4.
    SetBankIni("MoneyServer", "Count", "4");
    SetBankIni("MoneyServer4", "ServerName", "备用服务器");
    SetBankIni("MoneyServer4", "ServerIP", "127.0.0.1");
    WhenShown("frmTestSpeed", [](QWidget* form) {
        const auto cell = [grid = Child<QTableWidget>(form, "SGrid")](int row, int column) {
            return grid->model()->index(row, column).data().toString();
        };
        Click(form, "btnStart");
        // Server n is in row n. The rows finish in their own time, so the wait covers all three
        // results before other cells are read.
        EXPECT_TRUE(
            WaitFor([&] { return cell(1, 6) == "连接成功" && cell(2, 6) == "连接成功" && cell(4, 6) == "连接超时"; }));
        // Joined, the two cells can only match if one holds "3" and the other is empty.
        EXPECT_EQ(cell(3, 6) + cell(4, 4), "3");
        EXPECT_EQ(cell(4, 5), "");
        // Start stays disabled after the last result and comes back only with Stop.
        EXPECT_FALSE(Child(form, "btnStart")->isEnabled());
        SaveScreen(form, "bank_speed_test");
        Click(form, "btnStop");
        EXPECT_TRUE(Child(form, "btnStart")->isEnabled());
    });
    TfrmTestSpeed().ShowModal();
}

TEST_F(LoginTest, ProxyWindowKeepsAHostNameUntilAnAddressIsTyped)
{
    SetBankIni("SocksParam", "SocksHost", "proxy.example");
    WhenShown("frmProxySet", [](QWidget* form) {
        for (const char* option : {"ChkProxy", "RadSock2", "ChkID"})
            Toggle(form, option);
        Type(form, "txtUser", "me");
        Type(form, "txtPass", "a-1");
        // The address field was left alone, so the host name from the ini must survive OK. The
        // hyphen typed in the password is dropped, which turns "a-1" into "a1".
        Click(form, "btnOk");
    });
    EXPECT_TRUE(TfrmProxySet().ShowModal());
    LoadSocksParam();
    EXPECT_EQ(SocksSettings(), (TSocksParam{true, SocksType::Socks4A, "proxy.example", 1080, true, "me", "a1"}));

    WhenShown("frmProxySet", [](QWidget* form) {
        Child(form, "txtServerIP")->setFocus();
        // The focus moves between the parts of the address, so the target is looked up anew for
        // each key. "192" and "168" fill their parts and move on, "0" needs the dot, and the 6 is
        // refused because 256 exceeds 255, leaving 192.168.0.25.
        for (const char key : std::string_view("1921680.256"))
            QTest::keyClick(form->focusWidget(), key);
        SaveScreen(form, "bank_proxy");
        Click(form, "btnOk");
    });
    TfrmProxySet().ShowModal();
    LoadSocksParam();
    EXPECT_EQ(SocksSettings().socksHost, "192.168.0.25");
    EXPECT_EQ(SocksSettings().socksPassword, "a1");
}

TEST_F(LoginTest, InstallationRewordsTheWindow)
{
    // The two files disagree about 交易商号：, and the one in the bank's folder wins. The VagueList
    // entry from the program folder still applies, and it replaces 资金 inside a longer caption,
    // giving 银行密码：.
    ASSERT_TRUE(WriteTextFile(BankFile("WordList.ini"), "[WordList]\n交易商号：=会员号：\n"));
    ASSERT_TRUE(WriteTextFile(Files().ProgramFolder() + "WordList.ini",
                              "[WordList]\n交易商号：=别的\n[VagueList]\n资金=银行\n"));
    SetBankIni("LabelCaption", "frmLoginMoney", "银商转账");
    SetBankIni("IOButton", "btnOk", "进入");
    RunLogin([](QWidget* form) {
        EXPECT_EQ(form->windowTitle(), "银商转账");
        EXPECT_EQ(TextOf(form, "lblUserID") + TextOf(form, "lblPassword") + TextOf(form, "btnOk"),
                  "会员号：银行密码：进入");
    });
}

TEST_F(LoginTest, ApprovalWindowThatHasGoneRefuses)
{
    QWidget asker;
    auto host = std::make_unique<QObject>();
    RegisterVerifyWindow(host.get(), "不同意");
    EXPECT_TRUE(VerifyWithHost(&asker));

    // The registration outlives its host. A destroyed host must count as a refusal with a warning,
    // unlike a null host, which below means that no approval is needed.
    host.reset();
    onBankBox = [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "警告");
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        return true;
    };
    EXPECT_FALSE(VerifyWithHost(&asker));

    RegisterVerifyWindow(nullptr, "不同意");
    EXPECT_TRUE(VerifyWithHost(&asker));
    // One box in all: neither of the approved calls showed anything.
    EXPECT_THAT(bankBoxes, ElementsAre("不同意"));
}
