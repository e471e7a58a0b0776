/*
 * Gives Qt's combo box its own styles, drawing and events, and adds a subclass that pairs the
 * items with codes. A finished choice from a list ends in Picked and a turn of the wheel in Pick;
 * both select through SetItemIndex, which is silent, and then call Click and Change, where the
 * subclass notes the new code. A closing popup is marked in hidePopup and reported by FinishList,
 * once, as a pick or a cancel. The typed beginning in searchText_ is shared with the keyboard code
 * and must be cleared when it no longer fits the text.
 */
#include "controls/edits/combo_box.h"

#include "controls/drawing/arrows.h"
#include "controls/drawing/png_image_list.h"
#include "controls/edits/standing_list.h"
#include "controls/input/handlers.h"
#include "platform/text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <utility>

namespace {

constexpr int BUTTON_WIDTH = 17;
constexpr int BORDER = 2;
constexpr int SEARCH_PAUSE_MS = 1500;

// Among several matches the lowest index wins, so of items with equal texts or codes the first is
// found.
template <typename Predicate>
int FirstIndex(int count, Predicate matches)
{
    for (int index = 0; index < count; ++index) {
        if (matches(index))
            return index;
    }
    return -1;
}

} // namespace

// Draws rows through the box's own DrawItem, so that lists and closed box look alike. The popup
// has one delegate, and each standing list owns another.
class TQ7CustomComboBox::ItemDelegate : public QStyledItemDelegate {
public:
    ItemDelegate(TQ7CustomComboBox* box, QObject* parent)
        : QStyledItemDelegate(parent)
        , box_(box)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setFont(box_->font());
        box_->DrawItem(*painter, index.row(), option.rect, option.state & QStyle::State_Selected);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        int height = box_->IsOwnerDrawn() ? box_->itemHeight_ : FontLineHeight(box_->font()) + 2;
        // The handler starts from the box's item height and its answer replaces it.
        if (box_->style_ == csOwnerDrawVariable && box_->onMeasureItem)
            RunHandler([&] { height = box_->onMeasureItem(index.row(), height); });
        return {QStyledItemDelegate::sizeHint(option, index).width(), height};
    }

private:
    TQ7CustomComboBox* box_;
};

TQ7CustomComboBox::TQ7CustomComboBox(QWidget* parent)
    : QComboBox(parent)
    , FieldControl(this, false)
{
    // Without a placeholder Qt selects the first item that is added.
    setPlaceholderText(" ");
    // Otherwise Return in the edit would add the typed text as a new item.
    setInsertPolicy(NoInsert);
    setFrame(false);
    setItemDelegate(new ItemDelegate(this, this));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Qt measures again after a change of the items only under this policy.
    setSizeAdjustPolicy(AdjustToContents);
    SetDropDownCount(8);
    // `style_` starts as csDropDownList, so this counts as a change and builds the edit. With
    // csDropDown as the initial value SetStyle would return at once.
    SetStyle(csDropDown);
    resize(TQ7CustomComboBox::sizeHint());
    // While the list is open the keys go to the view, and eventFilter takes them from there.
    view()->installEventFilter(this);

    // SearchKey restarts this timer: "b" and then "e" within 1500 ms search for "be", after a
    // longer pause for "e" alone.
    searchTimer_.setSingleShot(true);
    searchTimer_.setInterval(SEARCH_PAUSE_MS);
    connect(&searchTimer_, &QTimer::timeout, this, [this] { searchText_.clear(); });
    connect(this, &QComboBox::activated, this, &TQ7CustomComboBox::Picked);
    // At this signal the rows still exist, so their data can be read. Items added without data
    // fire nothing.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        for (int index = first; index <= last; ++index) {
            if (itemData(index).isValid())
                Fire(this, &TQ7CustomComboBox::OnDeleteItem, itemData(index));
        }
    });
}

void TQ7CustomComboBox::SetStyle(TComboBoxStyle style)
{
    if (!SetAndRepaint(this, style_, style))
        return;

    // Each change of style drops the standing list together with its delegate, which is its child.
    // Deleting null, when there was none, does nothing.
    delete findChild<StandingList*>();
    if (style == csSimple) {
        auto* list = new StandingList(this);
        list->setItemDelegate(new ItemDelegate(this, list));
        connect(list, &StandingList::clicked, this, [this](const QModelIndex& item) {
            if (!readOnly_ && !ControlEvents::IsLeaveRefused(window()))
                Picked(item.row());
        });
    }

    // Relies on the order of the enum: csDropDown and csSimple come before the styles without an
    // edit.
    const bool editable = style <= csSimple;
    // Between two styles with an edit the same edit stays, so the connections below are not made a
    // second time.
    if (editable == isEditable()) {
        // Qt places the edit again only on occasions such as this.
        QResizeEvent sameSize(size(), size());
        return resizeEvent(&sameSize);
    }
    setEditable(editable);
    // Leaves out focus by the wheel, which would defeat the focus test in wheelEvent.
    setFocusPolicy(Qt::StrongFocus);
    if (!editable)
        return;
    // Qt gives a new edit a completer of its own, which would compete with the completion done
    // here.
    setCompleter(nullptr);
    lineEdit()->setReadOnly(readOnly_);
    // Keeps Qt from selecting an item by itself when editing ends.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // Qt emits textEdited before textChanged, so CheckUserEdit still finds the text from before
    // the edit in `acceptedText_`.
    connect(lineEdit(), &QLineEdit::textEdited, this, &TQ7CustomComboBox::CheckUserEdit);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { acceptedText_ = GetText(); });
    // Without a selection there is no completed tail, so the remembered beginning is out of date.
    connect(lineEdit(), &QLineEdit::selectionChanged, this, [this] {
        if (!lineEdit()->hasSelectedText())
            searchText_.clear();
    });
}

int TQ7CustomComboBox::AddItem(const QString& text, const QVariant& data)
{
    // The place is before the first greater item: "b" added to "a" and "c" gets index 1. An equal
    // text goes behind those already there, and without a greater item the new one goes last.
    const int later = sorted_ ? FirstIndex(count(), [&](int i) { return CompareText(itemText(i), text) > 0; }) : -1;
    const int index = later < 0 ? count() : later;
    insertItem(index, text, data);
    return index;
}

QStringList TQ7CustomComboBox::GetItems() const
{
    QStringList items;
    for (int index = 0; index < count(); ++index)
        items.append(itemText(index));
    return items;
}

void TQ7CustomComboBox::SetItems(const QStringList& items)
{
    // This is Qt's clear, not the virtual Clear, so a subclass keeps its codes, and they pair with
    // the new items by position.
    clear();
    for (const QString& item : items)
        AddItem(item);
}

void TQ7CustomComboBox::Clear()
{
    clear();
    // Also empties a typed text when there was no item to remove.
    SetItemIndex(-1);
}

int TQ7CustomComboBox::IndexOfItem(const QString& text) const
{
    return FirstIndex(count(), [&](int index) { return SameText(itemText(index), text); });
}

int TQ7CustomComboBox::FindItem(const QString& start) const
{
    // Every text begins with the empty one, so an empty start has to be turned away here.
    return start.isEmpty() ? -1 : FirstIndex(count(), [&](int i) { return StartsWithText(itemText(i), start); });
}

// With "Rome" selected at index 2, an edit to "Ro" gives -1, while "rome" still gives 2.
int TQ7CustomComboBox::GetItemIndex() const
{
    // Qt keeps its index while the user edits the text.
    return SameText(itemText(currentIndex()), GetText()) ? currentIndex() : -1;
}

void TQ7CustomComboBox::SetItemIndex(int index)
{
    setCurrentIndex(index);
    // Puts the item's full text back after the user has edited it, and empties the edit for -1.
    // Without an edit this does nothing.
    setEditText(itemText(index));
}

void TQ7CustomComboBox::SetText(const QString& text)
{
    // With the items "Rome" and "Rotterdam", "Ro" shows "Rome" with "me" selected. An item of
    // exactly that text takes precedence over a completion, and csSimple accepts only whole texts.
    const int match = style_ == csDropDown && autoComplete_ && IndexOfItem(text) < 0 ? FindItem(text) : -1;
    if (match >= 0)
        ShowCompletion(match, text);
    else if (!isEditable() || (autoComplete_ && IndexOfItem(text) >= 0))
        SetItemIndex(IndexOfItem(text));
    else
        SetTextQuietly(text);
}

void TQ7CustomComboBox::SetTextQuietly(const QString& text)
{
    // Setting an equal text again would move the cursor and drop the selection.
    if (text != GetText())
        setEditText(text);
}

void TQ7CustomComboBox::SetReadOnly(bool on)
{
    SetAndRepaint(this, readOnly_, on);
    if (isEditable())
        lineEdit()->setReadOnly(on);
}

void TQ7CustomComboBox::SetDropDownWidth(int pixels)
{
    view()->setMinimumWidth(pixels);
}

void TQ7CustomComboBox::SetItemHeight(int pixels)
{
    // In the other styles the height is not even stored, so the style has to be set first.
    if (IsOwnerDrawn() && SetAndRepaint(this, itemHeight_, pixels))
        view()->doItemsLayout();
}

void TQ7CustomComboBox::SetImages(TQ7PngImageList* images)
{
    // The former list's end must no longer repaint this box. `images_` turns null when its list is
    // destroyed, and DrawButton then falls back to the arrow.
    if (images_)
        images_->disconnect(this);
    images_ = images;
    if (images)
        connect(images, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    update();
}

QSize TQ7CustomComboBox::sizeHint() const
{
    // As wide as an edit, or as its items need within reason.
    return FieldSize(std::clamp(QComboBox::sizeHint().width(), 121, 240));
}

bool TQ7CustomComboBox::IsDroppedDown() const
{
    return view()->isVisible();
}

void TQ7CustomComboBox::showPopup()
{
    if (readOnly_ || style_ == csSimple || IsDroppedDown())
        return;
    // If the last closing still waits for its timer, its end is reported before the new
    // OnDropDown.
    FinishList(false);
    // Fires before the list shows, so a handler can still fill in the items.
    Fire(this, &TQ7CustomComboBox::OnDropDown);
    QComboBox::showPopup();
    update();
}

void TQ7CustomComboBox::hidePopup()
{
    // Qt hides the list before it tells of a pick, so how the list ended is known only afterwards.
    if (IsDroppedDown() && !std::exchange(listClosing_, true))
        QTimer::singleShot(0, this, [this] { FinishList(false); });
    QComboBox::hidePopup();
}

void TQ7CustomComboBox::FinishList(bool picked)
{
    // The first call for a closing clears the flag. After a pick has reported OnSelEndOk, the
    // timer's call therefore ends here, as does a pick from the standing list, which never closes.
    if (!std::exchange(listClosing_, false))
        return;
    update();
    Fire(this, picked ? &TQ7CustomComboBox::OnSelEndOk : &TQ7CustomComboBox::OnSelEndCancel);
    if (variant_ == ControlVariant::Standard)
        Fire(this, &TQ7CustomComboBox::OnCloseUp);
}

void TQ7CustomComboBox::Click()
{
    Fire(this, &TQ7CustomComboBox::OnClick);
}

void TQ7CustomComboBox::Change()
{
    Fire(this, &TQ7CustomComboBox::OnChange);
}

// A step rather than a finished choice: unlike Picked it fires no OnSelect and leaves an open list
// open.
void TQ7CustomComboBox::Pick(int index)
{
    SetItemIndex(index);
    Click();
    Change();
}

void TQ7CustomComboBox::Picked(int index)
{
    searchText_.clear();
    SetItemIndex(index);
    if (isEditable())
        lineEdit()->selectAll();
    Click();
    Change();
    Fire(this, &TQ7CustomComboBox::OnSelect);
    FinishList(true);
}

void TQ7CustomComboBox::DoExit()
{
    searchText_.clear();
    // An empty text counts as not in the list too, unless an item is empty.
    if (style_ == csDropDown && IndexOfItem(GetText()) < 0)
        emit OnNotInList();
    FieldControl::DoExit();
}

void TQ7CustomComboBox::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    // Some styles lay the list of a box without an edit over it, like a menu.
    option->editable = true;
    // A simple box has no button: its place lies beyond the edge, and the edit takes the whole width.
    if (style_ == csSimple) {
        const QRect edit(0, 0, width() + BUTTON_WIDTH, StandingList::EditHeight(*this));
        option->rect = QStyle::visualRect(layoutDirection(), rect(), edit);
    }
}

bool TQ7CustomComboBox::event(QEvent* event)
{
    FollowState(*event);
    return QComboBox::event(event);
}

void TQ7CustomComboBox::mousePressEvent(QMouseEvent* event)
{
    if (!readOnly_ && !ControlEvents::IsLeaveRefused(window()))
        QComboBox::mousePressEvent(event);
}

void TQ7CustomComboBox::wheelEvent(QWheelEvent* event)
{
    // A page that is being scrolled must not change the boxes that pass under the mouse.
    if (!hasFocus())
        return event->ignore();
    const int turn = event->angleDelta().y();
    if (readOnly_ || IsDroppedDown() || turn == 0 || count() == 0)
        return;
    // With no item selected a turn down picks the first one. A turn up at the first item, or with
    // none selected, selects the first without any event.
    if (turn < 0)
        Pick(std::min(GetItemIndex() + 1, count() - 1));
    else if (GetItemIndex() > 0)
        Pick(GetItemIndex() - 1);
    else
        SetItemIndex(0);
}

QRect TQ7CustomComboBox::ButtonRect() const
{
    // In a box 121 wide the button covers 102 to 118, which leaves the two border pixels.
    // Right-to-left layouts mirror it.
    const QRect button(width() - BUTTON_WIDTH - BORDER, BORDER, BUTTON_WIDTH, height() - 2 * BORDER);
    return QStyle::visualRect(layoutDirection(), rect(), button);
}

void TQ7CustomComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FillRect(painter, rect(), GetColor());
    // With an edit, the edit itself shows the text.
    if (!isEditable()) {
        const QRect item = Shrunk(rect(), BORDER).adjusted(0, 0, -BUTTON_WIDTH, 0);
        DrawItem(painter, currentIndex(), QStyle::visualRect(layoutDirection(), rect(), item),
                 hasFocus() && !IsDroppedDown());
    }
    if (!readOnly_ && style_ != csSimple)
        DrawButton(painter);
    DrawFieldFrame(painter);
    if (const int listTop = StandingList::EditHeight(*this); style_ == csSimple && listTop < height())
        FillRect(painter, {0, listTop - 1, width(), 1}, GetFrameColor());
}

void TQ7CustomComboBox::DrawButton(QPainter& painter) const
{
    const QRect button = ButtonRect();
    const bool pressed = IsDroppedDown();
    if (isEnabled() && (IsHot() || pressed))
        FillRect(painter, button, flatButtonColor_);
    if (images_ && imageIndex_ != -1)
        images_->Draw(painter, imageIndex_, button.topLeft() + (pressed ? QPoint(2, 1) : QPoint(1, 0)));
    else
        DrawDropDownArrow(painter, button, isEnabled(), pressed);
}

void TQ7CustomComboBox::DrawItem(QPainter& painter, int index, const QRect& rect, bool selected)
{
    // Index -1 stands for no item: it gets no highlight, only the dotted frame when it has the
    // focus.
    const bool highlighted = selected && index >= 0;
    const Color text = highlighted ? clHighlightText : isEnabled() ? FontColorOf(this) : clGrayText;
    FillRect(painter, rect, highlighted ? clHighlight : GetColor());
    if (index >= 0 && IsOwnerDrawn() && onDrawItem) {
        painter.setPen(ToQColor(text));
        RunHandler([&] { onDrawItem(painter, index, rect, selected); });
    } else {
        DrawText(painter, rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, itemText(index), text);
    }
    if (selected && (IsOwnerDrawn() || index < 0))
        DrawDottedFrame(painter, rect);
}

void TQ7ComboBox::AddItemValue(const QString& text, const QString& code)
{
    const int index = AddItem(text);
    // Items added without a code leave `values_` short. With three such items and a new one at
    // index 3, three empty codes are filled in first. The insertion then shifts later codes along
    // with their items.
    values_.resize(std::max<qsizetype>(values_.size(), index));
    values_.insert(index, code);
    FollowValues();
}

void TQ7ComboBox::SetValues(const QStringList& codes)
{
    values_ = codes;
    FollowValues();
}

void TQ7ComboBox::Clear()
{
    // The items go first, so that FollowValues finds neither an item nor a text and `lastValue_`
    // ends up empty.
    TQ7CustomComboBox::Clear();
    SetValues({});
}

QString TQ7ComboBox::GetValueAt(int index) const
{
    const QString code = values_.value(index);
    return code.isEmpty() ? itemText(index) : code;
}

int TQ7ComboBox::IndexOfValue(const QString& code) const
{
    return FirstIndex(count(), [&](int index) { return GetValueAt(index) == code; });
}

int TQ7ComboBox::CurrentItem() const
{
    if (!isEditable())
        return currentIndex();
    // The selected item comes before a search by text, so a later one of two equal texts is kept.
    // A typed text that equals an item counts as that item.
    return GetText().isEmpty() ? -1 : GetItemIndex() >= 0 ? GetItemIndex() : IndexOfItem(GetText());
}

QString TQ7ComboBox::GetValue() const
{
    // An index beyond the codes, or -1, gives the text, but an empty code within them is returned
    // as it is.
    return values_.value(CurrentItem(), GetText());
}

void TQ7ComboBox::SetValue(const QString& code)
{
    const int current = CurrentItem();
    const int wanted = IndexOfValue(code);
    // For a code that no item has, an empty box counts as showing it.
    const bool shown = current >= 0 ? GetValueAt(current) == code : wanted < 0 && GetText().isEmpty();
    if (code == lastValue_ && shown)
        return;
    SetItemIndex(wanted);
    // Set before Change, so that AdoptSelection finds the code already adopted and fires no second
    // OnChange.
    lastValue_ = code;
    Change();
}

void TQ7ComboBox::Click()
{
    TQ7CustomComboBox::Click();
    AdoptSelection();
}

void TQ7ComboBox::Change()
{
    TQ7CustomComboBox::Change();
    AdoptSelection();
}

/// The selected item's code becomes the one set last. The item stays, even when an earlier one has that code too.
void TQ7ComboBox::AdoptSelection()
{
    // A typed text that is no item leaves the last code as it was.
    if (GetItemIndex() < 0)
        return;
    const QString code = GetValueAt(GetItemIndex());
    // The base class's Change is called by name, so this does not run into AdoptSelection again.
    // In a pick of another code it fires from Click, and the pick's own Change follows.
    if (std::exchange(lastValue_, code) != code)
        TQ7CustomComboBox::Change();
}

void TQ7ComboBox::FollowValues()
{
    // Takes over the current code silently, since new codes are not a choice by the user.
    lastValue_ = GetValue();
    if (CurrentItem() >= 0 || !lastValue_.isEmpty())
        SetItemIndex(IndexOfValue(lastValue_));
}
