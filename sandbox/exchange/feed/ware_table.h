#pragma once

// The boards and wares of the simulated exchange, shared by its feed, its books and its resource tables.

#include "platform/currency.h"

#include <QString>

#include <vector>

namespace exchange {

struct SeedBlock {
    QString id; ///< Two characters.
    QString name;
    QString category;
    int depth = 5;
    bool isDefault = false;
    QString sessions = "00:00-23:59"; ///< hh:mm-hh:mm, separated by commas; none crosses midnight.
};

/// On a day in the past, each `base` units received `shares` more at `price`, and `dividend`.
struct SeedExRights {
    int daysAgo = 0;
    int base = 10;
    int shares = 0;
    Currency price;
    Currency dividend;
};

struct SeedWare {
    int key = 0; ///< Names the ware in snapshots.
    QString blockId;
    QString id; ///< Unique across the blocks.
    QString name;
    QString kind;
    QString unit;
    int decimals = 2;
    Currency tick;
    Currency previousClose;
    Currency price;       ///< When the feed starts, whatever the time of day.
    bool isIndex = false; ///< An index is quoted but not traded.
    int historyDays = 0;  ///< Closed days since its listing; 0 for a ware listed today.
    std::vector<SeedExRights> exRights;
};

inline constexpr int DEFAULT_WARE_COUNT = 40;

/// In display order.
std::vector<SeedBlock> SeedBlocks();

/// The first wares are always the same named ones; those beyond `DEFAULT_WARE_COUNT` are generated.
std::vector<SeedWare> SeedWares(int count = DEFAULT_WARE_COUNT);

} // namespace exchange
