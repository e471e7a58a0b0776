// The combo box's keyboard: completion in the edit styles and incremental search in the list styles.

#include "controls/edits/combo_box.h"
#include "controls/input/handlers.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

// Qt numbers Home, End, the four arrows, Page Up and Page Down in one unbroken run.
bool IsNavigationKey(int key)
{
    return key >= Qt::Key_Home && key <= Qt::Key_PageDown;
}

/// The length of the character that ends at `position`.
qsizetype LengthBefore(const QString& text, qsizetype position)
{
    // A character outside the basic plane takes two units: in a letter followed by an emoji, of
    // size 3, the last character has length 2.
    return position == 0 ? 0 : position > 1 && text[position - 1].isLowSurrogate() ? 2 : 1;
}

QString WithoutLastCharacter(const QString& text)
{
    return text.chopped(LengthBefore(text, text.size()));
}

/// The edit's text with the selection removed.
EditState WithoutSelection(const QLineEdit& edit)
{
    if (!edit.hasSelectedText())
        return {edit.text(), edit.cursorPosition()};
    // From "Rome" with "om" selected this gives "Re" and the caret at 1.
    return {edit.text().remove(edit.selectionStart(), edit.selectionLength()), edit.selectionStart()};
}

} // namespace

void TQ7CustomComboBox::KeyDown(KeyStroke& key)
{
    FieldControl::KeyDown(key);
    if (IsNavigationKey(key.key))
        searchText_.clear();
}

void TQ7CustomComboBox::KeyPress(QChar& key)
{
    FieldControl::KeyPress(key);
    key = InCase(key, charCase_).front();
}

void TQ7CustomComboBox::keyPressEvent(QKeyEvent* event)
{
    const QChar typed = TypedCharacter(*event);
    if (readOnly_) {
        // These keys go straight to the edit, because Qt's box would turn Up and Down into a
        // change of the item.
        const bool moves = IsNavigationKey(event->key()) || event->matches(QKeySequence::Copy);
        if (isEditable() && moves)
            lineEdit()->event(event);
        return;
    }
    // Without completion, Escape in an edit is left to EditKey.
    if (typed == CHAR_ESCAPE && (autoComplete_ || !isEditable()))
        return Escape();
    if (!IsPrintable(typed) && typed != CHAR_BACKSPACE) {
        if (isEditable())
            EditKey(*event);
        else if (typed.isNull())
            QComboBox::keyPressEvent(event);
        else
            event->ignore();
        return;
    }

    // Opens the list before the key is handled. An open list stays as it is.
    if (autoDropDown_)
        showPopup();
    if (!isEditable())
        SearchKey(typed);
    else if (!autoComplete_)
        EditKey(*event);
    else if (typed == CHAR_BACKSPACE)
        Backspace();
    else
        TypeText(event->text());
}

bool TQ7CustomComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Qt's list acts on this event already, and the key itself would then reach the closed box.
        event->accept();
        return true;
    }
    return event->type() == QEvent::KeyPress ? FilterListKey(*static_cast<QKeyEvent*>(event))
                                             : QComboBox::eventFilter(watched, event);
}

bool TQ7CustomComboBox::FilterListKey(QKeyEvent& event)
{
    const KeyStroke stroke = KeyStroke::Of(event);
    const bool toggles =
        stroke.Is(Qt::Key_F4) || stroke.Is(Qt::Key_Up, Qt::AltModifier) || stroke.Is(Qt::Key_Down, Qt::AltModifier);
    if (stroke.key == Qt::Key_Return || stroke.key == Qt::Key_Tab || stroke.key == Qt::Key_Escape || toggles) {
        // Read before the list closes; -1 means that nothing is highlighted, which counts as a
        // cancel.
        const int highlighted = view()->currentIndex().row();
        // Has to precede both calls of FinishList, which report nothing until hidePopup has marked
        // the closing.
        hidePopup();
        searchText_.clear();
        if (stroke.key == Qt::Key_Escape || highlighted < 0)
            FinishList(false);
        else
            Picked(highlighted);
        return true;
    }
    // Keys without a character, such as the arrows, stay with the list and move its highlight.
    if (TypedCharacter(event).isNull())
        return false;
    // A typed character is handled as in the closed box, and the highlight then follows the
    // result.
    QCoreApplication::sendEvent(this, &event);
    view()->setCurrentIndex(model()->index(GetItemIndex(), 0));
    if (autoCloseUp_ && GetItemIndex() >= 0)
        hidePopup();
    return true;
}

void TQ7CustomComboBox::InvalidKey() const
{
    if (beepOnInvalidKey_)
        QApplication::beep();
}

void TQ7CustomComboBox::Escape()
{
    searchText_.clear();
    // The edit is emptied only in `Bank`, while the list styles end on the first item in either
    // variant. The events fire in every case.
    if (variant_ == ControlVariant::Bank)
        SetItemIndex(-1);
    if (!isEditable())
        SetItemIndex(0);
    Click();
    Change();
}

void TQ7CustomComboBox::SearchKey(QChar character)
{
    searchTimer_.start();
    // Backspace with nothing typed searches for the empty text, which never matches, and so only
    // beeps.
    if (character != CHAR_BACKSPACE || searchText_.isEmpty())
        return ListSearch(character == CHAR_BACKSPACE ? QString() : searchText_ + character);
    searchText_ = WithoutLastCharacter(searchText_);
    if (searchText_.isEmpty())
        Pick(0);
    else
        ListSearch(searchText_);
}

void TQ7CustomComboBox::ListSearch(const QString& text)
{
    const int index = FindItem(text);
    if (index < 0)
        return InvalidKey();
    // Stored only after a match, so a wrong key is dropped: after "be", a failing "bex" leaves
    // "be" to go on from.
    searchText_ = text;
    Pick(index);
}

/// A key that Qt's own editing serves. `CheckUserEdit` then sees what it did to the text.
void TQ7CustomComboBox::EditKey(QKeyEvent& event)
{
    // CheckUserEdit runs inside the call below and needs to know that Delete caused the change.
    const QScopedValueRollback deleting(deleting_, KeyStroke::Of(event).Is(Qt::Key_Delete));
    QComboBox::keyPressEvent(&event);
}

bool TQ7CustomComboBox::HasCompletedTail() const
{
    // True for "Rome" with "Ro" typed and exactly "me" selected. Any other selection is the user's
    // own.
    return !searchText_.isEmpty() && lineEdit()->selectionStart() == searchText_.size()
           && lineEdit()->selectionEnd() == GetText().size();
}

void TQ7CustomComboBox::TypeText(const QString& text)
{
    // A completed tail gives way to the new character: "Ro" completed to "Rome", then "t",
    // searches for "Rot". `searchText_` also keeps the case as typed.
    EditState state = HasCompletedTail() ? EditState{searchText_, searchText_.size()} : WithoutSelection(*lineEdit());
    state.text.insert(state.caret, text);
    state.caret += text.size();
    // The limit counts bytes, not characters, and 0 means none.
    if (GetMaxLength() > 0 && ByteLength(state.text) > GetMaxLength())
        return InvalidKey();
    if (AutoCompleteFind(state.text))
        return;
    if (!allowEdit_)
        return InvalidKey();
    ShowEditState(state);
    Change();
}

void TQ7CustomComboBox::Backspace()
{
    if (GetText().isEmpty())
        return InvalidKey();
    const bool completed = HasCompletedTail();
    EditState state = completed ? EditState{searchText_, searchText_.size()} : WithoutSelection(*lineEdit());
    const bool ownSelection = lineEdit()->hasSelectedText() && !completed;
    // Where only items are allowed, text can be taken away only from the end, so that a beginning
    // remains.
    if (!allowEdit_ && (ownSelection || state.caret < state.text.size()))
        return InvalidKey();
    // The user's own selection is all that goes. After a completion one typed character goes as
    // well: "Ro" with the tail "me" becomes "R" and is completed anew. At caret 0 nothing is
    // removed.
    if (!ownSelection) {
        const qsizetype length = LengthBefore(state.text, state.caret);
        state.caret -= length;
        state.text.remove(state.caret, length);
    }

    if (state.text.isEmpty()) {
        searchText_.clear();
        Pick(-1);
    } else if (!AutoCompleteFind(state.text)) {
        ShowEditState(state);
        Change();
    }
}

bool TQ7CustomComboBox::AutoCompleteFind(const QString& typed)
{
    const int index = FindItem(typed);
    if (index < 0)
        return false;
    // Comes before the events, so that handlers see the finished text and selection.
    ShowCompletion(index, typed);
    Click();
    Change();
    Fire(this, &TQ7CustomComboBox::OnMatch);
    return true;
}

void TQ7CustomComboBox::ShowCompletion(int index, const QString& typed)
{
    SetItemIndex(index);
    // Typing "ro" then shows "rome" instead of "Rome"; the item stays selected, as GetItemIndex
    // ignores case.
    if (keepSearchCase_)
        setEditText(typed + itemText(index).mid(typed.size()));
    const int length = static_cast<int>(GetText().size());
    // The negative length leaves the caret behind the typed part: for "Ro" in "Rome" it selects
    // from 4 back to 2.
    lineEdit()->setSelection(length, static_cast<int>(typed.size()) - length);
    // Must come last, because the changes above can end a selection, and that clears
    // `searchText_`.
    searchText_ = typed;
}

void TQ7CustomComboBox::ShowEditState(const EditState& state)
{
    // Dropping the item also empties the edit, so the text follows, and then the caret, which a
    // new text moves to the end.
    setCurrentIndex(-1);
    setEditText(state.text);
    lineEdit()->setCursorPosition(static_cast<int>(state.caret));
}

/// After Delete, a paste, a cut, a drop or an undo, and after any key when nothing is completed.
void TQ7CustomComboBox::CheckUserEdit()
{
    // A copy, since any text set below overwrites `acceptedText_`.
    const QString before = acceptedText_;
    // Where only items are allowed the edit is undone, except for a Delete that empties the box.
    // Setting the text from code does not emit textEdited, so this is not entered again.
    if (!allowEdit_ && autoComplete_ && !(deleting_ && GetText().isEmpty()))
        return setEditText(before);
    const EditState state =
        LimitEntry(before, {InCase(GetText(), charCase_), lineEdit()->cursorPosition()}, GetMaxLength());
    if (state.text != GetText())
        ShowEditState(state);
    // After Delete nothing is completed, or the removed end would come straight back. An edit that
    // leaves the former text fires nothing.
    if (state.text != before && (deleting_ || !autoComplete_ || !AutoCompleteFind(state.text)))
        Change();
}
