#include "platform/code_page.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr char16_t INVALID = 0xFFFD;
constexpr std::uint64_t ASCII_MASK = 0x8080808080808080;

/// Both directions as tables, read once from Qt's converter. Opening a converter costs more than converting a field,
/// and one that is kept carries state from text to text.
struct Tables {
    Tables()
    {
        QStringDecoder decoder("GBK");
        if (!decoder.isValid())
            qFatal("This build of Qt has no GBK converter");

        // Every pair at once, since each call of the converter costs as much as a few hundred characters. The line
        // break after each ends whatever an invalid pair has begun.
        std::vector<std::uint16_t> pairs{0x80};
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail)
                pairs.push_back(static_cast<std::uint16_t>(lead << 8 | trail));
        }
        QByteArray bytes(std::ssize(pairs) * 3, Qt::Uninitialized);
        char* out = bytes.data();
        for (const std::uint16_t code : pairs) {
            if (code > 0xFF)
                *out++ = static_cast<char>(code >> 8);
            *out++ = static_cast<char>(code);
            *out++ = '\n';
        }
        bytes.truncate(out - bytes.constData());

        const QString texts = decoder(bytes);
        const QChar* next = texts.constData();
        const QChar* const end = next + texts.size();
        for (const std::uint16_t code : pairs) {
            const QChar* const lineEnd = std::find(next, end, u'\n');
            if (lineEnd == end)
                qFatal("The GBK converter lost a line break");
            if (lineEnd - next == 1 && *next != INVALID && next->unicode() >= 0x80) {
                characters[code] = next->unicode();
                codes[next->unicode()] = code;
            }
            next = lineEnd + 1;
        }
    }

    std::array<char16_t, 0x10000> characters{};
    std::array<std::uint16_t, 0x10000> codes{};
};

const Tables& GetTables()
{
    static const Tables tables;
    return tables;
}

/// The one or two bytes of a UTF-16 unit. A surrogate pair is one character, which its low half stands for.
std::uint16_t CodeOf(QChar unit)
{
    if (unit.unicode() < 0x80)
        return unit.unicode();
    const std::uint16_t code = GetTables().codes[unit.unicode()];
    return code ? code : '?';
}

int WidthOf(QChar unit)
{
    return unit.isHighSurrogate() ? 0 : CodeOf(unit) > 0xFF ? 2 : 1;
}

} // namespace

QString FromCodePage(QByteArrayView bytes)
{
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = next + bytes.size();
    if (std::all_of(next, end, [](unsigned char byte) { return byte < 0x80; }))
        return QString::fromLatin1(bytes);

    const auto& characters = GetTables().characters;
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    while (next != end) {
        // Files are mostly ASCII, which goes eight bytes at a time.
        for (std::uint64_t word; end - next >= 8 && (std::memcpy(&word, next, 8), (word & ASCII_MASK) == 0);) {
            for (int i = 0; i < 8; ++i)
                *out++ = QChar(*next++);
        }
        if (next == end)
            break;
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
        if (bytes < 0)
            return text.left(count > 0 && text[count - 1].isHighSurrogate() ? count - 1 : count);
    }
    return text;
}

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
