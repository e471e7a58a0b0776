#pragma once

// The feed's texts: UTF-8 records of NAME=value fields.

#include "sandbox/exchange/feed/ware_market.h"

#include <QByteArrayList>

#include <span>

namespace exchange {

using MarketSpan = std::span<const WareMarket* const>;

inline constexpr char UNCHANGED_TEXT[] = "ST=D";

/// How many of the wares, from the first, the answer for the wares can hold.
std::size_t WaresThatFit(MarketSpan markets);

QByteArray BlocksText(const std::vector<SeedBlock>& blocks, MarketSpan markets, int version);
QByteArray WaresText(MarketSpan markets, int version);
QByteArrayList WareChangeTexts(MarketSpan markets);
QByteArray CategoriesText(const std::vector<SeedBlock>& blocks);
QByteArray ExRightsText(MarketSpan markets);
QByteArray BlockDatesText(const std::vector<SeedBlock>& blocks, FeedTime date);
QByteArrayList WareIndexTexts(MarketSpan markets);

} // namespace exchange
