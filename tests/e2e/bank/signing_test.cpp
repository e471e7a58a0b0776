/*
 * Signs a trader without a bank up through the bank library's wizard, then checks the request that
 * reached the bank and makes a first transfer. OpenBank registers the reactions to the login and
 * to the form after it, then triggers the host's menu action. The form's steps run ChooseBank,
 * AcceptContract and FillInDetails in the order of the wizard's pages. Each helper leaves the
 * wizard on the page where the next one begins, so their order is fixed.
 */
#include "tests/fundrail/support/bank_test.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>
#include <QWebEngineView>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The trader that `LogIn` picks by this number shows up as 500001 in the checks below, with
// ACCOUNT as the bank account.
constexpr int NEWCOMER = 2;
constexpr char ACCOUNT[] = "6200002000500001";

/// The built library, opened from the host's menu by a trader who has no bank.
class BankSigning : public BankTest {
public:
    BankSigning()
    {
        LogIn(NEWCOMER);
        OpenWindow();
    }

    void OpenBank(const QString& form, const Steps& steps)
    {
        // Both reactions are registered before the trigger, because the windows appear as its
        // result and the steps must be waiting by then.
        WhenShown("frmLoginMoney", [](QWidget* login) {
            Type(login, "txtPass", FUNDS_PASSWORD);
            Click(login, "btnOk");
        });
        WhenShown(form, steps);
        Child<QAction>(window.get(), "openBank")->trigger();
    }

    void ChooseBank(QWidget* form)
    {
        EXPECT_EQ(TakeBoxes().constLast(), "10015 : 该交易商尚未签约银行,要进行签约吗?");
        // The popup is opened by the Page Down key below, so its steps are set first. One row down
        // and Return choose the bank that the request later carries as "002".
        WhenShown("frm_DicCheckList", [](QWidget* popup) {
            auto* list = Child<QListWidget>(popup, "lb_List");
            EXPECT_EQ(list->count(), 3);
            QTest::keyClick(list, Qt::Key_Down);
            SaveScreen(popup, "signing_code_list");
            QTest::keyClick(list, Qt::Key_Return);
        });
        QTest::keyClick(Child(form, "ded_BankID"), Qt::Key_PageDown);
        Reactivate(form);
        SaveScreen(form, "signing_1_bank");
        Click(form, "BitNext");
    }

    // A failed ASSERT leaves only this function, which is why the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE: without that, FillInDetails would go on with a wizard still on the
    // wrong page.
    static void AcceptContract(QWidget* form)
    {
        auto* browser = form->findChild<QWebEngineView*>();
        // The title shows that the contract is the page in the browser; "not loading" alone would
        // also hold before any page was requested.
        ASSERT_TRUE(WaitFor([&] { return browser->title().contains("江海银行") && !browser->page()->isLoading(); }));
        // The wizard hears that the page has loaded from the engine's signal, which may come after the page reads as
        // loaded; it reads the page's box only after that.
        QTest::qWait(100);
        EXPECT_FALSE(Child(form, "BitNext")->isEnabled());
        browser->page()->runJavaScript("document.getElementById('agree').click()");
        Child<QCheckBox>(form, "cb_protocol")->click();
        // `runJavaScript` returns before the script has run in the page, so the button's state is
        // awaited and not read at once.
        ASSERT_TRUE(WaitFor([&] { return Child(form, "BitNext")->isEnabled(); }));
        // A page that is not painted yet grabs as plain white or gray, so the picture waits for
        // the first coloured pixel.
        EXPECT_TRUE(WaitFor([&] { return !browser->grab().toImage().allGray(); }));
        SaveScreen(form, "signing_2_contract");
        Click(form, "BitNext");
        Click(form, "BitNext");
        ASSERT_TRUE(WaitFor([&] { return IsShown(form, "tbs_mustinput"); }));
    }

    static void FillInDetails(QWidget* form)
    {
        Reactivate(form);
        SaveScreen(form, "signing_3_required");
        Click(form, "BitNext");
        // Seven digits are typed, while the request expected below has CustBankPass=123456: the
        // seventh does not reach the bank.
        Type(form, "ed_PassWord", "1234567");
        Type(form, "edt_Province", "330000");
        Type(form, "edt_City", "330200");
        // The apostrophe has to arrive unchanged as BranchBank=宁波'分行, which shows that quotes
        // survive the way to the bank.
        Type(form, "ed_BranchBank", "宁波'分行");
        SaveScreen(form, "signing_4_details");
        Click(form, "BitNext");

        // The six digits narrow the list that F4 opens to three branches. Return takes the current
        // one, and its full number, 902332000023, is what the request carries.
        Type(form, "ed_BankSubId", "902332");
        QTest::keyClick(Child(form, "ed_BankSubId"), Qt::Key_F4);
        auto* branches = Child<QTreeWidget>(form, "LookupList");
        EXPECT_EQ(branches->topLevelItemCount(), 3);
        SaveScreen(branches, "signing_branch_list");
        QTest::keyClick(branches, Qt::Key_Return);
        Reactivate(form);
        QTest::keyClicks(Child(form, "mm_Memo"), "a memo");
        SaveScreen(form, "signing_5_more_details");
        Click(form, "BitNext");
    }
};

} // namespace

TEST_F(BankSigning, UnsignedTraderSignsAndThenTransfers)
{
    OpenBank("FrmTraderSign", [&](QWidget* form) {
        ChooseBank(form);
        ASSERT_NO_FATAL_FAILURE(AcceptContract(form));
        FillInDetails(form);
        SaveScreen(form, "signing_6_execute");
        EXPECT_THAT(TakeBoxes(), IsEmpty());
        // The second click must do nothing: exactly one signing request is expected at the bank
        // below.
        Click(form, "btn_execsign");
        Click(form, "btn_execsign");
        EXPECT_TRUE(WaitFor([&] { return !form->isVisible(); }));
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("签约成功!请重新登录转账界面进行转账!"));

    const QList<bank::Request> requests = Bank().Requests("50003");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].bankId, "002");
    QStringList filled;
    for (const QString& name : requests[0].names) {
        // Empty fields and names that begin with "Trade" are left out, and the rest keep the
        // request's order. CustTradeID stays, because the prefix is tested at the start of the
        // name.
        if (!requests[0][name].isEmpty() && !name.startsWith("Trade"))
            filled += name + "=" + requests[0][name];
    }
    EXPECT_EQ(
        filled.join(u' '),
        "CompId=M001 SubCompId=02 CustBankAcctNo=6200002000500001 AccBankName=江海银行杭州分行 FirmBankNo=500001 "
        "CustTradeID=500001 CustBankPass=123456 CustMoneyPwd=888888 MoneyType=0 FirmName=西湖茶行有限公司 "
        "CustOpenType=1 CardIDType=9 "
        "CardID=000000000500001 TelNo=057100000001 FaxNo=057100000002 MoveTel=13000000001 PostCode=310000 "
        "CustAddress=杭州市示例路1号 Email=trader@example.com Nationality=CHN Sign=0 BankSubId=902332000023 Area=0 "
        "RelName=张三 RelCardIDType=1 RelCardID=000000198001010001 PreCheckDate=20130618 BranchBank=宁波'分行 "
        "Province=330000 City=330200 Memo=a memo");

    const std::int64_t before = Bank().AccountBalance(ACCOUNT);
    // After signing, the same menu action leads to the funds window and no longer to the wizard.
    OpenBank("frmFundrail", [](QWidget* form) {
        Child<QComboBox>(form, "txtIO1")->setCurrentIndex(1);
        Type(form, "txtMoneyPass1", FUNDS_PASSWORD);
        Type(form, "txtMoney1", "25");
        Click(form, "btnOk1");
    });
    // The bank counts in hundredths and the exchange in whole units: 25 typed takes 2500 from the
    // account and adds 25 to the trader's balance.
    EXPECT_EQ(before - Bank().AccountBalance(ACCOUNT), 2500);
    EXPECT_EQ(Exchange().Balance("500001"), 25);
}
