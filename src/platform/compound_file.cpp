/*
 * Writes and reads compound files, in which numbered sectors are joined into chains by an
 * allocation table. The writer works out where every part goes before it writes a byte, because
 * the header, directory and table name each other's sectors. The reader first checks the header
 * and loads the table, then finds the stream in the directory and follows its chain. Both sides
 * use the same fixed offsets, so a change to the layout of one must be matched in the other.
 */
#include "platform/compound_file.h"

#include "platform/error.h"
#include "platform/little_endian.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

// The sectors are, in order: the stream, the directory, the allocation table, and the list of that table's sectors as
// far as the header has no room for it.

namespace {

constexpr qsizetype SECTOR_BYTES = 512;
constexpr qsizetype LINKS_PER_SECTOR = SECTOR_BYTES / 4;
// The list starts at 0x4C in the header, and 76 + 109 * 4 = 512 fills it to its end.
constexpr qsizetype LINKS_IN_HEADER = 109;
constexpr qsizetype ENTRY_BYTES = 128;
/// A shorter stream would have to live in a table of small sectors.
constexpr qsizetype LEAST_STREAM_BYTES = 4096;

// These stand in the table where a sector number would. The reader takes END_OF_CHAIN as the end
// of a chain; the others fail its range check as damage.
constexpr std::uint32_t LIST_SECTOR = 0xFFFFFFFC;
constexpr std::uint32_t TABLE_SECTOR = 0xFFFFFFFD;
constexpr std::uint32_t END_OF_CHAIN = 0xFFFFFFFE;
constexpr std::uint32_t NONE = 0xFFFFFFFF;

enum class EntryType : char { Unused = 0, Stream = 2, Root = 5 };

constexpr qsizetype HEADER_BYTES = 512;
constexpr qsizetype NAME_BYTES = 64;
constexpr int MINI_SECTOR_SHIFT = 6;

qsizetype CeilDivide(qsizetype count, qsizetype unit)
{
    // Rounds up: 4097 bytes need (4097 + 511) / 512 = 9 sectors.
    return (count + unit - 1) / unit;
}

// A directory entry is exactly 128 bytes. The name may have at most 31 units, since the padding to
// 64 bytes does not cut a longer one and every later field would shift.
QByteArray Entry(QStringView name, EntryType type, std::uint32_t child, std::uint32_t firstSector, qsizetype size)
{
    constexpr char BLACK = 1;
    // The stored name length is in bytes and includes the closing zero, so "Root Entry" has 22.
    // The two NONE values are the left and right links to other members.
    const QByteArray entry = Utf16(name).leftJustified(64, '\0') + Words(name.isEmpty() ? 0 : name.size() * 2 + 2)
                             + static_cast<char>(type) + BLACK + DoubleWords(NONE, NONE, child);
    // Padding to 116 bytes puts the first sector at 0x74 and the size at 0x78, where StreamOf
    // reads them. The last zero is the size's upper half.
    return entry.leftJustified(ENTRY_BYTES - 12, '\0') + DoubleWords(firstSector, size, 0);
}

/// `count` sector numbers from `first` on, filled up to `room` with `NONE`.
QByteArray Links(qsizetype first, qsizetype count, qsizetype room)
{
    QByteArray links;
    // A count above the room is cut off and a negative one gives only NONE, so the header can be
    // given the full number of table sectors.
    for (qsizetype i = 0; i < room; ++i)
        links += DoubleWords(i < count ? first + i : NONE);
    return links;
}

} // namespace

QByteArray CompoundFile(QStringView streamName, const QByteArray& stream)
{
    // A stream of 100 bytes takes 4096 / 512 = 8 sectors. The directory records this padded size,
    // so whoever reads the stream back gets the zeros too.
    const qsizetype streamSectors = CeilDivide(std::max(stream.size(), LEAST_STREAM_BYTES), SECTOR_BYTES);
    const qsizetype directoryAt = streamSectors;
    const qsizetype tableAt = directoryAt + 1;
    qsizetype tableSectors = 0;
    qsizetype listSectors = 0;
    // The table also needs links for its own sectors and for the list's, so it is enlarged until
    // it covers itself. With 127 stream sectors and one for the directory, one table sector holds
    // 128 links but 129 are needed, so there are two.
    while (tableSectors * LINKS_PER_SECTOR < tableAt + tableSectors + listSectors) {
        ++tableSectors;
        // The last link of a list sector points to the next one, which leaves 127 for table
        // sectors. The first list sector is needed at 110 table sectors.
        listSectors = CeilDivide(std::max<qsizetype>(tableSectors - LINKS_IN_HEADER, 0), LINKS_PER_SECTOR - 1);
    }
    const qsizetype listAt = tableAt + tableSectors;

    // The parts must add up to 512 bytes, since sector 0 starts right after them: 8 of signature,
    // 16 zeros, 8 words, 9 double words and 109 links. The 9 and 6 among the words are shifts, for
    // sectors of 512 bytes and small sectors of 64.
    QByteArray file = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(16, '\0')
                      + Words(0x003E, 3, 0xFFFE, 9, 6, 0, 0, 0)
                      + DoubleWords(0, tableSectors, directoryAt, 0, LEAST_STREAM_BYTES, END_OF_CHAIN, 0,
                                    listSectors ? listAt : END_OF_CHAIN, listSectors)
                      + Links(tableAt, tableSectors, LINKS_IN_HEADER);

    file += stream.leftJustified(streamSectors * SECTOR_BYTES, '\0');

    // Four entries fill the one directory sector. The root is entry 0 and names entry 1, the
    // stream, as its child; it has no sectors itself because there are no small streams.
    file += Entry(u"Root Entry", EntryType::Root, 1, END_OF_CHAIN, 0)
            + Entry(streamName, EntryType::Stream, NONE, 0, streamSectors * SECTOR_BYTES)
            + Entry({}, EntryType::Unused, NONE, 0, 0).repeated(2);

    // The link at each place names the sector that follows it. For 8 stream sectors these are 1 to
    // 7, then an end for sector 7 and another for the directory, sector 8.
    const QByteArray table = Links(1, streamSectors - 1, streamSectors - 1) + DoubleWords(END_OF_CHAIN, END_OF_CHAIN)
                             + DoubleWords(TABLE_SECTOR).repeated(tableSectors)
                             + DoubleWords(LIST_SECTOR).repeated(listSectors);
    // Bytes of 0xFF make every link left over read as NONE.
    file += table.leftJustified(tableSectors * SECTOR_BYTES, '\xFF');

    for (qsizetype sector = 0; sector < listSectors; ++sector) {
        // The first list sector goes on from table sector 109, the second from 109 + 127 = 236.
        const qsizetype listed = LINKS_IN_HEADER + sector * (LINKS_PER_SECTOR - 1);
        file += Links(tableAt + listed, tableSectors - listed, LINKS_PER_SECTOR - 1)
                + DoubleWords(sector + 1 < listSectors ? listAt + sector + 1 : END_OF_CHAIN);
    }
    return file;
}

namespace {

Error Damaged()
{
    return Error("文件已损坏或不是Excel工作簿");
}

/// Reads the sectors of a compound file, trusting none of the numbers that it holds.
class CompoundReader {
public:
    explicit CompoundReader(const QByteArray& file)
        : file_(file)
    {
        // The size is tested first because the header fields are read without a bounds check.
        if (file.size() < HEADER_BYTES || !file.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")))
            throw Damaged();
        const int shift = Word(file, 0x1E);
        if ((shift != 9 && shift != 12) || Word(file, 0x20) != MINI_SECTOR_SHIFT)
            throw Damaged();
        sectorBytes_ = qsizetype(1) << shift;
        // The header fills the first sector; the last may be cut short.
        sectorCount_ = CeilDivide(std::max<qsizetype>(file.size() - sectorBytes_, 0), sectorBytes_);
        // Version 4 has sizes of 64 bits. In version 3 the upper half may hold leftovers, so only
        // the lower half is read.
        wideSizes_ = Word(file, 0x1A) == 4;
        // This comes last because it needs the sector size and count set above.
        ReadTable();
    }

    QByteArray Stream(QStringView name) const
    {
        const QByteArray directory = ChainBytes(DoubleWord(file_, 0x30));
        const qsizetype entries = directory.size() / ENTRY_BYTES;
        const auto entry = [&](std::uint32_t index) { return directory.mid(index * ENTRY_BYTES, ENTRY_BYTES); };
        const QByteArray root = entry(0);
        // An empty chain gives an empty directory, so the count is tested before a byte of the
        // root is read.
        if (entries == 0 || root[0x42] != static_cast<char>(EntryType::Root))
            throw Damaged();

        // Only what lies in the root itself counts, since a storage inside, such as an embedded object, may hold a
        // stream of the same name. The root's members form a tree through their left and right links, from its child.
        std::vector<bool> seen(entries);
        std::vector<std::uint32_t> waiting{DoubleWord(root, 0x4C)};
        while (!waiting.empty()) {
            const std::uint32_t index = waiting.back();
            waiting.pop_back();
            if (index == NONE)
                continue;
            if (index >= entries)
                throw Damaged();
            // An entry reached twice is skipped, so links that form a loop still let the walk end.
            if (seen[index])
                continue;
            seen[index] = true;
            const QByteArray member = entry(index);
            if (member[0x42] == static_cast<char>(EntryType::Stream)
                && NameOf(member).compare(name, Qt::CaseInsensitive) == 0)
                return StreamOf(member, root);
            waiting.push_back(DoubleWord(member, 0x44));
            waiting.push_back(DoubleWord(member, 0x48));
        }
        throw Error("文件中没有工作簿");
    }

private:
    static std::uint32_t Word(const QByteArray& bytes, qsizetype at)
    {
        return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
    }

    static std::uint32_t DoubleWord(const QByteArray& bytes, qsizetype at)
    {
        return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
    }

    static QString NameOf(const QByteArray& entry)
    {
        // The stored length is capped at the field's 64 bytes, as a larger one would read into the
        // fields behind the name.
        const qsizetype bytes = std::min<qsizetype>(Word(entry, NAME_BYTES), NAME_BYTES);
        QString name;
        for (qsizetype at = 0; at + 1 < bytes; at += 2) {
            const auto unit = static_cast<char16_t>(Word(entry, at));
            if (unit == 0)
                break;
            name += QChar(unit);
        }
        return name;
    }

    QByteArray Sector(std::uint32_t sector) const
    {
        if (sector >= sectorCount_)
            throw Damaged();
        // The header takes the place of one sector, so sector 0 starts at sectorBytes_. Filling up
        // a short last sector lets callers read links from all of it.
        return file_.mid((sector + 1) * sectorBytes_, sectorBytes_).leftJustified(sectorBytes_, '\0');
    }

    /// The allocation table, from the sectors that the header and the list after it name.
    void ReadTable()
    {
        const std::uint32_t tableSectors = DoubleWord(file_, 0x2C);
        if (tableSectors > sectorCount_)
            throw Damaged();
        std::vector<std::uint32_t> listed;
        for (qsizetype i = 0; i < LINKS_IN_HEADER && std::ssize(listed) < tableSectors; ++i)
            listed.push_back(DoubleWord(file_, 0x4C + i * 4));
        // With up to 109 table sectors the loop below does not run, and this may then be the end
        // mark.
        std::uint32_t next = DoubleWord(file_, 0x44);
        const qsizetype linksPerSector = sectorBytes_ / 4;
        for (qsizetype steps = 0; std::ssize(listed) < tableSectors; ++steps) {
            if (steps >= sectorCount_)
                throw Damaged();
            const QByteArray list = Sector(next);
            for (qsizetype i = 0; i + 1 < linksPerSector && std::ssize(listed) < tableSectors; ++i)
                listed.push_back(DoubleWord(list, i * 4));
            next = DoubleWord(list, (linksPerSector - 1) * 4);
        }
        // The order matters: a link's place in table_ is the number of its sector, so with
        // 512-byte sectors the second table sector must start at link 128.
        for (const std::uint32_t sector : listed) {
            const QByteArray links = Sector(sector);
            for (qsizetype i = 0; i < linksPerSector; ++i)
                table_.push_back(DoubleWord(links, i * 4));
        }
    }

    /// The sectors of a chain through `table`, of which there are `count`.
    static std::vector<std::uint32_t> Chain(std::uint32_t first, const std::vector<std::uint32_t>& table,
                                            qsizetype count)
    {
        std::vector<std::uint32_t> chain;
        // The step to the next sector runs after the body, so table[sector] is read only once the
        // range check has passed. A chain that starts with the end mark is empty.
        for (std::uint32_t sector = first; sector != END_OF_CHAIN; sector = table[sector]) {
            // A chain longer than the sectors that there are has gone round in a circle.
            if (sector >= table.size() || std::ssize(chain) >= count)
                throw Damaged();
            chain.push_back(sector);
        }
        return chain;
    }

    QByteArray ChainBytes(std::uint32_t first) const
    {
        QByteArray bytes;
        for (const std::uint32_t sector : Chain(first, table_, sectorCount_))
            bytes += Sector(sector);
        return bytes;
    }

    QByteArray StreamOf(const QByteArray& entry, const QByteArray& root) const
    {
        const std::uint32_t first = DoubleWord(entry, 0x74);
        const quint64 size =
            wideSizes_ ? qFromLittleEndian<quint64>(entry.constData() + 0x78) : DoubleWord(entry, 0x78);
        // No stream is longer than the file that holds it.
        if (size > quint64(file_.size()))
            throw Damaged();
        // The file's own limit decides where the stream lives. Its chain may be longer than its
        // size, and the rest is cut off, but a shorter one is damage.
        if (size >= DoubleWord(file_, 0x38)) {
            const QByteArray bytes = ChainBytes(first);
            if (quint64(bytes.size()) < size)
                throw Damaged();
            return bytes.left(static_cast<qsizetype>(size));
        }

        // A small stream lives in small sectors inside the root's stream, listed by a table of their own.
        const QByteArray miniTable = ChainBytes(DoubleWord(file_, 0x3C));
        std::vector<std::uint32_t> miniLinks;
        for (qsizetype at = 0; at + 4 <= miniTable.size(); at += 4)
            miniLinks.push_back(DoubleWord(miniTable, at));
        // The root entry's own chain holds all the small sectors, one after another.
        const QByteArray container = ChainBytes(DoubleWord(root, 0x74));
        constexpr qsizetype MINI_SECTOR_BYTES = qsizetype(1) << MINI_SECTOR_SHIFT;
        QByteArray bytes;
        for (const std::uint32_t sector : Chain(first, miniLinks, container.size() / MINI_SECTOR_BYTES)) {
            // Chain checks the number against the links alone, and there can be more links than
            // the container has small sectors.
            if ((sector + 1) * MINI_SECTOR_BYTES > container.size())
                throw Damaged();
            bytes += container.mid(sector * MINI_SECTOR_BYTES, MINI_SECTOR_BYTES);
        }
        if (quint64(bytes.size()) < size)
            throw Damaged();
        return bytes.left(static_cast<qsizetype>(size));
    }

    // Held by reference, so the file must outlive the reader.
    const QByteArray& file_;
    qsizetype sectorBytes_ = SECTOR_BYTES;
    qsizetype sectorCount_ = 0;
    bool wideSizes_ = false;
    std::vector<std::uint32_t> table_;
};

} // namespace

QByteArray CompoundStream(const QByteArray& file, QStringView streamName)
{
    return CompoundReader(file).Stream(streamName);
}
