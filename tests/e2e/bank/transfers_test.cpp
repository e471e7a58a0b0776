/*
 * Makes transfers in the funds window against the sandbox's bank and exchange, and checks that
 * what the trader is told agrees with the books on both sides. OpenFunds answers the login and
 * runs the given steps inside the window; there Transfer sends one transfer and collects its
 * boxes, and ExpectMoved compares both balances with those noted at the start. The hook
 * `onBankBox` decides how a box is answered and lets a test interfere while it is open. The last
 * two tests call the host's bank interface directly for traders who are sent to a web page, and
 * read what was posted.
 */
#include "tests/fundrail/support/bank_test.h"

#include "platform/code_page.h"
#include "platform/environment.h"
#include "sandbox/bank/bank_server.h"
#include "sandbox/exchange/venue.h"

#include <QAction>
#include <QComboBox>
#include <QSqlRecord>
#include <QTextEdit>
#include <QWindow>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char TRADER[] = "100001";
constexpr char ACCOUNT[] = "6200001000100001";

/// The built library, opened from the host's menu.
class BankTransfers : public BankTest {
public:
    BankTransfers()
    {
        LogIn();
        OpenWindow();
    }

    void Trigger(const QString& action) { Child<QAction>(window.get(), action)->trigger(); }

    // This only registers the reaction, so it has to come before whatever opens the login.
    void AnswerLogin()
    {
        WhenShown("frmLoginMoney", [](QWidget* login) {
            Type(login, "txtPass", FUNDS_PASSWORD);
            SaveScreen(login, "bank_login");
            Click(login, "btnOk");
        });
    }

    void OpenFunds(const Steps& steps, const QString& action = "openBank")
    {
        AnswerLogin();
        // The steps are copied into the reaction, so it does not depend on how long the caller's
        // argument lives.
        WhenShown("frmFundrail", [=, this](QWidget* form) {
            // Drops the boxes shown up to here, so that the first Transfer collects its own alone.
            TakeBoxes();
            steps(form);
        });
        Trigger(action);
    }

    /// Gives the text of the last box, and keeps those of all in `transferBoxes`.
    QString Transfer(QWidget* form, bool in, const QString& amount, const QString& password = FUNDS_PASSWORD)
    {
        // The flag serves as the index: true is 1, into the exchange, and false is 0, back to the
        // bank.
        Child<QComboBox>(form, "txtIO1")->setCurrentIndex(in);
        Type(form, "txtMoneyPass1", password);
        Type(form, "txtMoney1", amount);
        Click(form, "btnOk1");
        // At least one box must have been shown, since `constLast` needs an element. Questions
        // come first and the outcome last.
        transferBoxes = TakeBoxes();
        return transferBoxes.constLast();
    }

    QStringList transferBoxes;

    /// That much has gone from the bank account to the exchange's books.
    void ExpectMoved(Currency amount)
    {
        // Both differences run from the start of the test, so amounts add up over several
        // transfers: 1234.56 in and 234.56 out make 1000. The bank's side is in hundredths, hence
        // the division by 100.
        EXPECT_EQ(sandbox->Exchange().Balance(TRADER) - marketAtStart_, amount);
        EXPECT_EQ(Currency(bankAtStart_ - Bank().AccountBalance(ACCOUNT)) / 100, amount);
    }

    QByteArray AwaitPost()
    {
        const auto& requests = sandbox->Web().Requests();
        // The search is repeated at each call, because the list grows during the wait and an
        // iterator kept from before could be invalid.
        const auto post = [&] { return std::ranges::find(requests, "POST", &WebRequest::method); };
        // On a timeout the text takes the place of the body, so the caller's comparison fails with
        // a readable reason and `post()` is not dereferenced at the end of the list.
        if (!WaitFor([&] { return post() != requests.end(); }))
            return "nothing was posted";
        EXPECT_EQ(post()->target, "/pay.html");
        EXPECT_TRUE(post()->headers.contains("application/x-www-form-urlencoded"));
        return post()->body;
    }

private:
    // Member initialisers run before the constructor's body, so both balances are read before the
    // login and before the window opens.
    Currency marketAtStart_ = sandbox->Exchange().Balance(TRADER);
    std::int64_t bankAtStart_ = Bank().AccountBalance(ACCOUNT);
};

} // namespace

TEST_F(BankTransfers, BooksFollowEveryOutcome)
{
    SetBankIni("system", "ReadTimeOut", "1000");
    OpenFunds([&](QWidget* form) {
        // With the host's window as its transient parent, the form is kept above it by the window
        // system.
        EXPECT_EQ(form->windowHandle()->transientParent(), window->windowHandle());
        onBankBox = [](QMessageBox& box) {
            if (box.icon() == QMessageBox::Question)
                SaveScreen(&box, "bank_confirmation");
            return true;
        };
        EXPECT_EQ(Transfer(form, true, "1234.56"), "入金成功!");
        ExpectMoved("1234.56"_c);
        // From 25 rows here, the withdrawal and the unanswered deposit below lead to 27; the three
        // refusals between them add no row.
        EXPECT_EQ(RowCount(form, "DBMoreGrid"), 25);
        // A withdrawal succeeds with the password left empty.
        EXPECT_EQ(Transfer(form, false, "234.56", ""), "出金成功!");
        ExpectMoved(1000);

        EXPECT_EQ(Transfer(form, true, "5", "111111"), "10002 : 资金密码错误,请重新输入");
        // The joined text is empty only if the refusal cleared both the amount and the password.
        EXPECT_EQ(TextOf(form, "txtMoney1") + TextOf(form, "txtMoneyPass1"), "");
        EXPECT_EQ(Transfer(form, true, "99999999"), "10007 : 银行账户余额不足");
        EXPECT_EQ(Transfer(form, false, "99999999"), "10008 : 市场账户可取资金不足");
        ExpectMoved(1000);

        constexpr char UNKNOWN[] = "入金结果未知:请求已经发出,但没有收到银行的应答。\n"
                                   "银行账号:6200001000100001,金额:1.00\n"
                                   "银行可能已经办理了这笔入金。\n"
                                   "请先在“查询转账明细”中核对,再决定是否重新划转。";
        // The cut spoils the answer and not the booking: the trader is told that the result is
        // unknown, while both books move from 1000 to 1001.
        Bank().AddScript("90004", {.cutAfter = 50});
        EXPECT_EQ(Transfer(form, true, "1"), UNKNOWN);
        ExpectMoved(1001);
        // The window has read the transfers again, and the trader sends the same one knowing that it was done. The bank
        // books it and then falls silent for longer than the test waits.
        EXPECT_EQ(RowCount(form, "DBMoreGrid"), 27);
        Bank().AddScript("90004", {.delay = 3'600'000});
        EXPECT_EQ(Transfer(form, true, "1"), UNKNOWN);
        // A repeat of a transfer raises a further box about the earlier one, second in order.
        // `value` gives an empty text if there is no such box, so the check fails without reading
        // past the end.
        EXPECT_TRUE(transferBoxes.value(1).startsWith("入金(银行账号:6200001000100001,金额:1.00)于"));
        EXPECT_TRUE(Child<QTextEdit>(form, "RichLogs")
                        ->toPlainText()
                        .contains("内容：入金时通讯失败,请查询后确认结果!等待服务器超时"));
        ExpectMoved(1002);

        // From here the host withholds its approval, and the transfer ends with the books still at
        // 1002.
        Trigger("approveFunds");
        EXPECT_EQ(Transfer(form, true, "5"), "交易客户端未批准本次资金操作!");
        ExpectMoved(1002);
    });
    // The five are the deposits of 1234.56, 5 with the wrong password, 99999999, and 1 twice. The
    // withdrawals are not counted under this code, and the deposit that the host did not approve
    // was never sent.
    EXPECT_EQ(Bank().Requests("90004").size(), 5);
}

TEST_F(BankTransfers, TheBanksTransfersOfTodayAreWhatTheMarketCountsForToday)
{
    const auto books = [this] {
        QStringList figures;
        Bank().Run([&](bank::BankServer& server) {
            // An aggregate without GROUP BY gives one row even when nothing matches, so
            // `constFirst` has a row to read. TOTAL then gives 0, where SUM would give null.
            const QSqlRecord today =
                server.books
                    .Run("SELECT TOTAL(ChangeMoney) AS money, MAX(TradeTime) AS last FROM Transfers "
                         "WHERE CustBankAcctNo = ? AND TradeDate = ? AND TradeType = 1",
                         {ACCOUNT, Today().toString("yyyyMMdd")})
                    .constFirst();
            figures << (Currency(today.value("money").toLongLong()) / 100).ToString();
            const QString last = today.value("last").toString();
            // A time later than now is returned as it stands, so that a failure shows the
            // offending time. A day without transfers counts as "not later".
            figures << (last.isEmpty() || QTime::fromString(last, "HHmmss") <= Now().time() ? "not later" : last);
        });
        figures << sandbox->Exchange()
                       .Run([](exchange::Venue& venue) {
                           return venue.accounts.Total(TRADER, exchange::Subject::Deposit);
                       })
                       .ToString();
        return figures;
    };
    // Before the first transfer both sides must stand at zero for today, so the figures below come
    // from this transfer alone.
    EXPECT_THAT(books(), ElementsAre("0", "not later", "0"));
    OpenFunds([&](QWidget* form) { EXPECT_EQ(Transfer(form, true, "1234.56"), "入金成功!"); });
    EXPECT_THAT(books(), ElementsAre("1234.56", "not later", "1234.56"));
}

TEST_F(BankTransfers, AmountConfirmedIsTheAmountSent)
{
    OpenFunds(
        [&](QWidget* form) {
            // The amount is changed while a box is open. `setProperty` returns true for a property
            // that the control declares, and that also accepts the box. The 10 that was confirmed
            // must move, not the 999.
            onBankBox = [form](QMessageBox&) { return Child(form, "txtMoney1")->setProperty("text", "999"); };
            Transfer(form, true, "10");
        },
        "openBankEx");
    ExpectMoved(10);
}

TEST_F(BankTransfers, HostCanCloseEverythingDuringABox)
{
    const auto closeAll = [this](QMessageBox&) {
        Trigger("closeBank");
        return true;
    };
    OpenFunds([&](QWidget* form) {
        onBankBox = closeAll;
        // The question is the last box although it was accepted: once the host has closed the bank
        // windows, no outcome is reported and no money moves.
        EXPECT_TRUE(Transfer(form, true, "10").startsWith("确定要划转吗?"));
        EXPECT_FALSE(form->isVisible());
    });
    ExpectMoved(0);

    // The login's own report is open, and the funds window must not follow it.
    AnswerLogin();
    // `onBankBox` still holds `closeAll`, so the box shown at this login closes everything again.
    Trigger("openBank");
    // The one request comes from the first opening; the second ended before the funds window could
    // send its own.
    EXPECT_EQ(Bank().Requests("90002").size(), 1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(BankTransfers, NetBankPageIsPostedAndOutlivesTheFundsWindow)
{
    AnswerLogin();
    WhenShown("frmFundrail", [&](QWidget* form) {
        Type(form, "txtMoney1", "88.8");
        Click(form, "btnHttp");
        // 88.8 is posted in hundredths as 8880, and the text is in the platform's code page,
        // unlike the login page's UTF-8 in the next test.
        EXPECT_EQ(AwaitPost(), ToCodePage(u"trader=300003&amount=8880&direction=1&subject=交易资金"));
    });
    window->Bank()->Open(window.get(), "300003");

    QWidget* browser = FindWindow("frmWebBrowser");
    ASSERT_TRUE(browser);
    const auto isPainted = [browser] {
        // The grab is compared with a copy filled with its own first pixel: one differing pixel
        // proves that something was drawn, whatever the background colour is.
        const QImage page = browser->grab().toImage();
        QImage blank = page;
        blank.fill(page.pixel(0, 0));
        return page != blank;
    };
    EXPECT_TRUE(WaitFor(isPainted));
    SaveScreen(browser, "bank_web_page");
    Trigger("closeBank");
    EXPECT_EQ(FindWindow("frmWebBrowser"), nullptr);
}

TEST_F(BankTransfers, LoginAnsweredWithAPageIsPostedInUtf8)
{
    AnswerLogin();
    window->Bank()->Open(window.get(), "500002");
    EXPECT_EQ(AwaitPost(), "trader=500002&subject=网页登录");
    // The login was answered with a page, so the request that the funds window makes on opening is
    // never sent.
    EXPECT_THAT(Bank().Requests("90002"), IsEmpty());
}
