#include "platform/compound_file.h"

#include "platform/little_endian.h"

#include <algorithm>

// The sectors are, in order: the stream, the directory, the allocation table, and the list of that table's sectors as
// far as the header has no room for it.

namespace {

constexpr qsizetype SECTOR_BYTES = 512;
constexpr qsizetype LINKS_PER_SECTOR = SECTOR_BYTES / 4;
constexpr qsizetype LINKS_IN_HEADER = 109;
constexpr qsizetype ENTRY_BYTES = 128;
/// A shorter stream would have to live in a table of small sectors.
constexpr qsizetype LEAST_STREAM_BYTES = 4096;

constexpr std::uint32_t LIST_SECTOR = 0xFFFFFFFC;
constexpr std::uint32_t TABLE_SECTOR = 0xFFFFFFFD;
constexpr std::uint32_t END_OF_CHAIN = 0xFFFFFFFE;
constexpr std::uint32_t NONE = 0xFFFFFFFF;

enum class EntryType : char { Unused = 0, Stream = 2, Root = 5 };

qsizetype CeilDivide(qsizetype count, qsizetype unit)
{
    return (count + unit - 1) / unit;
}

QByteArray Entry(QStringView name, EntryType type, std::uint32_t child, std::uint32_t firstSector, qsizetype size)
{
    constexpr char BLACK = 1;
    const QByteArray entry = Utf16(name).leftJustified(64, '\0') + Words(name.isEmpty() ? 0 : name.size() * 2 + 2)
                             + static_cast<char>(type) + BLACK + DoubleWords(NONE, NONE, child);
    return entry.leftJustified(ENTRY_BYTES - 12, '\0') + DoubleWords(firstSector, size, 0);
}

/// `count` sector numbers from `first` on, filled up to `room` with `NONE`.
QByteArray Links(qsizetype first, qsizetype count, qsizetype room)
{
    QByteArray links;
    for (qsizetype i = 0; i < room; ++i)
        links += DoubleWords(i < count ? first + i : NONE);
    return links;
}

} // namespace

QByteArray CompoundFile(QStringView streamName, const QByteArray& stream)
{
    const qsizetype streamSectors = CeilDivide(std::max(stream.size(), LEAST_STREAM_BYTES), SECTOR_BYTES);
    const qsizetype directoryAt = streamSectors;
    const qsizetype tableAt = directoryAt + 1;
    qsizetype tableSectors = 0;
    qsizetype listSectors = 0;
    while (tableSectors * LINKS_PER_SECTOR < tableAt + tableSectors + listSectors) {
        ++tableSectors;
        listSectors = CeilDivide(std::max<qsizetype>(tableSectors - LINKS_IN_HEADER, 0), LINKS_PER_SECTOR - 1);
    }
    const qsizetype listAt = tableAt + tableSectors;

    QByteArray file = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(16, '\0')
                      + Words(0x003E, 3, 0xFFFE, 9, 6, 0, 0, 0)
                      + DoubleWords(0, tableSectors, directoryAt, 0, LEAST_STREAM_BYTES, END_OF_CHAIN, 0,
                                    listSectors ? listAt : END_OF_CHAIN, listSectors)
                      + Links(tableAt, tableSectors, LINKS_IN_HEADER);

    file += stream.leftJustified(streamSectors * SECTOR_BYTES, '\0');

    file += Entry(u"Root Entry", EntryType::Root, 1, END_OF_CHAIN, 0)
            + Entry(streamName, EntryType::Stream, NONE, 0, streamSectors * SECTOR_BYTES)
            + Entry({}, EntryType::Unused, NONE, 0, 0).repeated(2);

    const QByteArray table = Links(1, streamSectors - 1, streamSectors - 1) + DoubleWords(END_OF_CHAIN, END_OF_CHAIN)
                             + DoubleWords(TABLE_SECTOR).repeated(tableSectors)
                             + DoubleWords(LIST_SECTOR).repeated(listSectors);
    file += table.leftJustified(tableSectors * SECTOR_BYTES, '\xFF');

    for (qsizetype sector = 0; sector < listSectors; ++sector) {
        const qsizetype listed = LINKS_IN_HEADER + sector * (LINKS_PER_SECTOR - 1);
        file += Links(tableAt + listed, tableSectors - listed, LINKS_PER_SECTOR - 1)
                + DoubleWords(sector + 1 < listSectors ? listAt + sector + 1 : END_OF_CHAIN);
    }
    return file;
}
