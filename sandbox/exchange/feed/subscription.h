#pragma once

#include "sandbox/exchange/feed/base_data.h"
#include "sandbox/exchange/feed/feed_records.h"
#include "sandbox/exchange/server/fields.h"

#include <QSet>

#include <unordered_map>

namespace exchange {

/// What one client has asked to be pushed, and how much of it that client has been sent.
class Subscription {
public:
    explicit Subscription(const Fields& request);

    /// Sends whatever of these wares the client has not had yet.
    void Push(Connection& connection, MarketSpan markets);

    /// The client has emptied its caches, so everything is sent from the start.
    void StartDay();

private:
    /// Every kind has snapshots.
    enum class Kind { Quotes = 0, DayBars = 2, TimeShare = 3, MinuteBars = 4, AllTicks = 5 };

    struct Progress {
        std::optional<SnapshotFields> snapshot;
        std::optional<std::size_t> ticks;
        std::size_t minutes = 0;
        std::optional<std::size_t> dealsInMinutes;
    };

    bool Covers(const WareMarket& market) const;
    std::size_t FirstTick(const std::vector<FeedDeal>& deals) const;
    void PushTicks(Connection& connection, const WareMarket& market, Progress& sent) const;
    void PushMinutes(Connection& connection, const WareMarket& market, Progress& sent) const;

    Kind kind_;
    QSet<QString> blockIds_;
    QSet<QString> wareKeys_;
    Fields held_; ///< The request's fields that say what the client already had.
    std::unordered_map<int, Progress> sent_;
};

} // namespace exchange
