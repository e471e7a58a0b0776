/*
 * Drives the funds window against a simulated bank and checks what the trader sees, what was sent
 * and what was booked. Each test logs in, opens the window modally and runs its steps inside it;
 * further windows get their handlers just before the click or key that opens them. Amounts are
 * typed in units but sent and booked in hundredths, so 1.5 becomes 150. Boxes gather until they
 * are taken, and a scripted answer replaces one reply of the bank, so the place where either is
 * done matters. The last two tests use the log page alone.
 */
#include "tests/fundrail/support/bank_test.h"

#include "fundrail/base/red_tab_set.h"
#include "fundrail/funds/funds_form.h"
#include "fundrail/funds/log_page.h"
#include "fundrail/link/unknown_requests.h"
#include "fundrail/records/format_db_grid.h"
#include "platform/files.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

using namespace fundrail;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// With an empty description GoogleMock builds the failure text from the matcher's name and its
// parameter.
MATCHER_P(Begins, start, "")
{
    return arg.startsWith(start);
}

MATCHER_P(Mentions, part, "")
{
    return arg.contains(part);
}

class FundsTest : public BankTest {
public:
    // The list of requests without a known result is shared by the whole process and outlives a
    // window. Left as it was, it would make one test's transfer raise a question about another's.
    FundsTest()
    {
        ActAsLibrary("Fundrail");
        UnknownRequests::Instance().Clear();
    }

    // Logs in first, because the window is built from the rows the login returns. The steps are
    // registered before ShowModal, which returns only when the window has closed. If the login
    // fails, the assertion leaves this function and no window is opened.
    void OpenFunds(const QString& trader, const Steps& steps, const QString& password = FUNDS_PASSWORD)
    {
        SCOPED_TRACE(trader);
        TBankLogin login;
        login.paras.user = trader;
        login.paras.password = password;
        ASSERT_TRUE(login.Execute());
        WhenShown("frmFundrail", steps);
        TfrmFundrail(trader, password, login.Rows()).ShowModal();
    }

    // Picks an account on the page with that number, which is also the ending of the button's
    // name. The row counts from 0, and the list's handler must be in place before the click that
    // opens the list.
    void ChooseAccount(QWidget* form, int page, int row)
    {
        WhenShown("frmBankList", [row](QWidget* list) {
            SaveScreen(list, "bank_list");
            DoubleClickRow(list, "DBGrid", row);
        });
        Click(form, "btnBankNo" + QString::number(page));
    }

    /// The values of those fields in the last request with that code.
    QString Sent(const QString& code, const QStringList& fields)
    {
        const QList<bank::Request> requests = Bank().Requests(code);
        QStringList values;
        // Without a request the index is -1, for which QList::value gives a default request
        // instead of reading out of range. A missing request thus shows up as a failed comparison
        // and not as a crash.
        for (const QString& field : fields)
            values += requests.value(requests.size() - 1)[field];
        return values.join(u'|');
    }

    static void Select(QWidget* form, const QString& box, int index)
    {
        Child<QComboBox>(form, box)->setCurrentIndex(index);
    }

    // Gives the positions of the visible tabs, so a gap in the numbers is a hidden page: "2 5 9
    // 10" means that the transfer page at 0 is not offered.
    static QString VisiblePages(QWidget* form)
    {
        QStringList pages;
        const auto* tabs = form->findChild<QTabBar*>();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->isTabVisible(tab))
                pages += QString::number(tab);
        }
        return pages.join(u' ');
    }

    /// The captions of the transfer page's buttons; those that are disabled in brackets.
    static QString Buttons(QWidget* form)
    {
        QStringList captions;
        // The order of this list is the order in the result. Spaces are removed from the captions
        // first, so that a space in the result only separates two buttons.
        for (const char* name : {"btn_UnionPayIn", "btnHttp", "btnOk1"}) {
            const QString caption = TextOf(form, name).remove(u' ');
            if (IsShown(form, name))
                captions += Child(form, name)->isEnabled() ? caption : u'(' + caption + u')';
        }
        return captions.join(u' ');
    }
};

} // namespace

TEST_F(FundsTest, SwitchesDecideThePagesAndButtons)
{
    // The buttons are read once as the window opens, for a payment in, and once after txtIO1 is
    // set to 0, for a payment out. 300001 and 300002 mirror each other: the first pays in on the
    // web and out over the link, the second the other way round. 400003 has no transfer page and
    // so no buttons.
    const struct {
        const char* trader;
        const char* pages;
        const char* buttonsIn;
        const char* buttonsOut;
    } cases[]{
        {"100001", "0 1 2 3 4 5 6 7 8 9 10", "银联入金 划转", "银联出金 划转"},
        {"200001", "0 1 2 3 4 6 7 9 10", "划转", "划转"},
        {"300001", "0 1 2 3 4 6 7 10", "网上入金 (划转)", "(网上入金) 划转"},
        {"300002", "0 1 2 3 4 6 7 10", "(网上出金) 划转", "网上出金 (划转)"},
        {"300003", "0 1 2 3 4 6 7 10", "网上出入金", "网上出入金"},
        {"300004", "0 1 2 3 4 6 7 10", "划转", "划转"},
        {"400003", "2 5 9 10", "", ""},
    };
    for (const auto& test : cases) {
        OpenFunds(test.trader, [&](QWidget* form) {
            EXPECT_EQ(VisiblePages(form), test.pages);
            EXPECT_EQ(Buttons(form), test.buttonsIn);
            Select(form, "txtIO1", 0);
            EXPECT_EQ(Buttons(form), test.buttonsOut);
        });
    }
}

TEST_F(FundsTest, PermissionsFixTheDirection)
{
    // 50005 allows only paying in, which is index 1, and 50006 only paying out, index 0; the code
    // is found even inside other text. With neither of them nothing is selected and the transfer
    // button is disabled.
    const std::pair<const char*, int> cases[]{{"50005", 1}, {"x50006x", 0}, {"90011", -1}};
    for (const auto& [functions, direction] : cases) {
        Bank().AddScript("90001", {.reply = bank::Reply{{"BankID", "TradeFuncList"}, {{"001", functions}}}});
        OpenFunds("300001", [expected = direction](QWidget* form) {
            EXPECT_FALSE(Child(form, "txtIO1")->isEnabled());
            EXPECT_EQ(Child<QComboBox>(form, "txtIO1")->currentIndex(), expected);
            EXPECT_EQ(Child(form, "btnOk1")->isEnabled(), expected >= 0);
        });
    }

    // A login without rows has nothing of the trader before it.
    Bank().AddScript("90001", {.reply = bank::Reply{}});
    // The pages are the same as for this trader's normal login, but no bank is filled in.
    OpenFunds("200001", [](QWidget* form) {
        EXPECT_EQ(VisiblePages(form), "0 1 2 3 4 6 7 9 10");
        EXPECT_EQ(TextOf(form, "txtBankName1"), "");
    });
}

TEST_F(FundsTest, KeysWalkTheFieldsAndEnteringTheAmountClearsIt)
{
    OpenFunds("300005", [](QWidget* form) {
        Type(form, "txtMoney1", "7.5");
        QStringList visited;
        // Starting in the amount, Return goes to the memo and the first Up comes back, which
        // clears the 7.5. Two more lead over the password to the direction, where Left changes the
        // choice from 1 to 0 instead of moving, and Down returns to the password.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down}) {
            QTest::keyClick(form->focusWidget(), key);
            visited += form->focusWidget()->objectName();
        }
        EXPECT_EQ(visited.join(u' '), "txtMemo1 txtMoney1 txtMoneyPass1 txtIO1 txtIO1 txtMoneyPass1");
        EXPECT_EQ(TextOf(form, "txtMoney1"), "");
        EXPECT_EQ(Child<QComboBox>(form, "txtIO1")->currentIndex(), 0);
        // Escape must not close this window, although a Qt dialog does so by default.
        QTest::keyClick(form->focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible());
    });
}

TEST_F(FundsTest, AnAccountIsChosenAndPassedWithKeysAlone)
{
    OpenFunds("200001", [&](QWidget* form) {
        Child(form, "txtBankNo1")->setFocus();
        // Return moves from the account field to its button; only Space presses the button and
        // opens the list.
        QTest::keyClick(form->focusWidget(), Qt::Key_Return);
        WhenShown("frmBankList", [](QWidget* list) {
            QTest::keyClick(list->focusWidget(), Qt::Key_Down);
            QTest::keyClick(list->focusWidget(), Qt::Key_Return);
        });
        QTest::keyClick(form->focusWidget(), Qt::Key_Space);
        EXPECT_EQ(TextOf(form, "txtBankNo1"), "6200002000200001");

        Child(form, "btnBankNo1")->setFocus();
        // On the button Return has to move on as well. No handler is registered for a second list,
        // so it must not open one.
        QTest::keyClick(form->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(form->focusWidget()->objectName(), "txtFirmBankNo1");
    });
}

TEST_F(FundsTest, ScrollButtonsReachEveryColumnAndTheMenuLeadsWithTheState)
{
    OpenFunds("100001", [&](QWidget* form) {
        // The buttons are checked by geometry: btnMove3 brings column 1 to the left edge, btnMove4
        // brings the right edge of the last shown column into view, and btnMove1 goes back to the
        // first column.
        auto* grid = Child<TFormatDBGrid>(form, "DBMoreGrid");
        Click(form, "btnMove3");
        EXPECT_EQ(grid->columnAt(0), 1);
        Click(form, "btnMove4");
        const int last = grid->ShownColumns().constLast();
        EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width());
        SaveScreen(form, "bank_page_scrolled");
        Click(form, "btnMove1");
        EXPECT_EQ(grid->columnAt(0), 0);

        auto* menu = Child<QMenu>(grid, "GridPopupMenu");
        SaveScreen(menu, "bank_grid_menu");
        // The first entry asks for the state of the current transfer. It is triggered directly,
        // without opening the menu, and must name 24, the transfer in the top row.
        menu->actions().constFirst()->trigger();
        EXPECT_EQ(Sent("90015", {"CompWaterID"}), "24");
    });
}

TEST_F(FundsTest, BadInputSendsNothing)
{
    OpenFunds("400002", [&](QWidget* form) {
        Click(form, "btnOk1");
        EXPECT_THAT(TakeBoxes(), ElementsAre("请输入正确的客户银行密码!"));
        Type(form, "txtBankPass1", "666666");
        const std::pair<const char*, const char*> amounts[]{{"", "划转金额错误!"},
                                                            {"1.005", "划转金额错误!"},
                                                            {"0", "划转金额不能小于或等于零!"},
                                                            {"-3", "划转金额不能小于或等于零!"}};
        for (const auto& [amount, message] : amounts) {
            // Setting the text goes past the limits on typing, so it is the check behind the
            // button that has to refuse 1.005. Typed text is limited earlier: 12.345 further down
            // stops at 12.34.
            Child<QLineEdit>(form, "txtMoney1")->setText(amount);
            Click(form, "btnOk1");
            EXPECT_THAT(TakeBoxes(), ElementsAre(message)) << amount;
        }

        Type(form, "txtMoney1", "12.345");
        // The question is declined here, so the valid amount is not sent either, and it stays in
        // the field.
        onBankBox = [](QMessageBox&) { return false; };
        Click(form, "btnOk1");
        EXPECT_EQ(TextOf(form, "txtMoney1"), "12.34");
        Select(form, "txtIO1", -1);
        Click(form, "btnOk1");
        EXPECT_EQ(TakeBoxes().constLast(), "请选择划转类型!");
    });
    // Logging in and opening the window account for these two requests, so none of the presses
    // added one.
    EXPECT_EQ(Bank().Requests().size(), 2);
}

TEST_F(FundsTest, TransferUsesItsOwnAccountWhateverAnotherPageChose)
{
    OpenFunds("200001", [&](QWidget* form) {
        Click(form, "btnOk1");
        EXPECT_THAT(TakeBoxes(), ElementsAre("请选择正确的银行账号!"));
        ChooseAccount(form, 1, 1);
        EXPECT_EQ(TextOf(form, "txtFirmBankNo1"), "002200001");
        OpenPage(form, "非登录打印明细查询");
        // The other page now holds the trader's first account, at bank 001. The transfer that
        // follows must still use the second one, chosen on its own page.
        ChooseAccount(form, 10, 0);
        EXPECT_EQ(TextOf(form, "txtFirmBankNo3"), "001200001");

        OpenPage(form, "出入金");
        EXPECT_FALSE(IsShown(form, "txtMoneyPass1"));
        Type(form, "txtBankPass1", "666666");
        Type(form, "txtMoney1", "1.5");
        Click(form, "btnOk1");
    });
    // The box about the missing account was taken earlier, so only the question and the result are
    // left. The question shows the account of page 1 and the fee.
    EXPECT_THAT(
        bankBoxes,
        ElementsAre("确定要划转吗?\n\n银行账号 : 6200002000200001\n\n签约银行 : 江海银行(002)\n\n市场账号 : 200001\n\n"
                    "划转金额 : 1.5\n\n手续费 : 2.50",
                    "入金成功!"));
    // The funds password is sent although its field is hidden and nothing was typed on this page.
    EXPECT_EQ(Sent("90004", {"CustBankPass", "CustMoneyPwd", "ChangeMoney"}), "666666|888888|150");
    // The account pays the 1.50 and the fee of 2.50, so it drops by 400 hundredths to 19,999,600.
    EXPECT_EQ(Bank().AccountBalance("6200002000200001"), 20'000'000 - 150 - 250);
}

TEST_F(FundsTest, FailedFeeQueryEndsTheTransfer)
{
    OpenFunds("400001", [&](QWidget* form) {
        Type(form, "txtMoneyPass1", "1");
        Type(form, "txtMoney1", "5");
        Click(form, "btnOk1");
    });
    // The wrong password already fails when the fee is asked for. That must end the transfer
    // before the question, so this is the only box and 90004 is not sent.
    EXPECT_THAT(bankBoxes, ElementsAre("10002 : 资金密码错误,请重新输入"));
    EXPECT_THAT(Bank().Requests("90004"), IsEmpty());
}

TEST_F(FundsTest, ServerDecidesBetweenItsPageAndTheLink)
{
    SetBankIni("system", "WindowOpenURL", "0");
    for (const char* trader : {"300004", "300005", "300006"}) {
        OpenFunds(trader, [](QWidget* form) {
            Type(form, "txtMoney1", "7");
            Click(form, "btnOk1");
        });
    }
    // For 300004 the bank answers with a page, so the address is opened and nothing is booked by
    // this program. The other two are booked over the link and rise by 700.
    EXPECT_THAT(openedAddresses,
                ElementsAre(sandbox->Web().Address("pay.html?trader=300004&amount=700&direction=1&subject=交易资金")));
    EXPECT_EQ(Bank().MarketBalance("300004"), 5'000'000);
    EXPECT_EQ(Bank().MarketBalance("300005"), 5'000'700);
    EXPECT_EQ(Bank().MarketBalance("300006"), 5'000'700);
}

TEST_F(FundsTest, OnlyWebAddressesAreOpened)
{
    OpenFunds("100001", [&](QWidget* form) {
        Select(form, "txtIO1", 0);
        // One address is not a web address and the other is empty, and both must be refused with
        // the same message. The amount is typed anew in each round because the attempt clears it;
        // the press after the loop, made without typing, is refused for that reason.
        for (const char* address : {"file:///bin/sh?x", ""}) {
            Bank().AddScript("90012", {.reply = bank::Reply{{"URL"}, {{address}}}});
            Type(form, "txtMoney1", "7");
            Click(form, "btn_UnionPayIn");
            EXPECT_THAT(TakeBoxes(), ElementsAre("网银地址配置错误!"));
        }
        EXPECT_EQ(Sent("90012", {"Sign", "TradeType", "ChangeMoney"}), "1|0|700");
        Click(form, "btn_UnionPayIn");
        EXPECT_THAT(TakeBoxes(), ElementsAre("划转金额不能为空!"));
    });
    EXPECT_EQ(FindWindow("frmWebBrowser"), nullptr);

    OpenFunds("300002", [](QWidget* form) {
        Select(form, "txtIO1", 0);
        Type(form, "txtMoney1", "7");
        Click(form, "btnHttp");
    });
    // Both windows are covered by this list, so the address from the second is the only one that
    // was opened.
    EXPECT_THAT(openedAddresses, ElementsAre(sandbox->Web().Address("pay.html")));
}

TEST_F(FundsTest, LongPasswordIsWarnedOfOnceAndCanBeChanged)
{
    OpenFunds(
        "400004",
        [&](QWidget* form) {
            // The warning comes up only after the window is shown, so it has to be waited for.
            EXPECT_TRUE(WaitFor([&] { return !bankBoxes.isEmpty(); }));
            // As a window manager does when the box has closed.
            form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
            // Activating the window again could bring up the warning a second time. The short wait
            // gives such a box the time to appear before exactly one is expected.
            QTest::qWait(20);
            EXPECT_THAT(TakeBoxes(), ElementsAre("您的密码长度大于8位,请先修改您的资金密码!"));
            EXPECT_FALSE(Child(form, "txtIO1")->isEnabled());

            OpenPage(form, "修改资金密码");
            Type(form, "txtOldPass", "1234567890");
            Type(form, "txtNewPass1", "135790");
            Type(form, "txtNewPass2", "135791");
            // The first press is refused because the two new passwords differ. After correcting
            // the second one the same page is simply used again.
            Click(form, "btnOk4");
            Type(form, "txtNewPass2", "135790");
            Click(form, "btnOk4");
            EXPECT_THAT(TakeBoxes(), ElementsAre("输入的两次新密码不匹配,请重试!", "修改资金密码成功!"));

            OpenPage(form, "出入金");
            Type(form, "txtMoney1", "1");
            Click(form, "btnOk1");
        },
        "1234567890");
    // The transfer made afterwards in the same window must carry the new password, not the one it
    // was opened with. One unit was paid out, so the balance falls from 5,000,000 to 4,999,900.
    EXPECT_EQ(Sent("90005", {"CustMoneyPwd"}), "135790");
    EXPECT_EQ(Bank().MarketBalance("400004"), 4'999'900);
}

// Index 1 asks for the bank password and sends the funds password without a question; index 0
// shows the field for the funds password and refuses an empty one. The amount 123.456 is sent as
// 12345, with the third decimal dropped and not rounded.
TEST_F(FundsTest, ExchangeAsksForThePasswordOfItsKind)
{
    OpenFunds("400003", [&](QWidget* form) {
        OpenPage(form, "购汇结汇");
        ChooseAccount(form, 6, 0);
        Select(form, "txtRate6", 1);
        EXPECT_EQ(TextOf(form, "btnOk6"), "1.结汇");
        Type(form, "txtBankPass6", "666666");
        Type(form, "txtMoney6", "123.456");
        Click(form, "btnOk6");
        EXPECT_EQ(Sent("90009", {"ChangeMoney", "BusinType", "BaseMoneyType", "CustMoneyPwd"}), "12345|1|1|888888");
        EXPECT_EQ(RowCount(form, "DBRateMoreGrid"), 1);

        Select(form, "txtRate6", 0);
        EXPECT_TRUE(IsShown(form, "txtMoneyPass6"));
        Click(form, "btnOk6");
    });
    EXPECT_THAT(bankBoxes, ElementsAre("购汇结汇成功!", "请输入正确的客户资金密码!"));
    EXPECT_EQ(Bank().AccountBalance("6200999000400003"), 20'087'958);
}

TEST_F(FundsTest, HistoryIsFilteredAndTellsATransfersState)
{
    OpenFunds("100001", [&](QWidget* form) {
        EXPECT_EQ(RowCount(form, "DBMoreGrid"), 24);
        // The filter leaves 8 of the 24 transfers once the query is pressed.
        Child<TRedTabSet>(form, "RTBIOKind")->SetTabIndex(2);
        OpenPage(form, "查询转账明细");
        Click(form, "btnOk2");
        EXPECT_EQ(RowCount(form, "DBMoreGrid"), 8);

        OpenPage(form, "购汇结汇");
        // This puts an account of another bank on the exchange page. The question about a transfer
        // must still go to the bank of its row, 001, and not to the one chosen last.
        ChooseAccount(form, 6, 0);
        OpenPage(form, "出入金");
        Bank().AddScript("90015", {.reply = bank::Reply{{"BankWaterID", "WaterState"}, {{"B7", "9"}}}});
        DoubleClickRow(form, "DBMoreGrid", 1);
        // In the filtered list the second row is transfer 21. A lookup by row number in the
        // unfiltered list would name another one.
        EXPECT_EQ(Sent("90015", {"CompWaterID", "TradeType"}), "21|0");
        EXPECT_EQ(Bank().Requests("90015").value(0).bankId, "001");
        // The state 9 is not one the window has a name for, so it is shown as unknown and not left
        // out.
        EXPECT_THAT(TakeBoxes(), ElementsAre("银行流水号：B7 \n\n流水状态  ：未知"));
    });
    OpenFunds("200001", [&](QWidget* form) { DoubleClickRow(form, "DBMoreGrid", 0); });
    // The count covers both windows. For this trader the double click sends no query, so the one
    // from the first window remains the only one.
    EXPECT_EQ(Bank().Requests("90015").size(), 1);
}

TEST_F(FundsTest, EveryPageFillsItsGrid)
{
    OpenFunds("100001", [&](QWidget* form) {
        // Opens a page, fills its edits, presses the button if one is named, saves a picture and
        // gives the number of rows in the page's grid. The order matters, since Type and Click
        // throw for controls on a page that is not open.
        const auto use = [&](const char* page, const char* picture, const QList<std::pair<QString, QString>>& input,
                             const QString& button, const char* grid) {
            OpenPage(form, page);
            for (const auto& [edit, text] : input)
                Type(form, edit, text);
            if (!button.isEmpty())
                Click(form, button);
            EXPECT_TRUE(IsShown(form, grid)) << page;
            SaveScreen(form, QString("bank_page_") + picture);
            return RowCount(form, grid);
        };
        EXPECT_EQ(use("出入金", "transfer", {{"txtMoneyPass1", "888888"}, {"txtMoney1", "1234.5"}}, {}, "DBMoreGrid"),
                  24);
        EXPECT_EQ(use("查询转账明细", "history", {}, "btnOk2", "DBMoreGrid"), 24);
        EXPECT_EQ(use("修改资金密码", "password", {}, {}, "DBMoreGrid"), 24);
        EXPECT_EQ(use("查询银行监管余额", "supervised", {}, "btnOk3", "DBMoneyGrid"), 1);
        EXPECT_EQ(use("查银行资金余额", "card", {{"txtMoneyPass5", "888888"}}, "btnOK5", "DBCardMoneyGrid"), 1);
        EXPECT_EQ(use("查询市场资金", "market", {{"txtMoneyPass7", "888888"}}, "BitBtn1", "DBMarketGrid"), 1);
        // Today's transfers are only those that the trader makes.
        OpenPage(form, "非登录打印明细查询");
        // Several pages have a date edit of this name, so a search for a single one could find the
        // wrong page's. Only the one on the open page is visible.
        for (QDateEdit* date : form->findChildren<QDateEdit*>("txtDate1")) {
            if (date->isVisible())
                date->setDate(Today().addDays(-1));
        }
        EXPECT_EQ(use("非登录打印明细查询", "print", {}, "btnOK7", "DBUnLoginPrintGrid"), 1);
        EXPECT_EQ(use("入金登记申请", "application",
                      {{"txtMoneyPass8", "888888"},
                       {"txtMoney8", "5000"},
                       {"edtRelAccount", "6225880001"},
                       {"edtRelBank", "云岭银行"},
                       {"edtRelName", "张三"}},
                      "btnOk8", "DBInMoreGrid"),
                  1);
        // The 5000 goes out as 500000. The bar at the end shows that the bank password is sent
        // without a value, as the page was not given one.
        EXPECT_EQ(Sent("90013", {"ChangeMoney", "InOutStart", "RelName", "RelBankName", "CustBankPass"}),
                  "500000|1|张三|云岭银行|");

        OpenPage(form, "购汇结汇");
        ChooseAccount(form, 6, 0);
        EXPECT_EQ(TextOf(form, "txtBankName6"), "汇兑账户(999)");
        EXPECT_EQ(use("购汇结汇", "exchange", {{"txtMoneyPass6", "888888"}, {"txtMoney6", "100"}}, "btnOk6",
                      "DBRateMoreGrid"),
                  1);

        // A filled exchange page must not be what the withdrawal page sends.
        Type(form, "txtMoneyPass6", "888888");
        Type(form, "txtMoney6", "100");
        EXPECT_EQ(use("提现", "withdrawal", {}, "btnOk9", "DBWithdrawGrid"), 0);
        EXPECT_EQ(bankBoxes.last(), "请选择正确的银行账号!");
        // The one request is the exchange made above; the withdrawal was stopped for want of an
        // account of its own.
        EXPECT_EQ(Bank().Requests("90008").size(), 1);
        use("日志", "log", {}, {}, "DBMoreGrid");
    });
}

TEST_F(FundsTest, LostAnswerIsToldTheFundsAreReadAgainAndTheSameTransferIsAskedAbout)
{
    // Although just 1 is typed, the text has the amount with two decimals.
    constexpr char UNKNOWN[] = "入金结果未知:请求已经发出,但没有收到银行的应答。\n"
                               "银行账号:6200001000100001,金额:1.00\n"
                               "银行可能已经办理了这笔入金。\n"
                               "请先在“查询转账明细”中核对,再决定是否重新划转。";
    // Captures nothing, so it can be called inside a window and also be handed over whole as the
    // steps of a new one.
    const auto transfer = [](QWidget* form) {
        Type(form, "txtMoneyPass1", FUNDS_PASSWORD);
        Type(form, "txtMoney1", "1");
        Click(form, "btnOk1");
    };
    QMessageBox::Icon unknownIcon = QMessageBox::NoIcon;
    // Each question is answered as a trader in a hurry might: Enter, Escape, the close box, and Enter again.
    QList<std::function<void(QMessageBox&)>> answers{
        [](QMessageBox& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); },
        [](QMessageBox& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Escape); },
        [](QMessageBox& box) { box.close(); },
        [](QMessageBox& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Enter); },
    };
    // Both the usual confirmation and the question about repeating are question boxes, so the
    // opening words tell them apart. The confirmation is accepted. For the other a prepared answer
    // is used up and has to close the box by itself; each of them must count as a no.
    onBankBox = [&](QMessageBox& box) {
        if (box.text() == UNKNOWN) {
            unknownIcon = box.icon();
            SaveScreen(&box, "bank_unknown");
        }
        if (box.icon() == QMessageBox::Question && !box.text().startsWith("确定要划转吗?")) {
            SaveScreen(&box, "bank_repeat_question");
            if (!answers.isEmpty())
                answers.takeFirst()(box);
            EXPECT_FALSE(box.isVisible());
            return false;
        }
        return true;
    };
    // The bank carries out the transfer but its answer is lost, which is what makes the result
    // unknown to the window.
    Bank().AddScript("90004", {.cutAfter = 0});
    OpenFunds("100001", [&](QWidget* form) {
        transfer(form);
        EXPECT_THAT(TakeBoxes(), ElementsAre(Begins("确定要划转吗?"), UNKNOWN));
        EXPECT_EQ(unknownIcon, QMessageBox::Warning);
        // The bank booked it, and the records and the balances say so without another press.
        EXPECT_EQ(RowCount(form, "DBMoreGrid"), 25);
        // Each of these was asked exactly once, by the window itself after the lost answer.
        for (const char* code : {"90011", "90006", "50015"})
            EXPECT_EQ(Bank().Requests(code).size(), 1) << code;
        OpenPage(form, "查询市场资金");
        EXPECT_EQ(Child<TFormatDBGrid>(form, "DBMarketGrid")->model()->index(0, 2).data().toString(), "1,000,001.00");
        EXPECT_TRUE(Child<QTextEdit>(form, "RichLogs")->toPlainText().contains("入金时通讯失败,请查询后确认结果!"));

        OpenPage(form, "出入金");
        // Three presses use up three of the four answers. The amount must stay in its field each
        // time, since nothing was sent.
        for (int press = 0; press < 3; ++press) {
            transfer(form);
            EXPECT_THAT(TakeBoxes(),
                        ElementsAre(Begins("确定要划转吗?"), Begins("入金(银行账号:6200001000100001,金额:1.00)于")));
            EXPECT_EQ(TextOf(form, "txtMoney1"), "1");
        }
    });
    // A new window asks as well.
    OpenFunds("100001", transfer);
    EXPECT_THAT(TakeBoxes(), ElementsAre(Begins("确定要划转吗?"), Mentions("此后查询到银行已经办理")));
    EXPECT_THAT(answers, IsEmpty());
    // Four attempts at repeating it sent nothing, so the market balance rose only once, by 100.
    EXPECT_EQ(Bank().Requests("90004").size(), 1);
    EXPECT_EQ(Bank().MarketBalance("100001"), 100'000'100);
}

TEST_F(FundsTest, BalancesWaitWhileTheBankDoesNotAnswer)
{
    Bank().AddScript("90004", {.cutAfter = 0});
    OpenFunds("100001", [&](QWidget* form) {
        // The script is added inside the window because opening it already reads the records, and
        // would use up the lost answer. Here it hits the reading that follows the transfer.
        Bank().AddScript("90002", {.cutAfter = 0});
        Type(form, "txtMoneyPass1", FUNDS_PASSWORD);
        Type(form, "txtMoney1", "1");
        Click(form, "btnOk1");
    });
    EXPECT_THAT(bankBoxes,
                ElementsAre(Begins("确定要划转吗?"), Begins("入金结果未知"), Begins("查询转账明细时通讯失败")));
    // After the second failure in a row the window stops asking, so none of the three balance
    // queries is sent.
    for (const char* code : {"90011", "90006", "50015"})
        EXPECT_THAT(Bank().Requests(code), IsEmpty()) << code;
}

TEST_F(FundsTest, ApplicationWhoseAnswerIsLostIsAskedAboutUntilItsListShowsIt)
{
    const auto apply = [](QWidget* form) {
        OpenPage(form, "入金登记申请");
        const QList<std::pair<const char*, const char*>> fields{{"txtMoneyPass8", "888888"},
                                                                {"txtMoney8", "5000"},
                                                                {"edtRelAccount", "6225880001"},
                                                                {"edtRelBank", "云岭银行"},
                                                                {"edtRelName", "张三"}};
        for (const auto& [edit, text] : fields)
            Type(form, edit, text);
        Click(form, "btnOk8");
    };
    // Only the confirmation is accepted, so the question about sending again is answered with no.
    onBankBox = [](QMessageBox& box) { return box.text().startsWith("确定要划转吗?"); };
    // Its list is cut as well, so nothing is known of it until the next window reads it.
    Bank().AddScript("90013", {.cutAfter = 0});
    Bank().AddScript("90014", {.cutAfter = 0});
    OpenFunds("100001", [&](QWidget* form) {
        apply(form);
        // The second application is the same as the first, whose fate is still open, and so it is
        // asked about after the usual confirmation.
        apply(form);
        EXPECT_EQ(RowCount(form, "DBInMoreGrid"), 0);
    });
    // The first application brings three boxes and the second two. The colons go into the sent
    // time from the right, at 4 and then at 2, so that the first does not shift the place of the
    // second: 093015 becomes 0930:15 and then 09:30:15.
    EXPECT_THAT(TakeBoxes(),
                ElementsAre(Begins("确定要划转吗?"), Begins("入金登记申请结果未知"), Mentions("查询入金登记时通讯失败"),
                            Begins("确定要划转吗?"),
                            QString("入金登记申请(银行账号:6200001000100001,金额:5000.00)于")
                                + Bank().Requests("90013").value(0)["TradeTime"].insert(4, u':').insert(2, u':')
                                + "发出后没有收到结果,银行可能已经收到这笔申请。\n\n"
                                  "请先在“入金登记申请”页用“查询”核对。确定要再次发送吗?"));
    EXPECT_EQ(Bank().Requests("90013").size(), 1);
}

TEST_F(FundsTest, LogTakesFontAndColourFromDialogsInChinese)
{
    LogPage page("A1");
    page.Append("甲乙", ReportLevel::Information);
    page.show();
    auto* log = Child<QTextEdit>(&page, "RichLogs");
    const auto formatOf = [log](int character) {
        QTextCursor cursor(log->document());
        // A cursor's format is that of the character before it, so character 0 is read from
        // position 1.
        cursor.setPosition(character + 1);
        return cursor.charFormat();
    };
    const auto confirm = [](QWidget* dialog, const QString& picture) {
        SaveScreen(dialog, picture);
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        EXPECT_EQ(ok->text(), "确定");
        ok->click();
    };

    WhenShown("FontDialog", [&](QWidget* dialog) {
        static_cast<QFontDialog*>(dialog)->setCurrentFont(QFont("WenQuanYi Zen Hei", 18));
        confirm(dialog, "bank_font_dialog");
    });
    Click(&page, "btnLog9");
    // Going left with the anchor kept selects just the last character, so the colour must change
    // there and not on the first.
    log->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    WhenShown("ColorDialog", [&](QWidget* dialog) {
        static_cast<QColorDialog*>(dialog)->setCurrentColor(Qt::blue);
        confirm(dialog, "bank_color_dialog");
    });
    Click(&page, "btnLog10");
    // Red is set but the dialog is not confirmed, so the character has to stay blue.
    WhenShown("ColorDialog", [](QWidget* dialog) { static_cast<QColorDialog*>(dialog)->setCurrentColor(Qt::red); });
    Click(&page, "btnLog10");

    EXPECT_EQ(formatOf(0).font().pointSize(), 18);
    EXPECT_EQ(formatOf(0).foreground().color(), Qt::black);
    EXPECT_EQ(formatOf(1).foreground().color(), Qt::blue);
}

TEST_F(FundsTest, LogStartsWithTodaysFileAndIsSavedAsTextOrRtfWithItsLineBreaks)
{
    // The file has to exist before the page is created, which starts with its content. The tag in
    // it must show up as plain text and not as formatting.
    ASSERT_TRUE(WriteTextFile(BankFile("logs/A1" + Today().toString("yyyyMMdd") + ".mlog"), "<b>早\r\n"));
    LogPage page("A1");
    page.Append("{warn}\r\n", ReportLevel::Warning);
    page.show();
    Click(&page, "btnLog2");
    page.Append("error\r\n", ReportLevel::Error);
    // A line separator is a break inside a paragraph. It becomes an ordinary line end in the text
    // file and \line in the RTF.
    page.Append(QString("soft") + QChar::LineSeparator + "break", ReportLevel::Information);

    WhenShown("QFileDialog", [&](QWidget* dialog) {
        // A name without an ending is saved as a.log. The ending .RTF in the next call selects the
        // other format, in capitals too.
        Type(dialog, "fileNameEdit", BankFile("a"));
        SaveScreen(dialog, "bank_save_dialog");
        static_cast<QDialog*>(dialog)->accept();
    });
    Click(&page, "btnLog0");
    page.SaveAs(BankFile("a.RTF"));
    EXPECT_EQ(ReadTextFile(BankFile("a.log")), "<b>早\r\n{warn}\r\nerror\r\nsoft\r\nbreak\r\n");
    const QByteArray rtf = ReadFile(BankFile("a.RTF")).value_or("");
    // These parts cover what needs translating: the colour table with black as 0 and red as 1, the
    // character 早 as its decimal code 26089, and the braces, which RTF would otherwise read as a
    // group.
    for (const char* part : {R"({\colortbl\red0\green0\blue0;\red255\green0\blue0;})", R"(<b>\u26089?)", R"(\{warn\})",
                             R"( soft\line break})"})
        EXPECT_TRUE(rtf.contains(part)) << part << " in " << rtf.constData();
    // The error's colour is entry 1 of that table, red. The font size is left open because it
    // depends on the font in use.
    static const QRegularExpression redBoldError(R"(\\cf1\\fs\d+\\b error)");
    EXPECT_TRUE(QString(rtf).contains(redBoldError));
}
