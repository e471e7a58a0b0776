#pragma once

#include "controls/edits/field_control.h"
#include "controls/input/control_variant.h"

#include <QComboBox>
#include <QTimer>

class TQ7PngImageList;

/// The first two have an edit; in the others the user only picks.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

/// The combo box with a bound label, which completes what is typed. Nothing is selected at first, and selecting from
/// code is silent.
class TQ7CustomComboBox : public QComboBox, public FieldControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(uint Color READ GetColor WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ GetParentColor WRITE SetParentColor)
    Q_PROPERTY(uint DisabledColor READ GetDisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(uint FocusColor READ GetFocusColor WRITE SetFocusColor)
    Q_PROPERTY(uint FrameColor READ GetFrameColor WRITE SetFrameColor)
    Q_PROPERTY(uint FrameHotColor READ GetFrameHotColor WRITE SetFrameHotColor)
    Q_PROPERTY(bool FrameHotTrack READ GetFrameHotTrack WRITE SetFrameHotTrack)
    Q_PROPERTY(uint FrameSides READ GetFrameSides WRITE SetFrameSides)
    Q_PROPERTY(uint FlatButtonColor READ GetFlatButtonColor WRITE SetFlatButtonColor)

public:
    explicit TQ7CustomComboBox(QWidget* parent = nullptr);

    TComboBoxStyle GetStyle() const { return style_; }
    void SetStyle(TComboBoxStyle style);

    /// Gives the new item's index. `data` comes back through `itemData` and `OnDeleteItem`.
    int AddItem(const QString& text, const QVariant& data = {});
    QStringList GetItems() const;
    void SetItems(const QStringList& items);
    virtual void Clear();

    /// The item of that text without regard to case, or -1.
    int IndexOfItem(const QString& text) const;

    /// The first item that begins so, without regard to case, or -1.
    int FindItem(const QString& start) const;

    int GetItemIndex() const;
    void SetItemIndex(int index);

    QString GetText() const { return currentText(); }

    /// With an edit the text is completed to an item; without one the item of that text is selected.
    void SetText(const QString& text);
    void SetTextQuietly(const QString& text);

    bool GetReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);

    /// The user may type a text that is not an item.
    void SetAllowEdit(bool on) { allowEdit_ = on; }
    void SetAutoComplete(bool on) { autoComplete_ = on; }
    void SetAutoDropDown(bool on) { autoDropDown_ = on; }
    void SetAutoCloseUp(bool on) { autoCloseUp_ = on; }
    void SetBeepOnInvalidKey(bool on) { beepOnInvalidKey_ = on; }
    void SetKeepSearchCase(bool on) { keepSearchCase_ = on; }
    void SetCharCase(TCharCase charCase) { charCase_ = charCase; }

    /// Items added from now on take their place in the order of the code page.
    void SetSorted(bool on) { sorted_ = on; }

    void SetDropDownCount(int items) { setMaxVisibleItems(items); }
    void SetDropDownWidth(int pixels); ///< 0 is the box's own width.

    /// Counts only in the owner-drawn styles.
    int GetItemHeight() const { return itemHeight_; }
    void SetItemHeight(int pixels);

    Color GetFlatButtonColor() const { return flatButtonColor_; }
    void SetFlatButtonColor(Color color) { SetAndRepaint(this, flatButtonColor_, color); }

    /// A picture in place of the arrow.
    void SetImages(TQ7PngImageList* images);
    void SetImageIndex(int index) { SetAndRepaint(this, imageIndex_, index); }

    /// In `Bank`, Escape first clears the selection, and `OnCloseUp` does not fire.
    void SetVariant(ControlVariant variant) { variant_ = variant; }

    bool IsDroppedDown() const;
    bool WantsDialogKey(int) const override { return IsDroppedDown(); }

    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return FieldSize(60); }

    // Of the owner-drawn styles: draws an item with the pen of its text's colour, and gives an item's height from the
    // box's own (csOwnerDrawVariable).
    std::function<void(QPainter& painter, int index, const QRect& rect, bool selected)> onDrawItem;
    std::function<int(int index, int height)> onMeasureItem;

signals:
    // The user has changed the selection or the text. One pick can fire `OnChange` twice.
    void OnChange();
    void OnClick();

    void OnSelect();
    void OnDropDown();
    void OnCloseUp();
    void OnSelEndOk();
    void OnSelEndCancel();
    void OnMatch();
    void OnNotInList();
    void OnDeleteItem(const QVariant& data);

protected:
    virtual void Click();
    virtual void Change();

    void DoExit() override;
    void KeyDown(KeyStroke& key) override;
    void KeyPress(QChar& key) override;

    void initStyleOption(QStyleOptionComboBox* option) const override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class ItemDelegate;

    bool IsOwnerDrawn() const { return style_ >= csOwnerDrawFixed; }
    QRect ButtonRect() const;
    void DrawButton(QPainter& painter) const;
    void DrawItem(QPainter& painter, int index, const QRect& rect, bool selected);

    void Pick(int index);
    void Picked(int index);
    void FinishList(bool picked);
    bool FilterListKey(QKeyEvent& event);
    void InvalidKey() const;
    void Escape();

    // Typing in the list styles.
    void SearchKey(QChar character);
    void ListSearch(const QString& text);

    // Typing in the edit styles.
    void EditKey(QKeyEvent& event);
    bool HasCompletedTail() const;
    void TypeText(const QString& text);
    void Backspace();
    bool AutoCompleteFind(const QString& typed);
    void ShowCompletion(int index, const QString& typed);
    void ShowEditState(const EditState& state);
    void CheckUserEdit();

    TComboBoxStyle style_ = csDropDownList;
    ControlVariant variant_ = ControlVariant::Standard;
    TCharCase charCase_ = ecNormal;
    QString searchText_;
    QString acceptedText_;
    QTimer searchTimer_;
    QPointer<TQ7PngImageList> images_;
    int imageIndex_ = -1;
    int itemHeight_ = 18;
    Color flatButtonColor_ = clWindow;
    bool allowEdit_ = true;
    bool autoComplete_ = true;
    bool autoDropDown_ = false;
    bool autoCloseUp_ = false;
    bool beepOnInvalidKey_ = true;
    bool keepSearchCase_ = false;
    bool readOnly_ = false;
    bool sorted_ = false;
    bool listClosing_ = false;
    bool deleting_ = false;
};

/// A combo box that shows texts and works with their codes.
class TQ7ComboBox : public TQ7CustomComboBox {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "Words")

public:
    using TQ7CustomComboBox::TQ7CustomComboBox;

    void AddItemValue(const QString& text, const QString& code);
    const QStringList& GetValues() const { return values_; }
    void SetValues(const QStringList& codes);

    /// Removes the items, the codes and the text.
    void Clear() override;

    /// The item's code, or its text when it has none.
    QString GetValueAt(int index) const;

    /// The first item whose `GetValueAt` is exactly that, or -1.
    int IndexOfValue(const QString& code) const;

    /// The current item's code, even an empty one; without one, the box's text.
    QString GetValue() const;

    /// Selects the item of that code, or none, and fires `OnChange`, unless that code was set last and still shows.
    void SetValue(const QString& code);

protected:
    void Click() override;
    void Change() override;

private:
    int CurrentItem() const;
    void AdoptSelection();
    void FollowValues();

    QStringList values_;
    QString lastValue_;
};
