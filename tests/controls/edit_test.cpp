/*
 * Checks single-line edits, memos and edits with buttons for what a user's input may do to their
 * text, and for how labels, colours and focus follow the control. Most tests send keys, composed
 * text or pastes to the focused edit and then compare the text and the logged signals. Setters
 * called by the program are tested beside them, because limits such as the maximum length bind
 * only the user.
 */
#include "tests/controls/form_test.h"

#include "controls/edits/button_edit.h"
#include "controls/edits/memo.h"

namespace {

using Edits = FormTest;

TEST_F(Edits, TheLabelFollowsItsControl)
{
    auto edit = std::make_unique<TQ7Edit>();
    const QPointer<QLabel> label = edit->GetLabel();
    edit->SetCaption("价格");
    edit->setParent(&form);
    edit->setGeometry(200, 100, 100, 30);
    edit->show();
    edit->SetCaption("委托价格");
    EXPECT_TRUE(label->isVisible());
    // Positions are in the form's coordinates with a gap of 8: beside the edit the label ends at
    // 200 - 8 = 192, above it at 100 - 8 = 92.
    EXPECT_EQ(RightEdge(label->geometry()), 192);
    EXPECT_EQ(label->y(), 100 + (30 - label->height()) / 2);
    edit->SetLabelPosition(lpAbove);
    EXPECT_EQ(label->pos(), QPoint(200, 92 - label->height()));

    edit->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    edit->hide();
    EXPECT_TRUE(label->isHidden());
    edit->SetLabelVisible(false);
    edit->show();
    EXPECT_TRUE(label->isHidden());
    edit.reset();
    EXPECT_FALSE(label);
}

TEST(FieldLayout, ShowsLabelsWhetherOrNotTheLayoutHadItsWidget)
{
    QWidget window;
    auto* form = MakeFormLayout(&window);
    auto* row = new QHBoxLayout;
    auto* grid = new QGridLayout;
    // row and grid have no parent widget yet when their fields are added and join the window only
    // at addRow(). The labels must end up visible and left of their edits either way.
    const TQ7Edit* edits[] = {AddField<TQ7Edit>(form, "a", "价格"), AddField<TQ7Edit>(row, "b", "数量"),
                              AddField<TQ7Edit>(grid, "c", "名称", 0, 0)};
    auto* hidden = AddField<TQ7Edit>(row, "d", "备注");
    hidden->hide();
    form->addRow(row);
    form->addRow(grid);
    window.show();
    for (const TQ7Edit* edit : edits) {
        EXPECT_TRUE(edit->GetLabel()->isVisible());
        EXPECT_GE(edit->GetLabel()->x(), 0);
        EXPECT_LE(RightEdge(edit->GetLabel()->geometry()), edit->x());
    }
    EXPECT_FALSE(hidden->GetLabel()->isVisible());
}

TEST_F(Edits, BackgroundAndFrameFollowTheState)
{
    auto* edit = Add<TQ7Edit>();
    edit->SetColor(clAqua);
    EXPECT_EQ(edit->GetFocusColor(), clAqua);
    // Until it is set, the focus colour follows the background; from here on SetColor() no longer
    // changes it.
    edit->SetFocusColor(clYellow);
    edit->SetColor(clLime);
    edit->SetFrameHotColor(clRed);
    edit->SetFrameHotTrack(true);
    EXPECT_EQ(PixelOf(edit, 50, 10), clLime);
    edit->setFocus();
    EXPECT_EQ(PixelOf(edit, 50, 10), clYellow);
    EXPECT_EQ(PixelOf(edit, 50, 0), clRed);
    edit->setEnabled(false);
    EXPECT_EQ(PixelOf(edit, 50, 10), ColorToRgb(clBtnFace));
}

TEST_F(Edits, MaxLengthCountsBytesAndLimitsOnlyTheUser)
{
    // These characters count two bytes each, so two of them fit into 5 and the third does not. One
    // byte is left, and the paste of abc brings in just a.
    other->SetMaxLength(5);
    Compose("东方红");
    EXPECT_EQ(other->GetText(), "东方");
    Press(Qt::Key_Home);
    Paste("abc");
    EXPECT_EQ(other->GetText(), "a东方");

    // SetText() may exceed the limit. The user can then shorten the text, here from 8 to 7 bytes,
    // although it is still over 5.
    other->SetText("12345678");
    Watch(other, &TQ7Edit::OnChange, "change");
    Type("9");
    EXPECT_EQ(TakeLog(), "");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(other->GetText(), "1234567");
    EXPECT_EQ(TakeLog(), "change");
}

// x is dropped in onKeyPress and q in onKeyDown, leaving A. Composed text passes through
// onKeyPress as well, so 。x5 becomes .5; Up acts as Home, and b lands in front.
TEST_F(Edits, HandlersSwallowAndChangeKeys)
{
    EventsOf(other)->onKeyPress.Add(&form, [](QChar& key) {
        key = key == u'。' ? QChar(u'.') : key == u'x' ? QChar() : key;
    });
    EventsOf(other)->onKeyDown.Add(&form, [](KeyStroke& key) {
        if (key.Is(Qt::Key_Up))
            key.key = Qt::Key_Home;
        else if (key.Is(Qt::Key_Q))
            key.Swallow();
    });
    other->SetCharCase(ecUpperCase);
    Type("axq");
    Compose("。x5");
    Press(Qt::Key_Up);
    Type("b");
    EXPECT_EQ(other->GetText(), "BA.5");
}

TEST_F(Edits, EnterAndExitIgnoreOtherWindowsAndDestruction)
{
    auto* edit = Add<TQ7Edit>();
    edit->SetText("abc");
    Watch(EventsOf(edit), &ControlEvents::OnEnter, "enter");
    Watch(EventsOf(edit), &ControlEvents::OnExit, "exit");
    other->SetTabOnEnter(true);
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return edit->hasFocus(); }));
    EXPECT_EQ(edit->selectedText(), "abc");

    QWidget box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The edit has the focus when it is deleted, yet no exit is logged; nor did the change of
    // windows add a word.
    delete edit;
    EXPECT_EQ(TakeLog(), "enter");
}

TEST_F(Edits, MemoCountsLinesColumnsAndBytes)
{
    auto* memo = Add<TQ7Memo>();
    memo->SetText("ab\r\ncdef");
    memo->SetLine(2);
    // Lines and columns count from 1: column 5 is behind the f, and column 6 does not exist, so
    // the caret stays.
    memo->SetColumn(5);
    memo->SetColumn(6);
    EXPECT_EQ(QPoint(memo->GetColumn(), memo->GetLine()), QPoint(5, 2));

    // The text holds 2 + 2 + 4 = 8 bytes with its line break. 东 makes 10, 方 or 红 would make 12, g
    // makes 11 and h no longer fits.
    memo->SetMaxLength(11);
    memo->setFocus();
    Paste("东方");
    Compose("红");
    Type("gh");
    EXPECT_EQ(memo->GetText(), "ab\r\ncdef东g");
}

TEST_F(Edits, ButtonEditClicksByShortcutAndMouse)
{
    auto* edit = Add<TQ7ButtonEdit>();
    Watch(edit, &TQ7ButtonEdit::OnButtonClick, "main");
    Watch(edit, &TQ7ButtonEdit::OnAltBtnClick, "alt");
    edit->SetBtnVisible(1, true);
    edit->SetBtnShortCut(1, {Qt::Key_A});
    EXPECT_EQ(edit->GetButton(1)->x(), 17);
    QTest::mouseClick(edit->GetButton(1), Qt::LeftButton);
    ASSERT_TRUE(edit->hasFocus());
    Press(Qt::Key_F4);
    Type("ab");
    // With button 2 hidden F4 no longer clicks, so the log ends with the alt that the A shortcut
    // gave. That A was not typed, while b was.
    edit->SetBtnVisible(2, false);
    Press(Qt::Key_F4);
    EXPECT_EQ(TakeLog(), "alt main alt");
    EXPECT_EQ(edit->GetText(), "b");
}

TEST_F(Edits, WithoutKeyEditingNothingTheUserDoesChangesTheText)
{
    auto* edit = Add<TQ7ButtonEdit>();
    edit->SetText("仓库");
    edit->SetAllowKeyEdit(false);
    Watch(edit, &TQ7ButtonEdit::OnChange, "change");
    edit->setFocus();
    Press(Qt::Key_X, Qt::ControlModifier);
    Type("a");
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Delete);
    Compose("东");
    Paste("b");
    // A composition normally replaces the selection, so selecting all gives it something to
    // remove.
    edit->selectAll();
    QInputMethodEvent composing("dong", {});
    QApplication::sendEvent(edit, &composing);
    EXPECT_EQ(edit->GetText(), "仓库");
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Edits, APasswordShowsItsOwnCharacterForEachOneTyped)
{
    auto* edit = Add<TQ7Edit>();
    edit->SetPasswordChar(u'*');
    edit->setFocus();
    Type("ab1");
    EXPECT_EQ(edit->displayText(), "***");
    edit->SetPasswordChar(QChar());
    EXPECT_EQ(edit->displayText(), "ab1");
    edit->SetPasswordChar(u'#');
    EXPECT_EQ(edit->displayText(), "###");
    EXPECT_EQ(edit->GetText(), "ab1");
}

} // namespace
