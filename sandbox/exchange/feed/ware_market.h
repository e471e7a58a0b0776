#pragma once

#include "sandbox/exchange/feed/made_up_market.h"

#include <optional>

namespace exchange {

/// One ware's quote, deals and bars, which agree since all of them are made of the same deals.
class WareMarket {
public:
    WareMarket(SeedWare ware, const SeedBlock& block, FeedTime now);

    const SeedWare& Ware() const { return ware_; }
    QString Key() const { return ware_.blockId + ware_.id; }
    int Depth() const { return depth_; }
    FeedTime DateOf(int daysAgo) const { return firstDay_ - daysAgo * DAY; } ///< Counted from the feed's first day.

    FeedQuote& Quote() { return quote_; }
    const FeedQuote& Quote() const { return quote_; }

    void AddDeal(const FeedDeal& deal);
    void SetBook(const FeedBook& book);
    bool HasRealBook() const { return hasRealBook_; }

    /// Moves to that time of the same day, and gives the deal that the rest of the market wants to make then, if any.
    std::optional<FeedDeal> Step(FeedTime now);
    void StartDay(FeedTime date);

    const TradingDay& Today() const { return today_; }
    std::vector<Candle> Minutes() const { return today_.Minutes(sessions_, now_); }

    /// The closed days, oldest first.
    std::vector<Candle> Days() const;

    // The closed days that have minutes, numbered from 0.
    int MinuteDayCount() const;
    std::vector<Candle> MinutesOfDay(int index) const;

private:
    void Count(const FeedDeal& deal);
    void Derive();

    SeedWare ware_;
    int depth_;
    Sessions sessions_;
    FeedTime firstDay_;
    FeedTime now_;
    Random random_;
    std::vector<TradingDay> closedDays_; ///< Since the feed's first day.
    TradingDay today_;
    Candle whole_;
    FeedQuote quote_;
    bool hasRealBook_ = false;
};

} // namespace exchange
