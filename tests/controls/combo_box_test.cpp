/*
 * Drives a combo box by keyboard, clipboard, wheel and mouse and checks which item, code and text
 * result. Apple and 东方 share code A, Apricot has B and 全部 an empty code, so the tests can tell
 * index, code and text apart. Change and click signals append words to the log inherited from the
 * form fixture; reading the log empties it, so a check covers what happened since the previous
 * one.
 */
#include "tests/controls/form_test.h"

#include "controls/buttons/button.h"
#include "controls/edits/combo_box.h"
#include "controls/edits/standing_list.h"

#include <QAbstractItemView>

namespace {

class ComboBox : public FormTest {
protected:
    ComboBox()
    {
        for (const auto& [text, code] : {std::pair("Apple", "A"), {"Apricot", "B"}, {"东方", "A"}, {"全部", ""}})
            box->AddItemValue(text, code);
        Watch(box, &TQ7ComboBox::OnChange, "change");
        Watch(box, &TQ7ComboBox::OnClick, "click");
        box->setFocus();
    }

    /// The text with its selection in brackets.
    QString Shown() const
    {
        const QLineEdit* edit = box->lineEdit();
        QString text = edit->text();
        // The closing bracket goes in first; the other way round it would land one place too
        // early. For Apple with 2 to 5 selected this gives Ap[ple].
        return edit->hasSelectedText() ? text.insert(edit->selectionEnd(), u']').insert(edit->selectionStart(), u'[')
                                       : text;
    }

    void Turn(int notches)
    {
        // An angle of 120 is one notch, and a positive one turns towards the first item.
        QWheelEvent event({5, 5}, {}, {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &event);
    }

    TQ7ComboBox* box = Add<TQ7ComboBox>();
};

TEST_F(ComboBox, SelectsByCode)
{
    box->SetStyle(csDropDownList);
    EXPECT_EQ(box->GetItemIndex(), -1);
    box->SetValue("B");
    box->SetValue("B");
    EXPECT_EQ(TakeLog(), "change");

    box->SetItemIndex(3);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(box->GetValue(), "");
    EXPECT_EQ(box->GetValueAt(3), "全部");
    box->SetValue("B");
    EXPECT_EQ(box->GetText(), "Apricot");

    // Codes are matched by case, so "b" selects nothing. The log still holds the change from
    // SetValue("B") above, and setting "b" twice adds just one more.
    box->SetValue("b");
    box->SetValue("b");
    EXPECT_EQ(box->GetItemIndex(), -1);
    EXPECT_EQ(TakeLog(), "change change");
}

// Completion takes the item's spelling, so "ap" shows Ap[ple]. Backspace removes the proposed rest
// together with the r and completes again. With x nothing matches, so the text returns to the
// lower case that was typed and the value is the text itself.
TEST_F(ComboBox, TypingCompletesAndFallsBackToWhatWasTyped)
{
    Type("ap");
    EXPECT_EQ(Shown(), "Ap[ple]");
    Type("r");
    EXPECT_EQ(box->GetValue(), "B");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Shown(), "Ap[ple]");
    Type("x");
    EXPECT_EQ(Shown(), "apx");
    EXPECT_EQ(box->GetValue(), "apx");
    EXPECT_EQ(box->GetItemIndex(), -1);

    Watch(box, &TQ7ComboBox::OnNotInList, "unknown");
    log.clear();
    other->setFocus();
    EXPECT_EQ(TakeLog(), "unknown");

    box->setFocus(Qt::TabFocusReason);
    box->SetKeepSearchCase(true);
    Paste("aP");
    EXPECT_EQ(Shown(), "aP[ple]");
    EXPECT_EQ(box->GetValue(), "A");
}

TEST_F(ComboBox, WithoutEditingOnlyItemsCanBeEntered)
{
    box->SetAllowEdit(false);
    // The text is taken character by character: 东 finds 东方, and 西 is refused because no item
    // continues with it.
    Compose("东西");
    EXPECT_EQ(Shown(), "东[方]");
    Paste("x");
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    EXPECT_EQ(box->GetText(), "东方");
    box->lineEdit()->selectAll();
    Press(Qt::Key_Delete);
    EXPECT_EQ(box->GetText(), "");
}

TEST_F(ComboBox, ListStylesSearchAndEscapeToTheFirstItem)
{
    box->SetStyle(csDropDownList);
    Type("apr");
    EXPECT_EQ(box->GetItemIndex(), 1);
    // z matches nothing and leaves item 1 selected, so Down reaches item 2.
    Type("z");
    Press(Qt::Key_Down);
    EXPECT_EQ(box->GetItemIndex(), 2);
    Compose("全");
    EXPECT_EQ(box->GetItemIndex(), 3);
    Press(Qt::Key_Escape);
    EXPECT_EQ(box->GetItemIndex(), 0);
}

// The log would hold "button" if Enter or Escape got through to the default and cancel button.
// Escape also drops the move made by Down, so 东方 remains.
TEST_F(ComboBox, AnOpenListKeepsEnterAndEscapeAndThePickStays)
{
    auto* ok = Add<TQ7Button>();
    ok->SetDefault(true);
    ok->SetCancel(true);
    Watch(ok, &TQ7Button::OnClick, "button");
    Watch(box, &TQ7ComboBox::OnCloseUp, "closed");
    box->SetStyle(csDropDownList);
    box->SetItemIndex(1);

    Press(Qt::Key_F4);
    ASSERT_TRUE(box->IsDroppedDown());
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(box->GetText(), "东方");
    EXPECT_EQ(TakeLog(), "click change change closed");

    box->showPopup();
    Press(Qt::Key_Down);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(box->IsDroppedDown());
    EXPECT_EQ(box->GetText(), "东方");
    EXPECT_EQ(TakeLog(), "closed");
}

TEST_F(ComboBox, AMousePickIsReportedBeforeTheListCloses)
{
    // Replaces the log instead of adding to it, so only the value held at closing time is left.
    QObject::connect(box, &TQ7ComboBox::OnCloseUp, box, [&] { log = {box->GetValue()}; });
    box->showPopup();
    QAbstractItemView* list = box->view();
    const QPoint second = list->visualRect(box->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(TakeLog(), "B");
}

TEST_F(ComboBox, ASimpleBoxDropsNothingDownAndShowsItsListWhereThereIsRoom)
{
    box->SetStyle(csSimple);
    auto* list = box->findChild<StandingList*>();
    Press(Qt::Key_F4);
    EXPECT_FALSE(box->IsDroppedDown());
    EXPECT_TRUE(list->isHidden());
    EXPECT_GT(box->lineEdit()->geometry().right(), box->width() - 10);

    box->setFixedHeight(100);
    ASSERT_TRUE(list->isVisible());
    EXPECT_LT(box->lineEdit()->geometry().bottom(), list->y());
    const auto clickItem = [&](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(box->model()->index(row, 0)).center());
    };
    clickItem(1);
    EXPECT_EQ(box->GetValue(), "B");
    Compose("东");
    // Once the box is read-only, a click on Apple must move neither the text nor the list's own
    // selection, which stays on row 2.
    box->SetReadOnly(true);
    clickItem(0);
    EXPECT_EQ(box->GetText(), "东方");
    EXPECT_THAT(list->selectionModel()->selectedRows(), testing::ElementsAre(box->model()->index(2, 0)));
    SaveScreen(box, "controls_simple_box");
}

TEST_F(ComboBox, TheWheelStopsAtTheEndsAndReadOnlyStopsEverything)
{
    Turn(1);
    EXPECT_EQ(box->GetItemIndex(), 0);
    EXPECT_EQ(TakeLog(), "");
    // Three turns lead from item 0 to item 3; the other two must not wrap round.
    for (int turn = 0; turn < 5; ++turn)
        Turn(-1);
    EXPECT_EQ(box->GetItemIndex(), 3);

    box->SetReadOnly(true);
    Turn(1);
    Press(Qt::Key_Up);
    Press(Qt::Key_F4);
    Type("a");
    Paste("a");
    EXPECT_FALSE(box->IsDroppedDown());
    EXPECT_EQ(box->GetText(), "全部");
}

TEST_F(ComboBox, TheBankVariantClearsOnEscape)
{
    box->SetItemIndex(1);
    Press(Qt::Key_Escape);
    EXPECT_EQ(box->GetItemIndex(), 1);
    box->SetVariant(ControlVariant::Bank);
    Press(Qt::Key_Escape);
    EXPECT_EQ(box->GetText(), "");
}

} // namespace
