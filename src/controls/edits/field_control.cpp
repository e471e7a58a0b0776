/*
 * Holds the state that the field controls share and turns it into colours, a frame and key
 * handling. The control passes its events to FollowState, which records focus and hover and has
 * UpdateColors write the matching background into the palette. GetColor picks that background, and
 * the frame is drawn with it too. LimitEntry and InCase are free functions that work on text
 * alone.
 */
#include "controls/edits/field_control.h"

#include "platform/code_page.h"
#include "platform/text.h"

#include <QEvent>

FieldControl::FieldControl(QWidget* control, bool severalLines)
    : ControlInput(control)
    , FrameControlled(control)
    , label_(new TBoundLabel(control, severalLines))
{
    SetFontColor(control, clWindowText);
    FieldControl::UpdateColors();
}

FieldControl::~FieldControl()
{
    // A QPointer turns null if the label has already been destroyed, and deleting null does
    // nothing.
    delete label_;
}

Color FieldControl::GetColor() const
{
    return !Control()->isEnabled() ? disabledColor_ : focused_ ? focusColor_ : normalColor_;
}

void FieldControl::SetColor(Color color)
{
    parentColor_ = false;
    SetNormalColor(color);
}

void FieldControl::SetParentColor(bool on)
{
    parentColor_ = on;
    if (on)
        SetNormalColor(ParentColorOf(Control(), normalColor_));
}

void FieldControl::SetNormalColor(Color color)
{
    // While both colours are equal, the focus colour moves along with the normal one. Once
    // SetFocusColor has made them differ, it stays as it is.
    if (focusColor_ == normalColor_)
        focusColor_ = color;
    normalColor_ = color;
    UpdateColors();
}

void FieldControl::SetDisabledColor(Color color)
{
    disabledColor_ = color;
    UpdateColors();
}

void FieldControl::SetFocusColor(Color color)
{
    focusColor_ = color;
    UpdateColors();
}

void FieldControl::SetFrameHotTrack(bool on)
{
    if (SetAndRepaint(Control(), frameHotTrack_, on) && on)
        frameSides_ = ALL_SIDES;
}

void FieldControl::UpdateColors()
{
    QPalette palette = Control()->palette();
    palette.setColor(QPalette::Base, ToQColor(GetColor()));
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
    Control()->setPalette(palette);
    Control()->update();
}

void FieldControl::FollowState(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        focused_ = event.type() == QEvent::FocusIn;
        return UpdateColors();
    case QEvent::Enter:
    case QEvent::Leave:
        mouseInside_ = event.type() == QEvent::Enter;
        return UpdateColors();
    case QEvent::EnabledChange:
        return UpdateColors();
    case QEvent::Paint:
        // A parent tells nobody of a new colour, but its children are painted again.
        if (parentColor_ && ParentColorOf(Control(), normalColor_) != normalColor_)
            SetParentColor(true);
        return;
    default:
        return;
    }
}

void FieldControl::DrawFieldFrame(QPainter& painter) const
{
    const Color frame = frameHotTrack_ && IsHot() ? frameHotColor_ : frameColor_;
    DrawControlFrame(painter, Control()->size(), false, frameSides_, frame, GetColor());
}

QSize FieldControl::FieldSize(int width) const
{
    return {width, std::max(22, FontLineHeight(Control()->font()) + 4)};
}

void FieldControl::KeyPress(QChar& key)
{
    if (!tabOnEnter_ || key != CHAR_ENTER)
        return ControlInput::KeyPress(key);
    key = {};
    PostTabKey(Control());
}

EditState LimitEntry(const QString& before, EditState edited, int maxBytes)
{
    if (maxBytes <= 0 || ByteLength(edited.text) <= maxBytes)
        return edited;
    const QString head = edited.text.left(edited.caret);
    const QString tail = edited.text.mid(edited.caret);
    // Counts the characters before the caret that the old text starts with too. For "abcd" with
    // "XYZ" entered after "ab" and a limit of 6, head is "abXYZ", tail "cd" and kept 2. Four bytes
    // are left for the head, so the result is "abXYcd" with the caret at 4.
    const qsizetype kept = std::mismatch(head.begin(), head.end(), before.begin(), before.end()).first - head.begin();
    const qsizetype fitting = LeftBytes(head, std::max(0, maxBytes - ByteLength(tail))).size();

    // A text that was set too long from code is not cut, but it does not grow either.
    const qsizetype oldHead = std::max<qsizetype>(0, before.size() - tail.size());
    // oldHead keeps a repeated letter from passing as old text. With "aaaa", a limit of 3 and
    // another "a" typed at position 2, kept is 3 but oldHead is 2, so the text stays "aaaa".
    const qsizetype caret = std::max(fitting, std::min(kept, oldHead));
    return {head.left(caret) + tail, caret};
}

QString InCase(const QString& text, TCharCase charCase)
{
    return charCase == ecUpperCase ? UpperCase(text) : charCase == ecLowerCase ? LowerCase(text) : text;
}
