#pragma once

#include "market/quotes/ware.h"

#include <QByteArrayView>

#include <array>
#include <functional>
#include <optional>
#include <span>

/// The fields of one ware that have changed.
struct SnapshotRecord {
    static constexpr int FIELD_COUNT = 38;

    std::span<const SlotValue> Values() const { return std::span(values).first(count); }

    int key = -1;
    std::size_t count = 0;
    std::array<SlotValue, FIELD_COUNT> values{};
};

/// Reads the records of a snapshot push. Each is a bitmap of the fields present, in big-endian words whose top bit
/// announces another word, and then one variable-length integer for each of those fields.
class TMapProtoClass {
public:
    /// The decimals of the prices of the ware with that key.
    using DigitsOf = std::function<int(int key)>;

    /// The bytes must outlive the decoder.
    TMapProtoClass(QByteArrayView data, DigitsOf digits);

    /// False at the end of the data, and from the first record on that is incomplete, damaged or without a key.
    bool Decode(SnapshotRecord& record);

private:
    bool ReadRecord(SnapshotRecord& record);
    std::span<const std::uint8_t> ReadBitmap();
    std::optional<std::uint64_t> ReadVarUInt();

    const std::uint8_t* next_;
    const std::uint8_t* end_;
    DigitsOf digits_;
};
