#pragma once

// Reads the binary pushes: a prefix that names the ware, then records, all of it unaligned and little-endian.

#include "market/series/records.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

struct PushLayout {
    qsizetype prefixSize;
    qsizetype idsAt;

    bool Fits(QByteArrayView push) const { return push.size() >= prefixSize; }
};

inline constexpr PushLayout BARS_PUSH{19, 0};
inline constexpr PushLayout PAST_MINUTES_PUSH{27, 8};
inline constexpr PushLayout TREND_PUSH{34, 4};
inline constexpr PushLayout TICKS_PUSH{18, 0};

struct TrendHeader {
    MarketSeconds day = 0;
    float previousClose = 0;
    float ceiling = 0;
    float floor = 0;
};

// These need a push that its layout fits.
QString ReadWareKey(QByteArrayView push, PushLayout layout);
std::uint32_t ReadDayIndex(QByteArrayView push);
TrendHeader ReadTrendHeader(QByteArrayView push);

// The whole records of a push of any length. A number that is not finite reads as 0.
std::vector<Bar> ReadBars(QByteArrayView push, PushLayout layout);
std::vector<TrendPoint> ReadPoints(QByteArrayView push);
std::vector<Tick> ReadTicks(QByteArrayView push);

/// Puts `pushed`, which is not empty, in place of the records from its first time on.
template <typename Timed>
void ReplaceTail(std::vector<Timed>& stored, const std::vector<Timed>& pushed)
{
    const MarketSeconds first = pushed.front().time;
    auto end = stored.end();
    while (end != stored.begin() && std::prev(end)->time >= first)
        --end;
    stored.erase(end, stored.end());
    stored.insert(stored.end(), pushed.begin(), pushed.end());
}

template <typename Item>
const Item* ItemAt(const std::vector<Item>& items, int index)
{
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}
