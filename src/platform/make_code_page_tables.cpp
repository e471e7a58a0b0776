// Writes both directions of code page 936 as tables in C++, read from Qt's converter, so that a library starts with
// them in place of asking the converter for every pair at each start. Run by the build: make_code_page_tables OUTPUT

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr char16_t INVALID = 0xFFFD;

template <typename Value>
void WriteTable(QByteArray& out, const char* declaration, const std::array<Value, 0x10000>& table)
{
    out += declaration;
    out += " = {";
    for (std::size_t code = 0; code < table.size(); ++code) {
        if (code % 16 == 0)
            out += "\n   ";
        out += ' ';
        out += QByteArray::number(table[code]);
        out += ',';
    }
    out += "\n};\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_code_page_tables OUTPUT\n");
        return EXIT_FAILURE;
    }
    QStringDecoder decoder("GBK");
    if (!decoder.isValid()) {
        std::fprintf(stderr, "This build of Qt has no GBK converter\n");
        return EXIT_FAILURE;
    }

    // Every pair at once, since each call of the converter costs as much as a few hundred characters. The line break
    // after each ends whatever an invalid pair has begun.
    std::vector<std::uint16_t> pairs{0x80};
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail)
            pairs.push_back(static_cast<std::uint16_t>(lead << 8 | trail));
    }
    QByteArray bytes;
    for (const std::uint16_t code : pairs) {
        if (code > 0xFF)
            bytes += static_cast<char>(code >> 8);
        bytes += static_cast<char>(code);
        bytes += '\n';
    }

    std::array<char16_t, 0x10000> characters{};
    std::array<std::uint16_t, 0x10000> codes{};
    const QString texts = decoder(bytes);
    const QChar* next = texts.constData();
    const QChar* const end = next + texts.size();
    for (const std::uint16_t code : pairs) {
        const QChar* const lineEnd = std::find(next, end, u'\n');
        if (lineEnd == end) {
            std::fprintf(stderr, "The GBK converter lost a line break\n");
            return EXIT_FAILURE;
        }
        if (lineEnd - next == 1 && *next != INVALID && next->unicode() >= 0x80) {
            characters[code] = next->unicode();
            codes[next->unicode()] = code;
        }
        next = lineEnd + 1;
    }

    QByteArray out =
        "// Made by make_code_page_tables from Qt's GBK converter.\n\n#include \"platform/code_page_tables.h\"\n\n";
    WriteTable(out, "const std::array<char16_t, 0x10000> CODE_PAGE_CHARACTERS", characters);
    out += '\n';
    WriteTable(out, "const std::array<std::uint16_t, 0x10000> CODE_PAGE_CODES", codes);

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
