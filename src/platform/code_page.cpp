/*
 * Converts text to and from code page bytes by table lookup, and measures, cuts and orders text by
 * those bytes without converting it. Measuring, cutting and ordering take each unit's code from
 * the same helper as encoding, so a limit checked here agrees with the bytes written.
 */
#include "platform/code_page.h"

#include "platform/code_page_tables.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char16_t INVALID = 0xFFFD;
constexpr std::uint64_t ASCII_MASK = 0x8080808080808080;

/// The one or two bytes of a UTF-16 unit. A surrogate pair is one character, which its low half stands for.
std::uint16_t CodeOf(QChar unit)
{
    if (unit.unicode() < 0x80)
        return unit.unicode();
    const std::uint16_t code = CODE_PAGE_CODES[unit.unicode()];
    return code ? code : '?';
}

int WidthOf(QChar unit)
{
    // A high surrogate counts nothing, just as ToCodePage skips it, so a pair is counted once.
    return unit.isHighSurrogate() ? 0 : CodeOf(unit) > 0xFF ? 2 : 1;
}

} // namespace

QString FromCodePage(QByteArrayView bytes)
{
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = next + bytes.size();
    if (std::all_of(next, end, [](unsigned char byte) { return byte < 0x80; }))
        return QString::fromLatin1(bytes);

    const auto& characters = CODE_PAGE_CHARACTERS;
    // A character takes at least one byte, so one unit per byte is room enough; the unused end is
    // cut off below.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    while (next != end) {
        // Files are mostly ASCII, which goes eight bytes at a time.
        for (std::uint64_t word; end - next >= 8 && (std::memcpy(&word, next, 8), (word & ASCII_MASK) == 0);) {
            for (int i = 0; i < 8; ++i)
                *out++ = QChar(*next++);
        }
        // The fast loop may have used up the input, and reading a lead byte would then pass its
        // end.
        if (next == end)
            break;
        // Bytes 0xD6 0xD0 are looked up as 0xD6D0. The second byte is consumed only when that
        // entry is not zero; otherwise it is read again as the start of the next character.
        const unsigned char lead = *next++;
        if (lead < 0x80)
            *out++ = QChar(lead);
        else if (next != end && characters[lead << 8 | *next])
            *out++ = characters[lead << 8 | *next++];
        else
            *out++ = characters[lead] ? characters[lead] : INVALID;
    }
    text.truncate(out - text.constData());
    return text;
}

QByteArray ToCodePage(QStringView text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar unit : text) {
        if (unit.isHighSurrogate())
            continue;
        const std::uint16_t code = CodeOf(unit);
        if (code > 0xFF)
            *out++ = static_cast<char>(code >> 8);
        *out++ = static_cast<char>(code);
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

int ByteLength(QStringView text)
{
    int length = 0;
    for (const QChar unit : text)
        length += WidthOf(unit);
    return length;
}

QString LeftBytes(const QString& text, int bytes)
{
    if (text.size() * 2 <= bytes)
        return text;
    qsizetype count = 0;
    for (; count < text.size(); ++count) {
        bytes -= WidthOf(text[count]);
        // A high surrogate has already passed at no cost when its low half does not fit, so the
        // cut steps back over it.
        if (bytes < 0)
            return text.left(count > 0 && text[count - 1].isHighSurrogate() ? count - 1 : count);
    }
    return text;
}

// Two different characters that the code page lacks both count as "?", so 0 does not prove the
// texts equal. A text that is the start of the other comes first.
int CompareBytes(const QString& left, const QString& right)
{
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (left[i] == right[i])
            continue;
        if (const int difference = CodeOf(left[i]) - CodeOf(right[i]))
            return difference < 0 ? -1 : 1;
    }
    return left.size() == right.size() ? 0 : left.size() < right.size() ? -1 : 1;
}
