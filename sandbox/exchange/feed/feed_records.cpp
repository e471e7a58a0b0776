/*
 * Encodes quotes, deals and bars as the binary bodies of the feed. Snapshots are lists of unsigned
 * integers, sent as a bitmap of the changed fields followed by their values in variable length.
 * The other pushes are records of fixed size, little-endian, behind a prefix that names the ware.
 * `PackBodies` spreads such records over bodies, and `SendBodies` marks the last body of an
 * answer.
 */
#include "sandbox/exchange/feed/feed_records.h"

#include "platform/code_page.h"
#include "platform/little_endian.h"

#include <algorithm>
#include <limits>

namespace exchange {
namespace {

constexpr int BLOCK_ID_WIDTH = 2;
constexpr int WARE_ID_WIDTH = 16;
constexpr std::size_t FIELDS_A_WORD = 15;
constexpr std::uint16_t ANOTHER_WORD = 0x8000;

// Keeps the low 32 bits of the value.
QByteArray Word32(std::int64_t value)
{
    return LittleEndian(static_cast<std::uint32_t>(value));
}

QByteArray Single(Currency value)
{
    return LittleEndian(static_cast<float>(value.ToDouble()));
}

// Shorter ids are filled with zero bytes and longer ones cut, so what follows always begins at
// byte 18. The widths count bytes of the code page, not characters.
QByteArray Ids(const WareMarket& market)
{
    return ToCodePage(market.Ware().blockId).leftJustified(BLOCK_ID_WIDTH, '\0', true)
           + ToCodePage(market.Ware().id).leftJustified(WARE_ID_WIDTH, '\0', true);
}

// A bar carries no holding of its own, so each gets the present one of the quote, past days
// included.
QByteArrayList BarRecords(const WareMarket& market, std::span<const Candle> bars)
{
    QByteArrayList records;
    for (const Candle& bar : bars) {
        records.append(Word32(bar.time) + Single(bar.open) + Single(bar.high) + Single(bar.low) + Single(bar.close)
                       + Word32(bar.volume) + Single(bar.amount) + Word32(0) + Word32(market.Quote().holding));
    }
    return records;
}

// Gives the value in units of its last shown decimal: 12.34 with 2 decimals becomes 1234.
// Multiplying before the one division rounds only once, and 128 bits leave room for large amounts.
std::uint64_t Scaled(Currency value, int decimals)
{
    Int128 scaled = value.Raw();
    for (; decimals > 0; --decimals)
        scaled *= 10;
    return static_cast<std::uint64_t>(DivideHalfEven<Int128>(scaled, Currency::SCALE));
}

/// Hundredths within 16 bits, with the sign in the lowest bit.
std::uint64_t ZigZag(Currency value)
{
    constexpr std::int64_t limit = std::numeric_limits<std::int16_t>::max();
    const std::int64_t hundredths = std::clamp((value * 100).Round(), -limit, limit);
    return hundredths < 0 ? -2 * hundredths - 1 : 2 * hundredths;
}

// Writes seven bits a byte, the lowest first, with the top bit set on each byte but the last. 300
// becomes AC 02, and 0 is one zero byte.
void AppendVarUInt(QByteArray& bytes, std::uint64_t value)
{
    for (; value >= 0x80; value >>= 7)
        bytes.append(static_cast<char>(value | 0x80));
    bytes.append(static_cast<char>(value));
}

} // namespace

SnapshotFields SnapshotOf(const WareMarket& market)
{
    const FeedQuote& quote = market.Quote();
    const auto money = [&](Currency value) { return Scaled(value, market.Ware().decimals); };
    const auto count = [](std::int64_t value) { return static_cast<std::uint64_t>(value); };
    // Levels count from 1. One beyond the market's depth or the end of the side reads as price 0
    // and quantity 0.
    const auto at = [&](const std::vector<FeedLevel>& side, int level) {
        return level <= std::min(market.Depth(), static_cast<int>(side.size())) ? side[level - 1] : FeedLevel();
    };
    const auto bid = [&](int level) { return money(at(quote.book.bids, level).price); };
    const auto ask = [&](int level) { return money(at(quote.book.asks, level).price); };
    const auto bidSize = [&](int level) { return count(at(quote.book.bids, level).quantity); };
    const auto askSize = [&](int level) { return count(at(quote.book.asks, level).quantity); };
    // Before the day's first deal the values of the holding and of the circulation rest on the
    // previous close.
    const Currency price = quote.last > 0 ? quote.last : quote.previousClose;
    // clang-format off
    return {count(market.Ware().key),
            bid(1), bid(2), bid(3), bidSize(1), bidSize(2), bidSize(3),
            ask(1), ask(2), ask(3), askSize(1), askSize(2), askSize(3),
            ZigZag(quote.volumeRatio), ZigZag(quote.fiveMinuteChange), money(quote.last), money(quote.average),
            count(quote.volume), count(quote.lastVolume), count(quote.volumeAtBid), money(quote.amount),
            money(price * quote.holding), money(price * quote.circulating),
            money(quote.high), money(quote.low), money(quote.open), money(quote.previousClose),
            count(quote.holding), count(quote.circulating), 0,
            bid(4), bid(5), bidSize(4), bidSize(5),
            ask(4), ask(5), askSize(4), askSize(5)};
    // clang-format on
}

QByteArray SnapshotRecord(const SnapshotFields& fields, const SnapshotFields* sent)
{
    if (sent && fields == *sent)
        return {};
    std::vector<std::uint16_t> words;
    QByteArray values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The key at index 0 is written even when unchanged, since it tells whose snapshot this
        // is. It also makes sure that `words` is not empty below.
        if (i > 0 && sent && fields[i] == (*sent)[i])
            continue;
        // Each word describes 15 fields from bit 14 down, and its top bit says that another word
        // follows. With the key and only field 15 changed, the words are C000 and 4000. Words
        // passed over without a change are filled in with the top bit alone.
        words.resize(i / FIELDS_A_WORD + 1, ANOTHER_WORD);
        words.back() |= 1 << (FIELDS_A_WORD - 1 - i % FIELDS_A_WORD);
        AppendVarUInt(values, fields[i]);
    }
    // No word follows the last one.
    words.back() &= ~ANOTHER_WORD;
    QByteArray bitmap(words.size() * sizeof(std::uint16_t), '\0');
    // The bitmap is big-endian, unlike the numbers of the other records.
    qToBigEndian<std::uint16_t>(words.data(), words.size(), bitmap.data());
    return bitmap + values;
}

QByteArrayList PackBodies(const QByteArray& prefix, const QByteArrayList& records)
{
    QByteArrayList bodies{prefix};
    for (const QByteArray& record : records) {
        // A record is never split. When it does not fit, a new body starts with the prefix again,
        // so each body can be read alone.
        if (bodies.back().size() + record.size() > MAX_BODY)
            bodies.append(prefix);
        bodies.back() += record;
    }
    return bodies;
}

void SendBodies(Connection& connection, std::uint16_t code, const QByteArrayList& bodies)
{
    for (qsizetype i = 0; i < bodies.size(); ++i)
        connection.Send(code, bodies[i], i + 1 == bodies.size());
}

QByteArrayList TickBodies(const WareMarket& market, std::span<const FeedDeal> deals)
{
    QByteArrayList records;
    // The last byte is 0 for a deal begun by the buyer and 1 for one begun by the seller.
    for (const FeedDeal& deal : deals)
        records.append(Word32(deal.time) + Single(deal.price) + Word32(deal.quantity) + char(!deal.buyerInitiated));
    return PackBodies(Ids(market), records);
}

QByteArrayList TrendBodies(const WareMarket& market, std::span<const Candle> minutes)
{
    const FeedQuote& quote = market.Quote();
    QByteArrayList records;
    for (const Candle& minute : minutes) {
        records.append(Word32(minute.time) + Single(minute.close) + Word32(minute.volume) + Single(minute.amount)
                       + Word32(0) + Word32(quote.holding));
    }
    // High and low are 0 before the first deal, and the previous close then stands for both.
    const Currency ceiling = quote.high > 0 ? quote.high : quote.previousClose;
    const Currency floor = quote.low > 0 ? quote.low : quote.previousClose;
    return PackBodies(Word32(market.Today().date) + Ids(market) + Single(quote.previousClose) + Single(ceiling)
                          + Single(floor),
                      records);
}

QByteArrayList BarBodies(const WareMarket& market, std::span<const Candle> bars)
{
    return PackBodies(Ids(market) + '\0', BarRecords(market, bars));
}

QByteArrayList PastMinuteBodies(const WareMarket& market, int dayIndex)
{
    // The day must have at least one minute, as its date is taken from the first.
    const std::vector<Candle> minutes = market.MinutesOfDay(dayIndex);
    return PackBodies(Word32(dayIndex) + Word32(DayOf(minutes.front().time)) + Ids(market) + '\0',
                      BarRecords(market, minutes));
}

} // namespace exchange
