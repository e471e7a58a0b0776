/*
 * Keeps a number in a line edit whose text itself holds the value. ReadNumberText turns the text
 * into a Currency and FormatValue turns a Currency back into text, so a value that was set is read
 * back as the format shows it. KeyPress refuses unfitting characters during typing; DoExit and
 * FinishEntry apply the range and rewrite the text.
 */
#include "controls/edits/numeric_edit.h"

#include "controls/input/handlers.h"
#include "platform/format.h"

#include <QApplication>

namespace {

constexpr QChar POINT = u'.';

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool HasSign(QStringView text)
{
    return text.contains(u'+') || text.contains(u'-');
}

} // namespace

std::optional<Currency> ReadNumberText(const QString& text)
{
    // "(1,250.50)" is reduced to "1250.50", and its bracket then makes it "-1250.50". A lone "-"
    // leaves nothing and reads as 0.
    QString number = text;
    number.removeIf([](QChar character) { return !IsDigit(character) && character != POINT; });
    if (number.isEmpty())
        return Currency();
    if (text.contains(u'-') || text.contains(u'('))
        number.prepend(u'-');
    return Currency::Parse(number);
}

TQ7NumericEdit::TQ7NumericEdit(QWidget* parent)
    : TQ7CustomEdit(parent)
{
    SetAlignment(Qt::AlignRight);
    setText("0");
}

Currency TQ7NumericEdit::GetValue()
{
    if (text().isEmpty()) {
        if (allowBlank_)
            return blankValue_;
        SetText(FormatValue(min_));
    }
    return TextToValue();
}

void TQ7NumericEdit::SetValue(Currency value)
{
    // A text that is no number must not pass for a 0 that is already there.
    if (value != ReadNumberText(text()))
        SetText(FormatValue(value));
}

Currency TQ7NumericEdit::FinishEntry()
{
    // Unlike in DoExit, a refused correction holds nothing up: the entered value stays and is
    // formatted. Reading the result back includes the rounding, so under "0.##" an entry of 1.234
    // gives 1.23.
    if (!allowBlank_ || !text().isEmpty()) {
        const Currency entered = TextToValue();
        SetText(FormatValue(CheckRangeValue(entered).value_or(entered)));
    }
    return GetValue();
}

Currency TQ7NumericEdit::TextToValue() const
{
    const auto value = ReadNumberText(text());
    if (!value)
        QApplication::beep();
    return value.value_or(0);
}

QString TQ7NumericEdit::FormatValue(Currency value) const
{
    return FormatNumber(displayFormat_, value);
}

void TQ7NumericEdit::SetDisplayFormat(const QString& format)
{
    if (format == displayFormat_)
        return;
    displayFormat_ = format;
    SetText(FormatValue(GetValue()));
}

void TQ7NumericEdit::SetIntegersOnly(bool on)
{
    if (!std::exchange(integersOnly_, on) && on)
        SetValue(GetIntValue());
}

void TQ7NumericEdit::SetMin(Currency value)
{
    // Pushing the other end along keeps min_ <= max_, which std::clamp requires. In a range of 0
    // to 10, a minimum of 20 gives 20 to 20, and equal ends are checked only while checkRange_ is
    // on.
    min_ = value;
    max_ = std::max(max_, value);
}

void TQ7NumericEdit::SetMax(Currency value)
{
    max_ = value;
    min_ = std::min(min_, value);
}

void TQ7NumericEdit::DoEnter(Qt::FocusReason reason)
{
    if (!allowBlank_)
        SetText(FormatValue(TextToValue()));
    TQ7CustomEdit::DoEnter(reason);
}

void TQ7NumericEdit::DoExit()
{
    if (!allowBlank_ || !text().isEmpty()) {
        const auto value = CheckRangeValue(TextToValue());
        // A refused correction leaves the entered text as it is and skips the base's exit
        // handling.
        if (!value)
            return Events()->RefuseLeave();
        SetText(FormatValue(*value));
    }
    TQ7CustomEdit::DoExit();
}

void TQ7NumericEdit::KeyPress(QChar& key)
{
    // The base goes first, so a key that it changes is judged in its final form, and one that it
    // swallowed causes no beep.
    TQ7CustomEdit::KeyPress(key);
    if (key.isNull() || IsValidChar(key))
        return;
    key = {};
    QApplication::beep();
}

bool TQ7NumericEdit::IsValidChar(QChar character) const
{
    const QString all = text();
    const QString selection = selectedText();
    const bool atStart = (hasSelectedText() ? selectionStart() : cursorPosition()) == 0;
    // A second point or sign is accepted only if the selection, which typing replaces, holds the
    // first.
    if (character == POINT)
        return !integersOnly_ && (!all.contains(POINT) || selection.contains(POINT));
    if (character == u'+' || character == u'-')
        return atStart && (!HasSign(all) || HasSign(selection));
    if (!IsDigit(character) && (IsPrintable(character) || character == CHAR_ENTER))
        return false;
    // Nothing may go before a leading sign: "1" typed in front of "-5" would give "1-5", which
    // reads as -15.
    return !atStart || hasSelectedText() || !HasSign(all.left(1));
}

std::optional<Currency> TQ7NumericEdit::CheckRangeValue(Currency value)
{
    const Currency adjusted = min_ != max_ || checkRange_ ? std::clamp(value, min_, max_) : value;
    if (adjusted == value)
        return value;
    bool autoCorrect = true;
    // A handler that fails yields the minimum rather than a refusal, so its failure cannot hold
    // the focus in the edit.
    if (onRangeError && !RunHandler([&] { autoCorrect = onRangeError(value, adjusted); }))
        return min_;
    return autoCorrect ? std::optional(adjusted) : std::nullopt;
}
