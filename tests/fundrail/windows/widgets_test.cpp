/*
 * Checks the amount and password rules and the small widgets on their own, without a login or a
 * test bank. The rules are called as plain functions with tables of inputs, while the widgets get
 * real key, mouse, clipboard and input method events and are judged by their text, size and
 * selection. Each test builds its own widgets, but the soft keyboard is a separate window that has
 * to be found by name. Within a widget test the order of steps matters, as later expectations
 * build on the state left by earlier ones.
 */
#include "tests/fundrail/support/bank_test.h"

#include "fundrail/base/message_status.h"
#include "fundrail/base/red_tab_set.h"
#include "fundrail/base/soft_keyboard.h"
#include "fundrail/funds/amount.h"
#include "fundrail/funds/bank_list_form.h"
#include "fundrail/funds/money_panel.h"
#include "fundrail/funds/password_page.h"
#include "platform/error.h"

#include <QClipboard>
#include <QScrollBar>

using namespace fundrail;

TEST(Amount, IsWholeHundredthsOrHasAFault)
{
    // "0.29" catches arithmetic in floating point, where 0.29 * 100 falls just short of 29 and
    // would be cut to 28. Trailing zeros add no precision, so "1.2300" is a valid 123.
    const std::pair<const char*, std::int64_t> good[]{
        {"1.5", 150}, {"0.29", 29}, {"7.", 700}, {"1.2300", 123}, {"999999999999", 99999999999900}};
    for (const auto& [text, hundredths] : good)
        EXPECT_EQ(Amount::Parse(text).hundredths, hundredths) << text;

    // A third decimal is a fault rather than something to round, however small: "1.000001" is
    // refused.
    const std::pair<const char*, Amount::Fault> bad[]{{"", Amount::NotANumber},
                                                      {"1,000", Amount::NotANumber},
                                                      {"1e99", Amount::NotANumber},
                                                      {"0.00", Amount::Zero},
                                                      {"-5", Amount::Negative},
                                                      {"12.345", Amount::FractionOfHundredth},
                                                      {"1.000001", Amount::FractionOfHundredth}};
    for (const auto& [text, fault] : bad)
        EXPECT_EQ(Amount::Parse(text).fault, fault) << text;
}

TEST(Amount, KeysStopAtTwoDecimals)
{
    // The number is the cursor position and the flag says whether text is selected. At 2 the digit
    // joins the whole part, so two existing decimals do not matter; at 3 without a selection it
    // would make a third.
    EXPECT_TRUE(FilterAmountKey("12.34", 2, false, u'5'));
    EXPECT_TRUE(FilterAmountKey("12.3", 4, false, u'5'));
    EXPECT_TRUE(FilterAmountKey("12.34", 4, true, u'5'));
    EXPECT_FALSE(FilterAmountKey("12.34", 3, false, u'5'));
    EXPECT_FALSE(FilterAmountKey("12.3", 4, false, u'.'));
    // A selection does not help here: replacing one character would still leave three decimals.
    EXPECT_FALSE(FilterAmountKey("12.345", 5, true, u'6'));
}

TEST(MoneyPanel, ShowsTheLastDigitsOfTheHundredths)
{
    // The amount is written in hundredths without a point and right-aligned. 1234.50 becomes
    // 123450, padded to eight places with spaces or cut to its last four digits, 3450.
    EXPECT_EQ(MoneyDigits("1234.5"_c, 8, false), "  123450");
    EXPECT_EQ(MoneyDigits("1234.5"_c, 4, false), "3450");
    EXPECT_EQ(MoneyDigits(100, 6, true), " 壹零零零零");
}

TEST(NewPassword, FollowsTheSettings)
{
    const FundsSettings digits{.moneyPassMaxLen = 6};
    const FundsSettings letters{.passwordCharacters = PasswordCharacters::DigitsAndLetters, .moneyPassMaxLen = 8};
    // An empty string means the password is accepted. Each refused one breaks a single rule, so
    // these cases do not fix which message comes first when several apply.
    EXPECT_EQ(NewPasswordFault("123456", digits), "");
    EXPECT_EQ(NewPasswordFault("12345 ", digits), "密码只能输入数字(0-9)!");
    EXPECT_EQ(NewPasswordFault("12345", digits), "为了您资金的安全,新密码不能小于6位!");
    EXPECT_EQ(NewPasswordFault("1234567", digits), "密码只能输入6位!");
    EXPECT_EQ(NewPasswordFault("abcD123", letters), "");
    EXPECT_EQ(NewPasswordFault("abc-123", letters), "密码只能输入数字或字符(0-9,a-z,A-Z)!");
}

TEST(PasswordEdit, FiltersAndMasksHoweverTheTextArrives)
{
    PasswordEdit edit(PasswordCharacters::Digits);
    QTest::keyClicks(&edit, "1a-2");
    QApplication::clipboard()->setText("3 x4");
    edit.paste();
    QInputMethodEvent input;
    // Input methods deliver text without key presses, bypassing a filter that watches keys only.
    // The full-width ５ is a digit to Unicode but must be refused like 五, leaving just the 6.
    input.setCommitString("５五6");
    QApplication::sendEvent(&edit, &input);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, "9b8");

    // 12 was typed, 34 pasted and 6 composed; after Home, 98 goes in front. That makes 9812346.
    EXPECT_EQ(edit.Password(), "9812346");
    EXPECT_EQ(edit.displayText(), "*******");
    static const QRegularExpression digit("[0-9]");
    // text() holds no digits either, so callers get the real value from Password() alone.
    EXPECT_FALSE(edit.text().contains(digit));
}

TEST(BankList, StaysOnTheDesktop)
{
    const QRect desktop(0, 0, 800, 600);
    const QSize list(385, 131);
    // The list opens one pixel below the field: 100 + 22 + 1 = 123.
    EXPECT_EQ(PlaceUnder({100, 100, 170, 22}, list, desktop), QRect(100, 123, 385, 131));
    // Too far right, it moves to 800 - 385 = 415. Below it would end at 573 + 131 = 704, past 600,
    // so it goes above, at 550 - 131 = 419.
    EXPECT_EQ(PlaceUnder({700, 550, 170, 22}, list, desktop), QRect(415, 419, 385, 131));
    // Neither side has room for 131 here. The list stays below at 63 and shrinks to the 150 - 63 =
    // 87 that remain, and its width is cut to 300.
    EXPECT_EQ(PlaceUnder({-20, 40, 170, 22}, list, {0, 0, 300, 150}), QRect(0, 63, 300, 87));
}

TEST(SoftKeyboard, TypesWhatItsShuffledKeysShow)
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    form.show();
    edit->setFocus();
    ShowSoftKeyboard(&form, true, {10, 10});
    const QPointer<QWidget> keyboard = FindWindow("fFormSK");
    ASSERT_TRUE(keyboard);
    SaveScreen(keyboard, "bank_soft_keyboard");

    QString shown;
    for (int key = 1; key <= 47; ++key) {
        shown += TextOf(keyboard, "Btn_" + QString::number(key));
        Click(keyboard, "Btn_" + QString::number(key));
    }
    EXPECT_EQ(edit->text(), shown);
    const QString ordered = R"(`1234567890-=qwertyuiop[]\asdfghjkl;'zxcvbnm,./)";
    EXPECT_NE(shown, ordered);
    EXPECT_TRUE(std::ranges::is_permutation(shown, ordered));
    // The backquote and the ten digits are shuffled among themselves, so they stay on the first
    // eleven keys.
    EXPECT_TRUE(std::ranges::is_permutation(shown.left(11), ordered.left(11)));

    ShowSoftKeyboard(&form, false, {-1, -1});
    QWidget* plain = FindWindow("fFormSK");
    edit->clear();
    // Shift holds until it is clicked again, so keys 8 and 2 give & and !. Key 48 takes back the
    // first Q, 52 adds the space and 53 closes the keyboard.
    for (const char* key : {"Shift", "8", "2", "Shift", "Caps", "14", "48", "14", "52", "53"})
        Click(plain, QString("Btn_") + key);
    EXPECT_EQ(edit->text(), "&!Q ");
    EXPECT_EQ(FindWindow("fFormSK"), nullptr);
}

TEST(RedTabSet, SelectsScrollsAndFollowsItsList)
{
    TRedTabSet tabs;
    int clicks = 0;
    QObject::connect(&tabs, &TRedTabSet::OnClick, [&] { ++clicks; });
    tabs.SetTabs({"全部", "入金", "出金"});
    tabs.show();
    EXPECT_THROW(tabs.SetTabIndex(3), Error);

    // The second text begins at 5 + 9 + 24 + 9.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, {44, 2});
    // 44 falls in the nine pixels before the second text at 47, which already belong to that tab.
    EXPECT_EQ(tabs.TabIndex(), 1);
    // Returning false vetoes the change, so selection stays at 1. The insertion in front then
    // shifts it to 2; without the veto it would be 1.
    tabs.onChange = [](int index) { return index != 0; };
    tabs.SetTabIndex(0);
    tabs.InsertTab(0, "一个很长的标签");
    EXPECT_EQ(tabs.TabIndex(), 2);
    EXPECT_EQ(clicks, 2);

    tabs.SetTabIndex(3);
    EXPECT_TRUE(tabs.findChild<QScrollBar*>()->isVisible());
    // The strip scrolls by whole tabs: with the first one out of view, the other three fit.
    EXPECT_EQ(tabs.findChild<QScrollBar*>()->value(), 1);
    EXPECT_EQ(tabs.VisibleTabs(), 3);
    SaveScreen(&tabs, "bank_tab_set");

    tabs.DeleteTab(3);
    EXPECT_EQ(tabs.TabIndex(), 2);
    // Moving to tab 3 and falling back to 2 on its deletion take the count from 2 to 4, so a
    // deletion that moves the selection is reported too.
    EXPECT_EQ(clicks, 4);
}

TEST(StatusBox, GrowsWithItsTextAndBarAndClosesAtTheEnd)
{
    TMessageStatus box;
    box.ShowStatus("一\r\n二\r\n三", 0, true, 100);
    const int threeLines = box.height();
    box.ShowStatus("正在加载", 0, true, 100);
    const int oneLine = box.height();
    EXPECT_EQ(oneLine, box.fontMetrics().height() + 40);
    // The same box is reused, so it must also shrink when a shorter text follows.
    EXPECT_EQ(threeLines - oneLine, 2 * box.fontMetrics().lineSpacing());

    box.ShowStatus("正在加载银行列表", 40, true, 100);
    // At 0 no bar is shown. At 40 of 100 the bar adds to the height, and reaching 100 hides the
    // box.
    EXPECT_GT(box.height(), oneLine);
    SaveScreen(&box, "bank_status_box");
    box.ShowStatus("完成", 100, true, 100);
    EXPECT_TRUE(box.isHidden());
}
