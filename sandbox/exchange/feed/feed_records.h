#pragma once

// The binary pushes of the feed.

#include "sandbox/exchange/feed/ware_market.h"
#include "sandbox/exchange/server/connection.h"

#include <QByteArrayList>

#include <array>
#include <span>

namespace exchange {

/// A quote as the numbers of a snapshot, of which the first is the ware's key.
using SnapshotFields = std::array<std::uint64_t, 38>;

SnapshotFields SnapshotOf(const WareMarket& market);

/// The key with the fields that differ from `sent`, or with all of them; empty when none differs.
QByteArray SnapshotRecord(const SnapshotFields& fields, const SnapshotFields* sent);

/// The records in as few bodies as will hold them, each starting with `prefix`. There is at least one.
QByteArrayList PackBodies(const QByteArray& prefix, const QByteArrayList& records);

/// Sends the bodies as one answer.
void SendBodies(Connection& connection, std::uint16_t code, const QByteArrayList& bodies);

QByteArrayList TickBodies(const WareMarket& market, std::span<const FeedDeal> deals);
QByteArrayList TrendBodies(const WareMarket& market, std::span<const Candle> minutes);
QByteArrayList BarBodies(const WareMarket& market, std::span<const Candle> bars);
QByteArrayList PastMinuteBodies(const WareMarket& market, int dayIndex);

} // namespace exchange
