/*
 * Trims, compares, searches, parses and splits text with case rules for ASCII letters only.
 * Comparing and searching rest on `Upper`, which keeps the length of a text, so positions in a
 * converted copy hold for the original. The number parsers eat a view from its front with the
 * `Take` helpers and give nothing unless the whole text fits.
 */
#include "platform/text.h"

#include "platform/code_page.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool IsSpace(QChar c)
{
    // Covers tabs, line breaks and the other control characters, but not the no-break space
    // U+00A0.
    return c.unicode() <= u' ';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QChar Upper(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

QChar Lower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
}

/// Leaves the text shared when no character changes.
QString Mapped(QString text, QChar (*map)(QChar))
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Reads through `at`, because `[]` on a string that can be changed would detach it from
        // its other copies.
        if (const QChar mapped = map(text.at(i)); mapped != text.at(i))
            text[i] = mapped;
    }
    return text;
}

// Moves the view past `start` only on a match, so a caller can try one prefix after another. Case
// does not count: "0X" and "E" are taken too.
bool Take(QStringView& text, QStringView start)
{
    if (text.size() < start.size() || !SameText(text.first(start.size()), start))
        return false;
    text = text.sliced(start.size());
    return true;
}

/// True for a minus.
bool TakeSign(QStringView& text)
{
    // Takes one sign at most: "+-5" leaves "-5", which the digits then refuse.
    return !Take(text, u"+") && Take(text, u"-");
}

QStringView TakeDigits(QStringView& text)
{
    const QStringView digits(text.begin(), std::find_if_not(text.begin(), text.end(), IsDigit));
    text = text.sliced(digits.size());
    return digits;
}

/// Hexadecimal digits give the bits of the value, so that $FFFFFFFF is -1 in 32 bits.
template <typename Integer>
std::optional<Integer> ParseInteger(QStringView text)
{
    using Bits = std::make_unsigned_t<Integer>;
    while (Take(text, u" ")) {}
    const bool negative = TakeSign(text);
    const bool hexadecimal = Take(text, u"$") || Take(text, u"0x");
    // Refuses a text that ends after its sign or prefix, such as "-" or "$".
    if (text.isEmpty())
        return std::nullopt;

    const Bits base = hexadecimal ? 16 : 10;
    // A negative decimal may be one larger, as -2147483648 has no positive counterpart in 32 bits.
    const Bits limit = hexadecimal ? std::numeric_limits<Bits>::max()
                                   : static_cast<Bits>(std::numeric_limits<Integer>::max()) + (negative ? 1 : 0);
    Bits value = 0;
    for (const QChar c : text) {
        // A letter counts from 10 in either base, so "A" is refused in a decimal number and "G" in
        // a hexadecimal one by the check below.
        const Bits digit = IsDigit(c) ? c.unicode() - u'0' : Upper(c) >= u'A' ? Upper(c).unicode() - u'A' + 10 : base;
        // Tests before multiplying, as the product could overflow. For 2147483648 the last step
        // compares 214748364 with (2147483647 - 8) / 10 = 214748363 and refuses; with a minus the
        // limit is one higher and it passes.
        if (digit >= base || value > (limit - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    // Negates in unsigned arithmetic, where the smallest integer does not overflow.
    return static_cast<Integer>(negative ? 0 - value : value);
}

} // namespace

QStringView TrimView(QStringView text)
{
    while (!text.isEmpty() && IsSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsSpace(text.back()))
        text.chop(1);
    return text;
}

QString Trim(const QString& text)
{
    const QStringView trimmed = TrimView(text);
    // Hands back the shared string when there was nothing to strip.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QString TrimLeft(const QString& text)
{
    return text.mid(std::find_if_not(text.begin(), text.end(), IsSpace) - text.begin());
}

QString TrimRight(const QString& text)
{
    // The distance from the last kept character to the front is the length to keep: 2 for " a ".
    return text.left(text.rend() - std::find_if_not(text.rbegin(), text.rend(), IsSpace));
}

bool IsBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), IsSpace);
}

QString UpperCase(QString text)
{
    return Mapped(std::move(text), Upper);
}

QString LowerCase(QString text)
{
    return Mapped(std::move(text), Lower);
}

bool SameText(QStringView left, QStringView right)
{
    // With both ends given, texts of different lengths are unequal.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](QChar a, QChar b) { return Upper(a) == Upper(b); });
}

bool SameText(const QString& left, const QString& right)
{
    return SameText(QStringView(left), QStringView(right));
}

int CompareText(const QString& left, const QString& right)
{
    return CompareBytes(UpperCase(left), UpperCase(right));
}

qsizetype IndexOfText(const QString& text, const QString& wanted, qsizetype from)
{
    // An empty `wanted` is not found anywhere, which also keeps `ReplaceText` from looping on the
    // spot.
    return wanted.isEmpty() ? -1 : UpperCase(text).indexOf(UpperCase(wanted), from);
}

bool ContainsText(const QString& text, const QString& wanted)
{
    return IndexOfText(text, wanted) >= 0;
}

bool StartsWithText(const QString& text, const QString& start)
{
    // `left` stops at the end of a shorter text, which then fails by its length.
    return SameText(QStringView(text).left(start.size()), QStringView(start));
}

QString ReplaceText(const QString& text, const QString& wanted, const QString& replacement)
{
    QString result;
    qsizetype done = 0;
    // Goes on behind each match in the original text, so replacements are not searched again: "aa"
    // to "b" turns "aaa" into "ba".
    for (qsizetype at; (at = IndexOfText(text, wanted, done)) >= 0; done = at + wanted.size())
        result += text.mid(done, at - done) + replacement;
    return result + text.mid(done);
}

std::optional<int> ParseInt(QStringView text)
{
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> ParseInt64(QStringView text)
{
    return ParseInteger<std::int64_t>(text);
}

// "-12.50e3" gives a minus, the digits "1250" and the exponent 3 - 2 = 1.
std::optional<Decimal> ParseDecimal(QStringView text)
{
    text = TrimView(text);
    Decimal number;
    number.negative = TakeSign(text);
    const QStringView whole = TakeDigits(text);
    const QStringView fraction = Take(text, u".") ? TakeDigits(text) : QStringView();
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;

    if (Take(text, u"e")) {
        const bool negative = TakeSign(text);
        const QStringView digits = TakeDigits(text);
        // Four digits at most keep the exponent far from overflowing; leading zeros count, so
        // "1e00005" is refused.
        if (digits.isEmpty() || digits.size() > 4)
            return std::nullopt;
        number.exponent = negative ? -digits.toInt() : digits.toInt();
    }
    if (!text.isEmpty())
        return std::nullopt;

    number.exponent -= static_cast<int>(fraction.size());
    for (const QStringView digits : {whole, fraction}) {
        for (const QChar digit : digits) {
            // Zeros are dropped until the first other digit, across the point as well: "0.05"
            // gives "5" and -2. Zero itself leaves `digits` empty.
            if (digit != u'0' || !number.digits.isEmpty())
                number.digits += digit.toLatin1();
        }
    }
    return number;
}

std::optional<double> ParseFloat(QStringView text)
{
    const auto number = ParseDecimal(text);
    if (!number)
        return std::nullopt;
    bool fits = false;
    // The leading "0" keeps the number readable when `digits` is empty. A value too large, such as
    // "1e999", is refused.
    const double value = ('0' + number->digits + 'e' + QByteArray::number(number->exponent)).toDouble(&fits);
    if (!fits || !std::isfinite(value))
        return std::nullopt;
    // Keeps "-0" from becoming a negative zero.
    return number->negative && value != 0 ? -value : value;
}

std::optional<bool> ParseBool(QStringView text)
{
    if (const auto number = ParseFloat(text))
        return *number != 0;
    const bool isTrue = SameText(text, u"True");
    return isTrue || SameText(text, u"False") ? std::optional(isTrue) : std::nullopt;
}

QStringList SplitLines(const QString& text)
{
    // CR LF must go first, or it would count as two line breaks.
    QStringList lines = QString(text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    // Splitting gives at least one item, so `last` is valid even for an empty text, which ends as
    // an empty list.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList SplitQuotedList(const QString& text, QChar separator)
{
    QStringList items;
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        // A separator that is itself a blank, such as a tab, must not be skipped, or empty items
        // would be lost.
        while (at < text.size() && IsSpace(text[at]) && text[at] != separator)
            ++at;
    };

    for (skipBlanks(); at < text.size();) {
        QString item;
        if (text[at] == u'"') {
            for (++at; at < text.size(); item += text[at++]) {
                // Steps past the quote and looks at what follows: a second quote is added to the
                // item, anything else ends it. An item without a closing quote runs to the end of
                // the text.
                if (text[at] == u'"' && (++at == text.size() || text[at] != u'"'))
                    break;
            }
        } else {
            // Takes nothing when it stands on a separator, which makes the empty item in "a,,b".
            while (at < text.size() && !IsSpace(text[at]) && text[at] != separator)
                item += text[at++];
        }
        items += item;

        skipBlanks();
        if (at < text.size() && text[at] == separator) {
            ++at;
            skipBlanks();
            // A separator at the end is followed by one more, empty item: "a," gives "a" and "".
            if (at == text.size())
                items += QString();
        }
    }
    return items;
}
