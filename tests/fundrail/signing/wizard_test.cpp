/*
 * Drives the signing wizard against a simulated bank, after a few plain checks of the rules and
 * edits it is built from. A wizard test goes through the login window: the login's answer brings
 * up the offer to sign, accepting it opens the wizard, and the test's steps run inside that window
 * while the login call is still waiting. Handlers are therefore registered before the call that
 * opens their window. Boxes collect in a list that each press empties, so a returned text belongs
 * to that press alone. Scripts, settings and box handlers are put in place before the action that
 * meets them.
 */
#include "tests/fundrail/support/bank_test.h"

#include "controls/drawing/widget_look.h"
#include "fundrail/login/login_form.h"
#include "fundrail/signing/bank_password_edit.h"
#include "fundrail/signing/dic.h"
#include "fundrail/signing/dic_check_list.h"
#include "fundrail/signing/dic_edit.h"
#include "fundrail/signing/sign_rules.h"
#include "platform/web_view.h"

#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>

using namespace fundrail;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WizardTest : public BankTest {
public:
    WizardTest()
    {
        ActAsLibrary("Fundrail");
        SetBankIni("OwnSign", "signtype", "");
    }

    // Run blocks until the login window closes, so the handler has to be registered first. The
    // extra steps follow the click on btnOk, and so see the window as the whole login, including a
    // wizard opened by it, has left it.
    void RunLogin(const Steps& afterwards = {})
    {
        WhenShown("frmLoginMoney", [=](QWidget* login) {
            Type(login, "txtPass", FUNDS_PASSWORD);
            Click(login, "btnOk");
            if (afterwards)
                afterwards(login);
        });
        EXPECT_FALSE(TfrmLoginMoney("500001", std::nullopt).Run());
    }

    // The wizard's handler takes the boxes shown so far into openingBoxes before the steps run.
    // Without that the first Press would return the offer to sign as if it were its own box.
    void RunWizard(const Steps& steps)
    {
        WhenShown("FrmTraderSign", [=, this](QWidget* form) {
            openingBoxes = TakeBoxes();
            steps(form);
        });
        RunLogin([](QWidget* login) { EXPECT_FALSE(login->isVisible()); });
    }

    /// Gives the box that this brought up, if any.
    QString Press(QWidget* form, const QString& button = "BitNext")
    {
        // Unlike Click, this sends no mouse event and does not throw for a disabled button, which
        // Qt simply ignores. It also leaves the focus where it was, which the province test
        // depends on.
        Child<QAbstractButton>(form, button)->click();
        // A form that the press has closed is left out, because waiting for it to become active
        // would fail.
        if (!bankBoxes.isEmpty() && form->isVisible())
            Reactivate(form);
        return TakeBoxes().join(u'|');
    }

    // Each press must raise no box. With steps at 2 the wizard passes the bank page and the one
    // after it, and stands on tbs_mustot1.
    void StartWith(QWidget* form, const QString& bankId, int steps)
    {
        Type(form, "ded_BankID", bankId);
        while (steps-- > 0)
            EXPECT_EQ(Press(form), "");
    }

    static bool IsMarked(QWidget* form, const QString& edit)
    {
        return FontColorOf(Child<TQ7CustomEdit>(form, edit)->GetLabel()) == clMaroon;
    }

    QStringList openingBoxes;
};

} // namespace

TEST(SignRules, OrderTextKeepsOnlyRealSteps)
{
    using enum Step;
    // Names are trimmed and matched without regard to case, while empty and unknown ones are
    // dropped. The second selbank adds nothing, so five pieces of text give two steps.
    EXPECT_EQ(ParseSignOrder(" SelBank ;;other;execsign;selbank;"), (QList{SelBank, ExecSign}));
    EXPECT_EQ(ParseSignOrder(""), (QList{SelBank, MustInput, MustOt1, MustOt2, ExecSign}));
}

TEST(SignRules, DropListStaysOnTheScreen)
{
    const QRect screen(0, 0, 800, 600);
    EXPECT_EQ(DropListPosition({-5, 100, 120, 22}, {203, 140}, screen), QPoint(0, 100));
    // To the right there is room only up to 800 - 203 = 597. Downwards 500 + 140 = 640 passes 600,
    // so the list goes above the edit, at 500 - 22 - 140 = 338.
    EXPECT_EQ(DropListPosition({700, 500, 120, 22}, {203, 140}, screen), QPoint(597, 338));
}

TEST(BankPassword, OnlyTypedDigitsAreKept)
{
    BankPasswordEdit edit;
    edit.SetMaxLength(6);
    QTest::keyClicks(&edit, "12a3");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText("99");
    edit.paste();
    // The letter is refused, the backspace takes the 3 and the paste adds nothing, which leaves
    // 12. Joining the password and the visible text checks both at once: two digits, two
    // asterisks.
    EXPECT_EQ(edit.Password() + edit.text(), "12**");
    edit.selectAll();
    QTest::keyClicks(&edit, "7");
    EXPECT_EQ(edit.Password() + edit.text(), "7*");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.Password(), "");
}

TEST_F(WizardTest, DropListChoosesWholeCodesWhileThereIsAProvider)
{
    DictionaryList tables;
    tables.SetDictionary("Long", {{"ABCDEFG1", "一"}, {"ABCDEFG2", "二"}, {"ABCDEFG3", "三"}});
    TQ7DicEdit edit;
    edit.SetUDic("long");
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    {
        // The edit finds its tables through the provider, which exists only while this object
        // lives. The block ends that life before the last key press, which then has to open
        // nothing.
        const TDic dic(tables);
        for (const auto& [key, code] : {std::pair(Qt::Key_Escape, "ABCDEFG2"), std::pair(Qt::Key_Return, "ABCDEFG3")}) {
            edit.SetValue("abcdefg2");
            WhenShown("frm_DicCheckList", [key = key](QWidget* popup) {
                auto* list = Child<QListWidget>(popup, "lb_List");
                // The list cuts codes to six characters, so all three rows read ABCDEF before the
                // bar. The value given back must come from the whole code behind the row.
                EXPECT_EQ(list->currentItem()->text(), "ABCDEF| 二");
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, key);
                EXPECT_FALSE(popup->isVisible());
            });
            QTest::keyClick(&edit, Qt::Key_PageDown);
            // Escape ignores the move down and keeps the second code, now in the table's capitals,
            // while Return takes the third.
            EXPECT_EQ(edit.GetValue(), code);
        }
    }
    EXPECT_FALSE(TDic::Provider());
    QTest::keyClick(&edit, Qt::Key_PageDown);
}

TEST_F(WizardTest, PasswordStaysOnlyWhenTheTablesFail)
{
    // Declining the offer must clear the password and stop before the request 80003, which the
    // wizard uses for cities.
    onBankBox = [](QMessageBox&) { return false; };
    RunLogin([](QWidget* login) { EXPECT_EQ(TextOf(login, "txtPass"), ""); });
    EXPECT_THAT(Bank().Requests("80003"), IsEmpty());

    onBankBox = {};
    // Now the offer is accepted, but a table the wizard needs is gone. The login window has to
    // stay open with the password still in it.
    QFile::remove(BankFile("XML/T_RELBANKINFO.xml"));
    RunLogin([](QWidget* login) {
        EXPECT_TRUE(login->isVisible());
        EXPECT_NE(TextOf(login, "txtPass"), "");
    });
}

TEST_F(WizardTest, SigningIsOfferedForTheBodysCodeWhateverTheHeaderGives)
{
    // The header carries 99999 and the body 10015, and the body decides. The part in square
    // brackets is cut from the message and becomes the trader's identifier in the wizard.
    bank::Reply reply = bank::Refusal{"10015", "尚未签约[T9]"}.ToReply();
    reply.returnCode = "99999";
    Bank().AddScript("90001", {.reply = reply});
    RunWizard([&](QWidget* form) {
        EXPECT_EQ(openingBoxes.last(), "10015 : 尚未签约,要进行签约吗?");
        EXPECT_EQ(TextOf(form, "ed_CustTradeID"), "T9");
        Click(form, "btn_close");
    });
}

TEST_F(WizardTest, SignerWithoutAFirmRowMustFillInEverything)
{
    // Pasted into a filter, the quotes in this identifier would make it true for every row. The
    // firm name still being empty further down shows that it matched none.
    Bank().AddScript("90001", {.reply = bank::Refusal{"10015", "尚未签约[ x' OR ''=' ]"}.ToReply()});
    RunWizard([&](QWidget* form) {
        EXPECT_EQ(openingBoxes.last(), "10015 : 尚未签约,要进行签约吗?");
        EXPECT_EQ(TextOf(form, "ed_CustTradeID"), "x' OR ''='");
        EXPECT_EQ(TextOf(form, "ded_Nationality"), "[CHN] 中国");
        EXPECT_EQ(TextOf(form, "Lbl_execsign"), "4.执行签约");
        // A code that is not in the bank list does not count as a choice, hence the complaint
        // about an empty field.
        Type(form, "ded_BankID", "777");
        EXPECT_EQ(Press(form), "银行类型不能为空!");
        StartWith(form, "001", 1);
        EXPECT_EQ(Press(form), "交易商名称不能为空!");

        Type(form, "ed_FirmName", "甲 乙");
        Type(form, "ed_CardID", "A,1。２可東?");
        // The name loses its space. Of the card number only A, 1 and 東 are kept; the punctuation,
        // the full-width digit and 可 are dropped while typing.
        EXPECT_EQ(TextOf(form, "ed_FirmName") + TextOf(form, "ed_CardID"), "甲乙A1東");
        EXPECT_EQ(Press(form), "客户银行账号不能为空!");
        EXPECT_EQ(form->focusWidget()->objectName(), "ed_CustBankAcctNo");
        EXPECT_TRUE(Child<QLineEdit>(form, "ed_CustBankAcctNo")->isReadOnly());

        // A right click empties the clipboard, so text such as this comma cannot be pasted past
        // the filter on typed keys.
        QGuiApplication::clipboard()->setText("1,2");
        QTest::mouseClick(Child(form, "ed_CardID"), Qt::RightButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
        Click(form, "btn_close");
    });
    EXPECT_THAT(Bank().Requests("50003"), IsEmpty());
}

TEST_F(WizardTest, RulesFollowTheBankAndTheAccountType)
{
    RunWizard([&](QWidget* form) {
        StartWith(form, "002", 2);
        EXPECT_TRUE(IsMarked(form, "ed_relname"));
        EXPECT_EQ(Press(form), "银行密码不能为空!");
        Press(form, "BitUp");
        Press(form, "BitUp");
        EXPECT_FALSE(Child(form, "BitUp")->isEnabled());

        StartWith(form, "001", 1);
        EXPECT_FALSE(IsMarked(form, "ed_PassWord"));
        EXPECT_FALSE(IsMarked(form, "ed_Relbankid"));
        Type(form, "ded_Sign", "1");
        Press(form);
        // Letters are not accepted here, so the field stays empty and is reported as such, ahead
        // of the faulty e-mail address.
        Type(form, "ed_MoveTel", "abc");
        Type(form, "ed_Email", "nobody");
        EXPECT_EQ(Press(form), "手机不能为空!");
        Type(form, "ed_MoveTel", "130");
        EXPECT_EQ(Press(form), "电子邮件不合法,缺少@标识符!");
        Type(form, "ed_Email", "");
        Press(form);
        EXPECT_EQ(FontColorOf(Child(form, "Lbl_mustot1")), clRed);
        Type(form, "edt_BankIDIn", "901");
        // The field was not marked at the start, yet it is demanded after ded_Sign and
        // edt_BankIDIn have been filled in. Both typed characters are filtered out, so it counts
        // as empty.
        Type(form, "ed_Relbankid", ",;");
        EXPECT_EQ(Press(form), "联行行号不能为空!");
    });
}

TEST_F(WizardTest, LeavingTheProvinceReplacesTheCities)
{
    RunWizard([&](QWidget* form) {
        StartWith(form, "001", 2);
        // Moving the focus to the city makes the province take effect and must clear the old city.
        // Moving it on to the e-mail turns the typed city code into its entry, or into nothing if
        // the province lacks it.
        const auto cityAfter = [&](const QString& province, const QString& city) {
            Type(form, "edt_Province", province);
            Child(form, "edt_City")->setFocus();
            EXPECT_EQ(TextOf(form, "edt_City"), "");
            Type(form, "edt_City", city);
            Child(form, "ed_Email")->setFocus();
            return TextOf(form, "edt_City");
        };
        EXPECT_EQ(cityAfter("440000", "440300"), "[440300] 深圳市");
        EXPECT_EQ(cityAfter("330000", "440300"), "");
        EXPECT_EQ(cityAfter("'", "--"), "[--] 请选择省");

        Bank().AddScript("80003", {.cutAfter = 0});
        Type(form, "edt_Province", "330000");
        // The focus is still in the province, so it is the press that asks for the cities. The
        // lost answer has to keep the page and the focus where they are.
        EXPECT_EQ(Press(form), "GetCityByProvince取市信息失败!");
        EXPECT_TRUE(IsShown(form, "tbs_mustot1"));
        EXPECT_EQ(form->focusWidget()->objectName(), "edt_Province");
    });
}

TEST_F(WizardTest, ALostReplyToTheSigningIsNotShownAsARefusal)
{
    Bank().AddScript("50003", {.cutAfter = 0});
    RunWizard([&](QWidget* form) {
        StartWith(form, "001", 3);
        Press(form);
        EXPECT_EQ(Press(form, "btn_execsign"), "执行签约业务结果未知,请查询后确认结果!");
        EXPECT_TRUE(form->isVisible());
    });
    // Since the bank may have carried out the request, it must not be repeated by the program.
    EXPECT_EQ(Bank().Requests("50003").size(), 1);
}

TEST_F(WizardTest, RefusedSigningCanBeTriedAgain)
{
    Bank().AddScript("50003", {.reply = bank::Refusal{"10099", "稍后再试"}.ToReply()});
    RunWizard([&](QWidget* form) {
        StartWith(form, "001", 3);
        Child<QLineEdit>(form, "det_PreCheckDate")->setFocus();
        Child<QLineEdit>(form, "det_PreCheckDate")->clear();
        Press(form);
        EXPECT_FALSE(Child(form, "BitNext")->isEnabled());
        EXPECT_EQ(Press(form, "btn_execsign"), "执行签约业务失败!10099:稍后再试");

        // The field is on a page now hidden, so Type would throw. The wizard has to check it again
        // before sending and go back to its page, from which two presses lead to the last step.
        Child<QLineEdit>(form, "ed_MoveTel")->clear();
        EXPECT_EQ(Press(form, "btn_execsign"), "手机不能为空!");
        Type(form, "ed_MoveTel", "130");
        Press(form);
        Press(form);
        EXPECT_EQ(Press(form, "btn_execsign"), "签约成功!请重新登录转账界面进行转账!");
    });
    // The attempt stopped by the missing mobile number sent nothing, so only the refused and the
    // accepted one count. The cleared date goes out as 18991230.
    ASSERT_EQ(Bank().Requests("50003").size(), 2);
    EXPECT_EQ(Bank().Requests("50003").last()["PreCheckDate"], "18991230");
}

TEST_F(WizardTest, OnlyAWebAddressIsHandedOver)
{
    RunWizard([&](QWidget* form) {
        Type(form, "ded_BankID", "003");
        onBankBox = [](QMessageBox&) { return false; };
        EXPECT_EQ(Press(form), "该签约银行需跳转到Web签约界面签约,确定跳转吗?");
        EXPECT_TRUE(IsShown(form, "tbs_selbank"));
        onBankBox = {};
        Press(form);
        EXPECT_FALSE(form->isVisible());
    });
    Bank().Run([](bank::BankServer& server) {
        server.books.signingTables.Run("UPDATE T_PtlSend SET ActUrl = 'file:///bin/sh'");
    });
    RunWizard([&](QWidget* form) {
        Type(form, "ded_BankID", "003");
        // Two boxes are joined here, first the question whether to go to the web page and then the
        // error.
        EXPECT_TRUE(Press(form).endsWith("|网银地址配置错误!"));
        EXPECT_TRUE(IsShown(form, "tbs_selbank"));
    });
    // Over both wizards only the one accepted web address was opened, neither the declined one nor
    // the file address.
    EXPECT_THAT(openedAddresses, ElementsAre(sandbox->Web().Address("BANK/003.html")));
}

TEST_F(WizardTest, ContractMustBeAgreedOnItsPage)
{
    SetBankIni("OwnSign", "signtype", "1");
    RunWizard([&](QWidget* form) {
        auto* tick = Child<QCheckBox>(form, "cb_protocol");
        auto* browser = Child<WebView>(form, "wb_protocol");
        StartWith(form, "001", 1);
        EXPECT_EQ(TextOf(form, "Lbl_execsign"), "5.执行签约");
        EXPECT_EQ(Press(form, "cb_protocol"), "请选择同意后进行签约!") << "The page has not arrived";
        EXPECT_FALSE(tick->isChecked());

        // The contract loads in the background, and so do the page's answers to the tick, which is
        // why each of these steps is waited for.
        ASSERT_TRUE(WaitFor([&] { return browser->IsLoaded(); }));
        browser->RunScript("document.getElementById('agree').click()");
        tick->click();
        ASSERT_TRUE(WaitFor([&] { return Child(form, "BitNext")->isEnabled(); }));
        // The second click takes the agreement back on the page while the wizard has already let
        // the trader go on. The press must therefore ask the page again, and its box arrives only
        // after Press has returned.
        browser->RunScript("document.getElementById('agree').click()");
        Press(form);
        ASSERT_TRUE(WaitFor([&] { return !bankBoxes.isEmpty(); }));
        EXPECT_THAT(TakeBoxes(), ElementsAre("请选择同意后进行签约!"));
        EXPECT_TRUE(IsShown(form, "tbs_protocol"));

        // The quote and brackets would end a string inside a script, so the name has to be passed
        // on as plain text.
        SetBankIni("OwnSign", "WebCheckName", "\"]); other");
        SetBankIni("OwnSign", "WebCheckFalse", "1");
        tick->click();
        EXPECT_TRUE(WaitFor([&] { return !form->isVisible(); }));
    });
}

TEST_F(WizardTest, AContractOnAnAddressOtherThanTheWebIsNotOpened)
{
    SetBankIni("OwnSign", "signtype", "1");
    SetBankIni("OwnSign", "protocolurl", "file:///etc");
    RunWizard([&](QWidget* form) {
        Type(form, "ded_BankID", "001");
        EXPECT_EQ(Press(form), "网银地址配置错误!");
        EXPECT_EQ(Child<WebView>(form, "wb_protocol")->Address(), "");
        Click(form, "btn_close");
    });
}
