#pragma once

#include "sandbox/exchange/feed/subscription.h"
#include "sandbox/exchange/server/connection.h"

#include <QDateTime>
#include <QTimer>

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <optional>

namespace exchange {

/// The exchange's "Market" service. It makes up each ware's past, lets the rest of the market trade once a second, and
/// adds the deals of the exchange's books. Wares are named by their id alone, and every change is pushed at once.
class MarketFeed : public Service {
public:
    MarketFeed();

    void Received(Connection& connection, const Packet& request) override;
    void Closed(Connection& connection) override;

    // The trading side.

    /// None for an unknown ware.
    std::optional<FeedQuote> Quote(const QString& wareId);

    /// A deal of the exchange's books: it becomes a tick, and part of the quote and the bars.
    void ReportDeal(const QString& wareId, Currency price, std::int64_t quantity, bool buyerInitiated);

    /// The exchange's resting orders, which from now on are the ware's depth. Until a ware has been given a book,
    /// the feed makes one up around its price.
    void ReportBook(const QString& wareId, const FeedBook& book);

    /// Who makes the deals of the rest of the market in the wares that have been given a book.
    using Crowd = std::function<void(const QString& wareId, const FeedDeal& deal)>;
    void SetCrowd(Crowd crowd) { crowd_ = std::move(crowd); }

    /// While the feed is frozen, as it is at first, its clock stands and the rest of the market does not trade.
    void SetFrozen(bool frozen);

    // For tests.

    /// Starts afresh at that time with other wares or sessions, and without the books reported so far.
    void Restart(const QDateTime& now, std::vector<SeedWare> wares = SeedWares(),
                 std::vector<SeedBlock> blocks = SeedBlocks());

    /// Moves the clock on and lets the rest of the market trade, also while frozen. A later date starts a new day.
    void Advance(int seconds);

    /// Closes the day, moves the clock to the start of the next one, and pushes its date.
    void StartNewDay();

    /// Changes whatever `change` changes, without a deal.
    void PushQuote(const QString& wareId, const std::function<void(FeedQuote&)>& change);

    /// Lists a ware, and pushes it as a modification.
    void AddWare(const SeedWare& ware);

    /// Leaves the ware out of the next base data.
    void DropWare(const QString& wareId);

    /// The bodies of the subscriptions received, oldest first.
    const QByteArrayList& Subscriptions() const { return subscriptions_; }

private:
    const SeedBlock& BlockOf(const SeedWare& ware) const;
    /// Makes the markets on other threads. The blocks stay as they are until they have been made.
    std::future<std::vector<WareMarket>> StartMaking(std::vector<SeedWare> wares) const;
    void Made(); ///< Waits for the markets that are being made, and lists them.
    WareMarket& List(WareMarket made);
    WareMarket& Require(const QString& wareId);
    const WareMarket& Require(const Fields& request);
    void AnswerBaseData(Connection& connection, std::uint16_t code, const Fields& request);
    void AnswerPastMinutes(Connection& connection, const Fields& request);
    void AnswerDays(Connection& connection, const Fields& request);
    void FollowClock();
    void OpenDay(FeedTime date);
    void Publish(MarketSpan markets);
    void Publish(const WareMarket& market);

    std::vector<SeedBlock> blocks_;
    std::deque<WareMarket> markets_;
    QHash<QString, WareMarket*> byId_;
    std::vector<const WareMarket*> listed_; ///< Those that the base data names.
    int version_ = 0;
    Crowd crowd_;

    QTimer timer_;
    FeedTime now_ = 0;
    FeedTime lastClock_ = 0; ///< The machine's time at the last step; tests move `now_` away from it.

    std::map<Connection*, std::optional<Subscription>> clients_;
    QByteArrayList subscriptions_;
    std::future<std::vector<WareMarket>> making_; ///< Last, so that it is waited for before the blocks go.
};

} // namespace exchange
