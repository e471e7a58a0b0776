/*
 * Builds zip archives in memory, and on top of them the smallest set of parts that makes a
 * one-sheet workbook. Each member is compressed and written behind a local header, while a
 * matching directory entry is gathered on the side. The directory and its end record follow the
 * last member, since they need every offset and size.
 */
#include "tests/support/zip_package.h"

#include "platform/little_endian.h"

#include <zlib.h>

#include <stdexcept>

namespace {

// Compresses in a single call and throws when zlib does not report the end of the stream.
QByteArray Deflated(const QByteArray& bytes)
{
    z_stream stream{};
    // A negative window size makes zlib leave out its own header and checksum; a zip member holds
    // the bare deflate stream.
    constexpr int RAW = -15;
    constexpr int MEMORY_LEVEL = 8;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RAW, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // With room for the worst case, one `deflate` call with Z_FINISH can complete; the surplus is
    // cut off below.
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate");
    packed.resize(static_cast<qsizetype>(stream.total_out));
    return packed;
}

} // namespace

QByteArray ZipPackage(const std::vector<std::pair<QString, QByteArray>>& members)
{
    constexpr std::uint32_t LOCAL_HEADER = 0x04034B50;
    constexpr std::uint32_t CENTRAL_HEADER = 0x02014B50;
    constexpr std::uint32_t END_OF_DIRECTORY = 0x06054B50;
    constexpr std::uint16_t VERSION = 20;
    constexpr std::uint16_t DEFLATED = 8;
    // 1 January 2024, at midnight, as the archive writes days.
    constexpr std::uint16_t DAY = ((2024 - 1980) << 9) | (1 << 5) | 1;

    QByteArray archive;
    QByteArray directory;
    for (const auto& [name, bytes] : members) {
        const QByteArray path = name.toUtf8();
        const QByteArray packed = Deflated(bytes);
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size())));
        // The checksum is taken over the unpacked bytes. Both headers carry the same three values
        // in this order, so they are built once.
        const QByteArray sizes = DoubleWords(crc, packed.size(), bytes.size());
        // Must be taken before the member is appended: it is where the local header will start, 0
        // for the first member.
        const auto offset = static_cast<std::uint32_t>(archive.size());
        archive += DoubleWords(LOCAL_HEADER) + Words(VERSION, 0, DEFLATED, 0, DAY) + sizes + Words(path.size(), 0)
                   + path + packed;
        directory += DoubleWords(CENTRAL_HEADER) + Words(VERSION, VERSION, 0, DEFLATED, 0, DAY) + sizes
                     + Words(path.size(), 0, 0, 0, 0) + DoubleWords(0, offset) + path;
    }
    const auto count = static_cast<std::uint16_t>(members.size());
    // The directory starts right where the members end, so the archive's size is also the
    // directory's offset. With no members this leaves just the end record.
    return archive + directory + DoubleWords(END_OF_DIRECTORY) + Words(0, 0, count, count)
           + DoubleWords(directory.size(), archive.size()) + Words(0);
}

// The workbook names its sheet by rId1, and the relationships part leads from there to the sheet's
// file. The XML pieces are inserted as given, so the caller must escape text in them.
QByteArray XlsxPackage(const QByteArray& sheetData, const QByteArray& sharedStrings,
                       const QByteArray& moreRelationships,
                       const std::vector<std::pair<QString, QByteArray>>& moreMembers)
{
    constexpr char MAIN[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    constexpr char RELATIONSHIPS[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray relationship = QByteArray(RELATIONSHIPS) + '/';
    QByteArray links =
        "<Relationship Id=\"rId1\" Type=\"" + relationship + "worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    std::vector<std::pair<QString, QByteArray>> members{
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"xl/workbook.xml", "<workbook xmlns=\"" + QByteArray(MAIN) + "\" xmlns:r=\"" + RELATIONSHIPS
                                + "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet xmlns=\"" + QByteArray(MAIN) + "\"><sheetData>" + sheetData + "</sheetData></worksheet>"},
    };
    // Null and empty differ here: an empty but non-null array still writes a string table, one
    // without items. Further relationships must avoid rId1, and rId2 too when the table is
    // present.
    if (!sharedStrings.isNull()) {
        links += "<Relationship Id=\"rId2\" Type=\"" + relationship + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
        members.emplace_back("xl/sharedStrings.xml",
                             "<sst xmlns=\"" + QByteArray(MAIN) + "\">" + sharedStrings + "</sst>");
    }
    // Written only now, because the links are complete only after the string table has been
    // decided on.
    members.emplace_back("xl/_rels/workbook.xml.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/"
                                                       "package/2006/relationships\">"
                                                           + links + moreRelationships + "</Relationships>");
    members.insert(members.end(), moreMembers.begin(), moreMembers.end());
    return ZipPackage(members);
}
