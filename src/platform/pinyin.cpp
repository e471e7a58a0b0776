/*
 * Turns text into search capitals by walking its bytes in the code page. A byte that can lead,
 * followed by one that can trail, is looked up as a pair in `SpellPair`; any other byte is judged
 * alone. The `QString` form converts to the code page, runs the byte form and converts back.
 */
#include "platform/pinyin.h"

#include "platform/code_page.h"

#include <cstdint>

namespace {

#include "platform/pinyin_tables.inc"

constexpr int FIRST_LEAD = 0x81;
constexpr int FIRST_TRAIL = 0x40;
// One row of the table: the trails 0x40 to 0xFE.
constexpr int TRAILS = 191;

constexpr const char* GREEK[] = {"A", "B", "G", "D", "E", "Z", "E", "TH", "I",  "K",  "L",  "M",
                                 "N", "X", "O", "P", "R", "S", "T", "U",  "PH", "KH", "PS", "O"};

bool IsLetterOrDigit(int c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// The number for which an enumerated, circled or Roman numeral of row A2 stands.
QByteArray Numeral(int trail)
{
    // First trail and length of each run: 0xC7 lies in the run from 0xC5 and gives 3.
    constexpr std::pair<int, int> runs[] = {{0xA1, 10}, {0xB1, 20}, {0xC5, 20}, {0xD9, 10}, {0xE5, 10}, {0xF1, 12}};
    for (const auto& [first, count] : runs) {
        if (trail >= first && trail < first + count)
            return QByteArray::number(trail - first + 1);
    }
    return {};
}

QByteArray SpellPair(int lead, int trail, int flags)
{
    QByteArray unknown = flags & PINYIN_MARK_UNKNOWN ? "?" : "";
    // A row ends at 0xFE, so a trail of 0xFF would read the first entry of the next row.
    if (lead == 0xFF || trail == 0xFF)
        return unknown;

    switch (lead) {
    case 0xA2:
        return trail >= 0xA1 ? Numeral(trail) : unknown;
    case 0xA3:
        if (trail < 0xA1)
            return unknown;
        // Row A3 repeats ASCII with 0x80 added: trail 0xB1 gives "1".
        return flags & PINYIN_KEEP_SYMBOLS || IsLetterOrDigit(trail - 0x80) ? QByteArray(1, char(trail - 0x80)) : "";
    case 0xA6:
        // Both cases of the alphabet share one list of spellings: 0xA3 and 0xC3 each give "G".
        for (const int first : {0xA1, 0xC1}) {
            if (trail >= first && trail < first + int(std::size(GREEK)))
                return GREEK[trail - first];
        }
        return unknown;
    default:
        // For the pair B0 A1 the index is 47 * 191 + 97 = 9074.
        const int syllable = CHARACTERS[(lead - FIRST_LEAD) * TRAILS + trail - FIRST_TRAIL];
        // A length of -1 takes the syllable up to its terminator, 1 only its first letter.
        return syllable == 0 ? unknown : QByteArray(SYLLABLES[syllable], flags & PINYIN_SYLLABLES ? -1 : 1);
    }
}

} // namespace

QByteArray GetPinYinBytes(QByteArrayView text, int flags)
{
    QByteArray result;
    // Gives 0 past the end, which is no trail, so a lead byte that ends the text is treated as a
    // single byte.
    const auto byteAt = [&](qsizetype i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    for (qsizetype i = 0; flags >= 0 && i < text.size(); ++i) {
        const int byte = byteAt(i);
        if (byte >= FIRST_LEAD && byteAt(i + 1) >= FIRST_TRAIL)
            result += SpellPair(byte, byteAt(++i), flags);
        else if (flags & PINYIN_KEEP_SYMBOLS || IsLetterOrDigit(byte))
            result += static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
    }
    return result;
}

QString GetPinYin(const QString& text, int flags)
{
    return FromCodePage(GetPinYinBytes(ToCodePage(text), flags));
}
