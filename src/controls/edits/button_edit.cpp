/*
 * Adds up to two buttons to an edit, held by a child widget at its trailing end. The buttons' own
 * widths and hidden flags are the source for the layout: setters change them and then call
 * `UpdateLayout`, which places the pair and reserves room for it in the text margins. Keys pass
 * through the base edit first, then may be refused or click a button by shortcut. Colours flow
 * from the edit to the pair, which passes them to both buttons.
 */
#include "controls/edits/button_edit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int BUTTON_WIDTH = 17;
constexpr int BORDER = 2;

} // namespace

TQ7ButtonPair::TQ7ButtonPair(QWidget* focusControl)
    : QWidget(focusControl)
    , button_(CreateButton())
    , altButton_(CreateButton())
{
    setCursor(Qt::ArrowCursor);
    altButton_->hide();
}

TQ7ControlButton* TQ7ButtonPair::CreateButton()
{
    auto* button = new TQ7ControlButton(this);
    button->resize(BUTTON_WIDTH, height());
    // Lets the pair see a mouse press before the button does.
    button->installEventFilter(this);
    return button;
}

int TQ7ButtonPair::ButtonsWidth() const
{
    // `isHidden` is used because `isVisible` is false for every child until the window is shown,
    // which would give a width of 0.
    return (button_->isHidden() ? 0 : button_->width()) + (altButton_->isHidden() ? 0 : altButton_->width());
}

void TQ7ButtonPair::SetColor(Color color)
{
    button_->SetColor(color);
    altButton_->SetColor(color);
    update();
}

void TQ7ButtonPair::SetFrameColor(Color color)
{
    button_->SetFrameColor(color);
    altButton_->SetFrameColor(color);
}

void TQ7ButtonPair::LayoutButtons()
{
    button_->setGeometry(0, 0, button_->width(), height() - 1);
    // The second button moves to the left end when the first is hidden. Widths are kept, and the
    // bottom row of the pair stays free.
    altButton_->setGeometry(button_->isHidden() ? 0 : button_->width(), 0, altButton_->width(), height() - 1);
}

// A left press first moves the focus to the edit, provided that Tab can reach it. Only then is
// `IsLeaveRefused` asked, since the change of focus is what makes the previous control lose it. A
// true answer swallows the press, so the button is not clicked.
bool TQ7ButtonPair::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    if (parentWidget()->focusPolicy() & Qt::TabFocus)
        parentWidget()->setFocus(Qt::MouseFocusReason);
    return ControlEvents::IsLeaveRefused(window());
}

void TQ7ButtonPair::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Paints what lies behind the buttons in their colour, leaving out the same bottom row as
    // `LayoutButtons`.
    FillRect(painter, rect().adjusted(0, 0, 0, -1), button_->GetColor());
}

TQ7CustomButtonEdit::TQ7CustomButtonEdit(QWidget* parent)
    : TQ7CustomEdit(parent)
    , pair_(new TQ7ButtonPair(this))
{
    SetBtnKind(MAIN_BUTTON, bkLookup);
    SetBtnKind(ALT_BUTTON, bkLookup);
    SetBtnShortCut(MAIN_BUTTON, {Qt::Key_F4});
    connect(pair_->Button(), &TQ7ControlButton::OnClick, this, &TQ7CustomButtonEdit::DoButtonClick);
    connect(pair_->AltButton(), &TQ7ControlButton::OnClick, this, &TQ7CustomButtonEdit::DoAltBtnClick);
    // The base constructor does not run this class's `UpdateColors`, so the pair gets its first
    // colour here.
    pair_->SetColor(GetColor());
    UpdateLayout();
}

TQ7ControlButton* TQ7CustomButtonEdit::GetButton(int index) const
{
    // An index other than `ALT_BUTTON` means the main button.
    return index == ALT_BUTTON ? pair_->AltButton() : pair_->Button();
}

void TQ7CustomButtonEdit::SetBtnKind(int index, TButtonKind kind)
{
    settings_[Slot(index)].kind = kind;
    // A custom button keeps the glyph and style that it has.
    if (kind == bkCustom)
        return;
    GetButton(index)->SetGlyph(ButtonKindGlyph(kind));
    GetButton(index)->SetStyle(cbsNone);
}

void TQ7CustomButtonEdit::SetBtnGlyph(int index, const QImage& glyph)
{
    GetButton(index)->SetGlyph(glyph);
    // Comes after the glyph is set; `bkCustom` returns early in `SetBtnKind` and so does not
    // replace it. Choosing another kind later does.
    SetBtnKind(index, bkCustom);
}

void TQ7CustomButtonEdit::SetBtnVisible(int index, bool visible)
{
    GetButton(index)->setVisible(visible);
    UpdateLayout();
}

void TQ7CustomButtonEdit::SetBtnWidth(int index, int width)
{
    // The button itself stores the width, and `LayoutButtons` reads it back from there.
    GetButton(index)->resize(width, GetButton(index)->height());
    UpdateLayout();
}

void TQ7CustomButtonEdit::SetFlatButtonColor(Color color)
{
    flatButtonColor_ = color;
    UpdateColors();
}

void TQ7CustomButtonEdit::SetColor(Color color)
{
    // The colour of the edit also resets that of the hot button, so a different
    // `SetFlatButtonColor` has to follow this call.
    flatButtonColor_ = color;
    TQ7CustomEdit::SetColor(color);
}

void TQ7CustomButtonEdit::SetFrameColor(Color color)
{
    pair_->SetFrameColor(color);
    TQ7CustomEdit::SetFrameColor(color);
}

QSize TQ7CustomButtonEdit::minimumSizeHint() const
{
    return TQ7CustomEdit::minimumSizeHint() + QSize(pair_->ButtonsWidth(), 0);
}

void TQ7CustomButtonEdit::UpdateColors()
{
    TQ7CustomEdit::UpdateColors();
    // The special colour shows only while the edit is hot and enabled.
    pair_->SetColor(IsHot() && isEnabled() ? flatButtonColor_ : GetColor());
}

void TQ7CustomButtonEdit::KeyDown(KeyStroke& key)
{
    TQ7CustomEdit::KeyDown(key);
    // Delete is refused here, while `KeyPress` refuses characters and Backspace. The early return
    // also means that Delete cannot serve as a shortcut while typing is off.
    if (key.key == Qt::Key_Delete && !allowKeyEdit_) {
        QApplication::beep();
        return key.Swallow();
    }
    for (const int index : {MAIN_BUTTON, ALT_BUTTON}) {
        TQ7ControlButton* button = GetButton(index);
        // The test for 0 keeps an empty stroke from matching an empty shortcut. If both buttons
        // have the same shortcut, the main one wins when it is visible and enabled.
        if (key.key != 0 && key == GetBtnShortCut(index) && GetBtnVisible(index) && button->isEnabled()) {
            // Swallowed before the click, so the stroke is already used up when the click handlers
            // run.
            key.Swallow();
            return button->click();
        }
    }
}

void TQ7CustomButtonEdit::KeyPress(QChar& key)
{
    TQ7CustomEdit::KeyPress(key);
    // Other control characters still pass, as they are neither printable nor Backspace.
    if (!allowKeyEdit_ && (IsPrintable(key) || key == CHAR_BACKSPACE)) {
        QApplication::beep();
        key = {};
    }
}

void TQ7CustomButtonEdit::resizeEvent(QResizeEvent*)
{
    UpdateLayout();
}

void TQ7CustomButtonEdit::changeEvent(QEvent* event)
{
    TQ7CustomEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        UpdateLayout();
}

void TQ7CustomButtonEdit::UpdateLayout()
{
    // The resize can lead back here through `resizeEvent`; at the new height the condition is
    // false, so it does not repeat.
    if (height() < FontLineHeight(font()))
        resize(width(), FontLineHeight(font()));
    const int buttons = pair_->ButtonsWidth();
    // In an edit of 200 by 21 with one button of 17, the pair starts at x = 181 and leaves 2
    // columns free. It is 18 high from y = 2, which leaves one row below, and `LayoutButtons`
    // leaves another, so the buttons also keep 2 rows from the bottom.
    const QRect place(width() - buttons - BORDER, BORDER, buttons, height() - 3);
    // Mirrors the place for right-to-left layouts, where the pair stands at the left.
    pair_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), place));
    // Must follow `setGeometry`, because it takes the button height from the pair.
    pair_->LayoutButtons();
    const int besideButtons = TEXT_MARGIN + buttons;
    // The wide margin goes on the side of the buttons, so text does not run under them. With both
    // hidden, the two margins are equal.
    setTextMargins(isRightToLeft() ? besideButtons : TEXT_MARGIN, 0, isRightToLeft() ? TEXT_MARGIN : besideButtons, 0);
}
