/*
 * Turns the bytes of a push into a ware key, a header or a list of records. The list readers share
 * one loop, which skips the prefix and hands each record's slice to a lambda that picks fields by
 * offset. That loop checks the length itself; the key, day and header readers do not.
 */
#include "market/series/push_format.h"

#include "platform/code_page.h"
#include "platform/text.h"

#include <QtEndian>

#include <cmath>

namespace {

// The two ids take 18 bytes from idsAt: in a trend push they start at 4 and end before 22, where
// the previous close begins.
constexpr qsizetype BLOCK_ID_WIDTH = 2;
constexpr qsizetype WARE_ID_WIDTH = 16;
// The sizes are the steps between records, not the sums of the fields read: a bar's bytes 28 to 31
// and a point's 16 to 19 are skipped.
constexpr qsizetype BAR_SIZE = 36;
constexpr qsizetype POINT_SIZE = 24;
constexpr qsizetype TICK_SIZE = 13;

std::uint32_t WordAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<std::uint32_t>(bytes.data() + offset);
}

float SingleAt(QByteArrayView bytes, qsizetype offset)
{
    const float value = qFromLittleEndian<float>(bytes.data() + offset);
    return std::isfinite(value) ? value : 0;
}

template <typename Read>
auto ReadRecords(QByteArrayView push, PushLayout layout, qsizetype size, Read read)
{
    std::vector<decltype(read(push))> records;
    // A bar push of 100 bytes gives records at 19 and 55; the next would end at 127, so the last 9
    // bytes are dropped. A push shorter than its prefix gives none.
    for (qsizetype at = layout.prefixSize; at + size <= push.size(); at += size)
        records.push_back(read(push.sliced(at, size)));
    return records;
}

} // namespace

QString ReadWareKey(QByteArrayView push, PushLayout layout)
{
    // Each id is trimmed before the two are joined, or the padding of the first would stay inside
    // the key.
    return Trim(FromCodePage(push.sliced(layout.idsAt, BLOCK_ID_WIDTH)))
           + Trim(FromCodePage(push.sliced(layout.idsAt + BLOCK_ID_WIDTH, WARE_ID_WIDTH)));
}

std::uint32_t ReadDayIndex(QByteArrayView push)
{
    return WordAt(push, 0);
}

TrendHeader ReadTrendHeader(QByteArrayView push)
{
    return {.day = WordAt(push, 0),
            .previousClose = SingleAt(push, 22),
            .ceiling = SingleAt(push, 26),
            .floor = SingleAt(push, 30)};
}

std::vector<Bar> ReadBars(QByteArrayView push, PushLayout layout)
{
    return ReadRecords(push, layout, BAR_SIZE, [](QByteArrayView record) {
        return Bar{.time = WordAt(record, 0),
                   .open = SingleAt(record, 4),
                   .high = SingleAt(record, 8),
                   .low = SingleAt(record, 12),
                   .close = SingleAt(record, 16),
                   .volume = WordAt(record, 20),
                   .amount = SingleAt(record, 24),
                   .holding = WordAt(record, 32)};
    });
}

std::vector<TrendPoint> ReadPoints(QByteArrayView push)
{
    return ReadRecords(push, TREND_PUSH, POINT_SIZE, [](QByteArrayView record) {
        return TrendPoint{.time = WordAt(record, 0),
                          .price = SingleAt(record, 4),
                          .volume = WordAt(record, 8),
                          .amount = SingleAt(record, 12),
                          .holding = WordAt(record, 20)};
    });
}

std::vector<Tick> ReadTicks(QByteArrayView push)
{
    return ReadRecords(push, TICKS_PUSH, TICK_SIZE, [](QByteArrayView record) {
        return Tick{.time = WordAt(record, 0),
                    .price = SingleAt(record, 4),
                    .volume = WordAt(record, 8),
                    .direction = static_cast<std::uint8_t>(record[12])};
    });
}
