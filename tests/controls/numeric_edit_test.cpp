/*
 * Types, pastes and assigns numbers in an edit and checks both its text and the value read from
 * it. Keys are filtered as they arrive, while formatting and the range check come when the focus
 * leaves, so most tests move the focus to another control to see the final text. A range handler
 * can refuse the leave, which also holds back the click that caused it.
 */
#include "tests/controls/form_test.h"

#include "controls/buttons/button.h"
#include "controls/edits/numeric_edit.h"

namespace {

class NumericEdit : public FormTest {
protected:
    /// Replaces the text as a user would and leaves the edit.
    QString Enter(const QString& text)
    {
        edit->setFocus();
        // One Delete empties the edit because it selects its whole text when it gets the focus.
        Press(Qt::Key_Delete);
        Type(text);
        other->setFocus();
        return edit->GetText();
    }

    TQ7NumericEdit* edit = Add<TQ7NumericEdit>();
};

TEST(NumberText, IsReadExactly)
{
    // Brackets or a trailing minus make a number negative, and a lone minus reads as 0.
    EXPECT_EQ(ReadNumberText("(1,234)"), Currency(-1234));
    EXPECT_EQ(ReadNumberText("12-"), Currency(-12));
    EXPECT_EQ(ReadNumberText("-"), Currency(0));
    // Four decimals are kept as a whole number. This one has more digits than a double can hold,
    // so going through floating point would change the last ones.
    EXPECT_EQ(ReadNumberText("900719925474099.3001"), Currency::FromRaw(9007199254740993001));
    for (const char* text : {".", "1.2.3", "99999999999999999999"})
        EXPECT_EQ(ReadNumberText(text), std::nullopt) << text;
}

TEST_F(NumericEdit, OnlyASignedNumberCanBeTyped)
{
    // A sign is taken only in front: "-" at position 1 is refused, and in "-+" the plus comes
    // second. What is selected counts as already gone, so a point may replace ".2" in "1.25" and
    // give "1.5", but not the "2" alone, since the old point would remain.
    const struct {
        const char* before;
        int start;
        int selected;
        const char* typed;
        const char* after;
    } cases[] = {
        {"", 0, 0, "1a.2.3 东", "1.23"}, {"123", 1, 0, "-", "123"}, {"123", 0, 0, "-+", "-123"},
        {"-123", 0, 2, "+", "+23"},      {"-123", 0, 4, "7", "7"},  {"1.25", 1, 2, ".", "1.5"},
        {"1.25", 2, 1, ".", "1.25"},
    };
    edit->SetIntegersOnly(false);
    edit->setFocus();
    for (const auto& [before, start, selected, typed, after] : cases) {
        edit->SetText(before);
        edit->setCursorPosition(start);
        edit->cursorForward(true, selected);
        Compose(typed);
        EXPECT_EQ(edit->GetText(), after) << before << " " << typed;
    }
}

TEST_F(NumericEdit, IntegersRefuseThePointButAPasteIsNotFiltered)
{
    EXPECT_EQ(Enter("1.5"), "15");
    edit->setFocus();
    Watch(EventsOf(edit)->onKeyPress, "key");
    Press(Qt::Key_Return);
    EXPECT_EQ(TakeLog(), "key");
    // Pasted text keeps its currency sign and separators; they are skipped when the value is read.
    // The integer value drops the fraction.
    Paste("¥1,002.5");
    EXPECT_EQ(edit->GetValue(), "1002.5"_c);
    EXPECT_EQ(edit->GetIntValue(), 1002);
}

TEST_F(NumericEdit, TheTextIsTheValue)
{
    edit->SetText("1.50");
    // The text already reads as 1.5, so it is left as it stands.
    edit->SetValue("1.5"_c);
    EXPECT_EQ(edit->GetText(), "1.50");
    // Exactly half way in decimal, hence rounded up; the nearest double to 2.675 lies just below
    // it.
    edit->SetValue("2.675"_c);
    EXPECT_EQ(edit->GetValue(), "2.68"_c);
    edit->SetDisplayFormat(",0;(,0)");
    edit->SetIntValue(-5'000'000'000);
    EXPECT_EQ(edit->GetText(), "(5,000,000,000)");
    EXPECT_EQ(edit->GetIntValue(), -5'000'000'000);
    edit->SetDisplayFormat("0.00");
    EXPECT_EQ(Enter("12"), "12.00");
}

TEST_F(NumericEdit, LeavingEnforcesTheRange)
{
    EXPECT_EQ(Enter("150"), "150");
    edit->SetCheckRange(true);
    // Min and Max have not been set yet, and the check brings 150 down to 0.
    EXPECT_EQ(Enter("150"), "0");
    edit->SetMin(1);
    edit->SetMax(100);
    EXPECT_EQ(Enter("150"), "100");
    // Empty text counts as 0 and is raised to Min. With blanks allowed it stays empty and gives
    // the blank value, even one outside the range.
    EXPECT_EQ(Enter(""), "1");
    edit->Clear();
    EXPECT_EQ(edit->GetValue(), 1);
    EXPECT_EQ(edit->GetText(), "1");

    edit->SetAllowBlank(true);
    edit->SetBlankValue(-1);
    EXPECT_EQ(Enter(""), "");
    EXPECT_EQ(edit->GetValue(), -1);
}

TEST_F(NumericEdit, ARefusedLeaveKeepsTheFocusAndStopsTheClick)
{
    auto* send = Add<TQ7Button>();
    edit->SetMax(100);
    edit->onRangeError = [&](Currency entered, Currency adjusted) {
        log.append(entered.ToString() + ">" + adjusted.ToString());
        return false;
    };
    Watch(EventsOf(edit), &ControlEvents::OnExit, "exit");
    Watch(send, &TQ7Button::OnClick, "sent");
    const auto clickSend = [&] {
        // The click goes to the window and not to the button, so that it takes the usual way
        // through focus change and delivery.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, send->geometry().center());
    };

    edit->setFocus();
    Type("150");
    clickSend();
    // The focus may come back only on a later turn of the event loop.
    ASSERT_TRUE(WaitFor([&] { return edit->hasFocus(); }));
    EXPECT_EQ(TakeLog(), "150>100");
    EXPECT_EQ(edit->GetText(), "150");

    Press(Qt::Key_Backspace);
    // The value is now within the range, so the same click leaves the edit and reaches the button.
    clickSend();
    EXPECT_EQ(TakeLog(), "exit sent");
}

} // namespace
