/*
 * Turns the bytes of a snapshot push into slots and fixed-point values, one record for each call
 * of `Decode`. The bitmap tells which fields follow, the field table gives each its slot and
 * number format, and the integers are read in that same order. The key comes first because the
 * decimals of the ware's money fields depend on it. A failure ends the whole push, since a
 * record's end is known only by reading all its fields.
 */
#include "market/quotes/snapshot_decoder.h"

#include <bit>
#include <limits>
#include <utility>

namespace {

constexpr std::size_t WORD_SIZE = 2;
// The top bit of each word is the flag for another word, which leaves fifteen for fields.
constexpr std::size_t FIELDS_A_WORD = 15;
constexpr std::uint8_t MORE_FOLLOWS = 0x80;
// The first field's bit, just below that flag in the first byte.
constexpr std::uint8_t KEY_PRESENT = 0x40;

enum class FieldKind {
    Skipped,
    Key,
    Whole,
    Money,      ///< Scaled by the ware's decimals.
    Hundredths, ///< Sixteen bits, with the sign in the lowest one.
};

struct TMapFieldDefine {
    FieldKind kind = FieldKind::Skipped;
    int slot = 0;
};

// In wire order. The first field is the ware's key.
constexpr auto FIELDS = [] {
    using enum FieldKind;
    using namespace QuoteSlot;
    // clang-format off
    return std::array<TMapFieldDefine, SnapshotRecord::FIELD_COUNT>{{
        {Key},
        {Money, BuyPrice1}, {Money, BuyPrice1 + 1}, {Money, BuyPrice1 + 2},
        {Whole, BuyNum1}, {Whole, BuyNum1 + 1}, {Whole, BuyNum1 + 2},
        {Money, SalePrice1}, {Money, SalePrice1 + 1}, {Money, SalePrice1 + 2},
        {Whole, SaleNum1}, {Whole, SaleNum1 + 1}, {Whole, SaleNum1 + 2},
        {Hundredths, NumRate}, {Hundredths, UpLoseRate5},
        {Money, NewPrice}, {Money, AvgPrice}, {Whole, ContNum}, {Whole, NowNum}, {Whole, InSideNum},
        {Money, ContMoney}, {Money, StockMarket}, {Money, FlowMarket},
        {Money, HighPrice}, {Money, LowPrice}, {Money, OpenPrice}, {Money, YClosePrice},
        {Whole, HoldNum}, {Whole, FlowNum},
        {Skipped},
        {Money, BuyPrice1 + 3}, {Money, BuyPrice1 + 4}, {Whole, BuyNum1 + 3}, {Whole, BuyNum1 + 4},
        {Money, SalePrice1 + 3}, {Money, SalePrice1 + 4}, {Whole, SaleNum1 + 3}, {Whole, SaleNum1 + 4},
    }};
    // clang-format on
}();

/// The factors that scale a number of 0 to 4 decimals to fixed point.
constexpr std::int64_t FACTORS[] = {10000, 1000, 100, 10, 1};
constexpr int EXACT_DECIMALS = std::size(FACTORS) - 1;

/// Fixed point has no room for the most negative 64-bit number.
std::optional<Currency> Fixed(std::int64_t raw)
{
    return raw != std::numeric_limits<std::int64_t>::min() ? std::optional(Currency::FromRaw(raw)) : std::nullopt;
}

/// `number` / 10^`decimals`; none beyond fixed point.
std::optional<Currency> Scale(std::int64_t number, int decimals)
{
    // No 64-bit number has more digits than this leaves.
    constexpr int MOST_DECIMALS = 30;

    // 1234 with 2 decimals is multiplied by 100 to raw 123400, which is 12.34. Negative decimals
    // count as 0.
    if (decimals <= EXACT_DECIMALS) [[likely]] {
        std::int64_t raw = 0;
        return __builtin_mul_overflow(number, FACTORS[std::max(decimals, 0)], &raw) ? std::nullopt : Fixed(raw);
    }
    // Further decimals need a division: 1234500 with 6 is divided by 100 to raw 12345, which is
    // 1.2345. The divisor can reach 10^26, too large for 64 bits.
    Int128 divisor = 1;
    for (int place = EXACT_DECIMALS; place < std::min(decimals, MOST_DECIMALS); ++place)
        divisor *= 10;
    return Currency::TryFromRaw(DivideHalfEven<Int128>(number, divisor));
}

std::optional<Currency> Convert(std::uint64_t number, FieldKind kind, int wareDecimals)
{
    switch (kind) {
    case FieldKind::Money:
        // The 64 bits are taken as two's complement, so a negative amount arrives as a ten-byte
        // integer.
        return Scale(static_cast<std::int64_t>(number), wareDecimals);
    case FieldKind::Hundredths:
        // The lowest bit flips all the others: 4 gives 2, or 0.02, and 3 gives 1 inverted, which
        // is -2, or -0.02.
        return Currency::FromRaw(static_cast<std::int16_t>((number >> 1) ^ -(number & 1)) * FACTORS[2]);
    default:
        // The limit is tested before multiplying, so the scaled number cannot overflow.
        return number <= std::numeric_limits<std::int64_t>::max() / Currency::SCALE
                   ? std::optional(Currency::FromRaw(static_cast<std::int64_t>(number) * Currency::SCALE))
                   : std::nullopt;
    }
}

} // namespace

TMapProtoClass::TMapProtoClass(QByteArrayView data, DigitsOf digits)
    : next_(reinterpret_cast<const std::uint8_t*>(data.data()))
    , end_(next_ + data.size())
    , digits_(std::move(digits))
{
}

bool TMapProtoClass::Decode(SnapshotRecord& record)
{
    if (ReadRecord(record))
        return true;
    // Records have no length, so there is no finding the next one.
    next_ = end_;
    return false;
}

bool TMapProtoClass::ReadRecord(SnapshotRecord& record)
{
    const std::span<const std::uint8_t> bitmap = ReadBitmap();
    if (bitmap.empty() || !(bitmap.front() & KEY_PRESENT))
        return false;

    // The count stays 0 until every field has been converted, so a failure halfway leaves
    // `Values()` empty.
    record.count = 0;
    std::size_t count = 0;
    int decimals = 0;
    for (std::size_t word = 0; word < bitmap.size() / WORD_SIZE; ++word) {
        // Shifted so that the word's first field is the top bit.
        auto present = static_cast<std::uint16_t>(bitmap[word * WORD_SIZE] << 9 | bitmap[word * WORD_SIZE + 1] << 1);
        // Bits are taken from the top down, which is wire order. Bytes 0x60 0x00 become 0xC000, so
        // fields 0 and 1 are present; the top bit of the second word is field 15, `NewPrice`.
        while (present != 0) {
            const int bit = std::countl_zero(present);
            present &= ~(0x8000 >> bit);
            const std::size_t field = word * FIELDS_A_WORD + bit;
            // Read before the kind is looked up, because a skipped field has its bytes in the
            // stream too.
            const std::optional<std::uint64_t> number = ReadVarUInt();
            if (!number)
                return false;

            // Three words have room for 45 fields, more than the table knows. Those beyond it
            // count as skipped, which also keeps `values` from overrunning.
            const TMapFieldDefine define = field < FIELDS.size() ? FIELDS[field] : TMapFieldDefine{};
            if (define.kind == FieldKind::Skipped)
                continue;
            if (define.kind == FieldKind::Key) {
                // A key too large for an int becomes -1, and the decimals are asked for with that.
                record.key = std::in_range<int>(*number) ? static_cast<int>(*number) : -1;
                decimals = digits_(record.key);
                continue;
            }
            const std::optional<Currency> value = Convert(*number, define.kind, decimals);
            if (!value)
                return false;
            record.values[count++] = {define.slot, *value};
        }
    }
    record.count = count;
    return true;
}

// Empty when the data ends before a word without the flag, which is also how the normal end of the
// push shows.
std::span<const std::uint8_t> TMapProtoClass::ReadBitmap()
{
    const std::uint8_t* start = next_;
    while (std::cmp_greater_equal(end_ - next_, WORD_SIZE)) {
        const bool isLast = !(*next_ & MORE_FOLLOWS);
        next_ += WORD_SIZE;
        if (isLast)
            return {start, next_};
    }
    return {};
}

std::optional<std::uint64_t> TMapProtoClass::ReadVarUInt()
{
    // Most numbers of a quote take one or two bytes.
    if (end_ - next_ >= 2) [[likely]] {
        const std::uint8_t first = next_[0];
        const std::uint8_t second = next_[1];
        if (!(first & MORE_FOLLOWS)) {
            next_ += 1;
            return first;
        }
        if (!(second & MORE_FOLLOWS)) {
            next_ += 2;
            // The lower seven bits come first: 0xAC 0x02 gives 44 + 2 * 128 = 300.
            return (first & ~MORE_FOLLOWS) | std::uint64_t(second) << 7;
        }
    }

    // The tenth byte starts at bit 63 and has room for one bit, so it may only be 0 or 1, and no
    // byte may follow it. Longer numbers beginning in the fast path are read again from their
    // first byte here.
    constexpr int LAST_SHIFT = 63;
    std::uint64_t number = 0;
    for (int shift = 0; next_ != end_; shift += 7) {
        const std::uint8_t byte = *next_++;
        number |= std::uint64_t(byte & ~MORE_FOLLOWS) << shift;
        if (!(byte & MORE_FOLLOWS))
            return shift < LAST_SHIFT || byte <= 1 ? std::optional(number) : std::nullopt;
        if (shift == LAST_SHIFT)
            break;
    }
    return std::nullopt;
}
