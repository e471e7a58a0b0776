/*
 * Answers requests about wares and pushes their changes to the clients that subscribed. The
 * markets are made on worker threads, and Made() lists them on the calling thread before they are
 * used. From then on a change takes one path: into the ware's WareMarket, then through Publish()
 * to each client's Subscription, which works out what that client still lacks. Time passes in
 * Advance(), which the timer drives through FollowClock() and which can also be called directly.
 */
#include "sandbox/exchange/feed/market_feed.h"

#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "sandbox/exchange/feed/market_commands.h"

#include <algorithm>
#include <future>
#include <thread>

namespace exchange {
namespace {

constexpr std::chrono::seconds STEP_INTERVAL(1);
constexpr std::size_t MAKING_THREADS = 4;

FeedTime WallClock(const QDateTime& time)
{
    return ToFeedTime(time.date(), time.time());
}

/// None for a field that is left out.
std::optional<FeedTime> DateField(const Fields& request, const QString& name)
{
    if (request.Text(name).isEmpty())
        return std::nullopt;
    const QDate date = QDate::fromString(request.Text(name), "yyyyMMdd");
    if (!date.isValid())
        throw Refusal("日期无效:" + request.Text(name));
    return ToFeedTime(date);
}

} // namespace

MarketFeed::MarketFeed()
{
    // Making the wares' day so far up is most of the feed's start, so the exchange opens its books meanwhile. Every
    // entry point waits for it first.
    now_ = WallClock(Now());
    // StartMaking() reads `now_` and keeps pointers into `blocks_`, so both must be set before it
    // is called.
    blocks_ = SeedBlocks();
    making_ = StartMaking(SeedWares());
    ++version_;
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Guarded([this] { FollowClock(); }); });
}

void MarketFeed::Received(Connection& connection, const Packet& request)
{
    Made();
    // Any first request enters the connection here, with an empty subscription. It then gets new
    // days and added wares, but no snapshots, ticks or bars until it subscribes.
    std::optional<Subscription>& subscription = clients_[&connection];
    const Fields fields = Fields::Parse(FromCodePage(request.body));
    switch (request.code) {
    case MARKET_SUBSCRIBE:
        subscriptions_.append(request.body);
        // A new subscription replaces the old one together with its record of what was sent, so
        // its first push starts from what the request says the client holds.
        subscription.emplace(fields).Push(connection, listed_);
        break;
    case MARKET_WARE_INDEX:
        SendBodies(connection, request.code, WareIndexTexts(listed_));
        break;
    case MARKET_PAST_MINUTES:
        AnswerPastMinutes(connection, fields);
        break;
    case MARKET_DAYS:
        AnswerDays(connection, fields);
        break;
    default:
        AnswerBaseData(connection, request.code, fields);
    }
}

void MarketFeed::Closed(Connection& connection)
{
    // Publish() and OpenDay() dereference these keys, so a connection must be taken out before it
    // is destroyed.
    clients_.erase(&connection);
}

std::optional<FeedQuote> MarketFeed::Quote(const QString& wareId)
{
    Made();
    const WareMarket* market = byId_.value(wareId);
    return market ? std::optional(market->Quote()) : std::nullopt;
}

void MarketFeed::ReportDeal(const QString& wareId, Currency price, std::int64_t quantity, bool buyerInitiated)
{
    Made();
    WareMarket& market = Require(wareId);
    market.AddDeal({now_, price, quantity, buyerInitiated});
    Publish(market);
}

void MarketFeed::ReportBook(const QString& wareId, const FeedBook& book)
{
    Made();
    WareMarket& market = Require(wareId);
    market.SetBook(book);
    Publish(market);
}

void MarketFeed::SetFrozen(bool frozen)
{
    // Set on both changes, so that the time spent frozen is not caught up. After 40 frozen seconds
    // the first step still moves the clock by about one second.
    lastClock_ = WallClock(Now());
    if (frozen)
        timer_.stop();
    else
        timer_.start(STEP_INTERVAL);
}

void MarketFeed::Restart(const QDateTime& now, std::vector<SeedWare> wares, std::vector<SeedBlock> blocks)
{
    // Markets still being made point into `blocks_`, which is replaced below, so they must be
    // finished first.
    Made();
    for (auto& [connection, subscription] : clients_)
        subscription.reset();
    listed_.clear();
    byId_.clear();
    markets_.clear();
    now_ = WallClock(now);
    blocks_ = std::move(blocks);
    for (WareMarket& market : StartMaking(std::move(wares)).get())
        List(std::move(market));
    ++version_;
}

void MarketFeed::Made()
{
    // get() leaves the future without a state, so the markets are listed once and later calls
    // return here.
    if (!making_.valid())
        return;
    for (WareMarket& market : making_.get())
        List(std::move(market));
}

// Each ware makes its day so far up on its own, and that is the most of what the exchange does at its start: so a few
// threads make them, each every so many of the wares.
std::future<std::vector<WareMarket>> MarketFeed::StartMaking(std::vector<SeedWare> wares) const
{
    std::vector<const SeedBlock*> blocks;
    blocks.reserve(wares.size());
    for (const SeedWare& ware : wares)
        blocks.push_back(&BlockOf(ware));
    return std::async(std::launch::async, [wares = std::move(wares), blocks = std::move(blocks), now = now_]() mutable {
        const std::size_t lanes = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MAKING_THREADS);
        std::vector<std::future<std::vector<WareMarket>>> made;
        for (std::size_t lane = 0; lane < std::min(lanes, wares.size()); ++lane) {
            made.push_back(std::async(std::launch::async, [&, lane] {
                std::vector<WareMarket> markets;
                // Lane n takes wares n, n + lanes and so on. With 10 wares and 4 lanes, lane 1
                // makes wares 1, 5 and 9; ware 6 is later found at byLane[6 % 4][6 / 4], that is
                // byLane[2][1], which restores the seeded order.
                for (std::size_t ware = lane; ware < wares.size(); ware += lanes)
                    markets.emplace_back(std::move(wares[ware]), *blocks[ware], now);
                return markets;
            }));
        }
        std::vector<std::vector<WareMarket>> byLane;
        byLane.reserve(made.size());
        for (auto& lane : made)
            byLane.push_back(lane.get());
        std::vector<WareMarket> markets;
        markets.reserve(wares.size());
        for (std::size_t ware = 0; ware < wares.size(); ++ware)
            markets.push_back(std::move(byLane[ware % lanes][ware / lanes]));
        return markets;
    });
}

void MarketFeed::Advance(int seconds)
{
    Made();
    const FeedTime now = now_ + std::max(seconds, 0);
    // True only if midnight lies between the old time and the new one. A jump over several days
    // opens just the last of them.
    if (DayOf(now) > now_)
        OpenDay(DayOf(now));
    // Set before the markets step, so that a deal which the crowd reports back through
    // ReportDeal() carries the new time and the deals stay in time order.
    now_ = now;
    for (WareMarket& market : markets_) {
        const std::optional<FeedDeal> deal = market.Step(now_);
        if (deal && crowd_ && market.HasRealBook())
            crowd_(market.Ware().id, *deal);
        else if (deal)
            market.AddDeal(*deal);
    }
    Publish(listed_);
}

void MarketFeed::StartNewDay()
{
    Made();
    OpenDay(DayOf(now_) + DAY);
    Publish(listed_);
}

void MarketFeed::PushQuote(const QString& wareId, const std::function<void(FeedQuote&)>& change)
{
    Made();
    WareMarket& market = Require(wareId);
    // Changes the market's own quote. The next deal derives the prices, volume and amount from the
    // day's deals again, so a change to those lasts only until then.
    change(market.Quote());
    Publish(market);
}

void MarketFeed::AddWare(const SeedWare& ware)
{
    Made();
    const WareMarket* market = &List(WareMarket(ware, BlockOf(ware), now_));
    ++version_;
    for (const auto& [connection, subscription] : clients_)
        SendBodies(*connection, MARKET_WARE_CHANGES, WareChangeTexts({&market, 1}));
    Publish(*market);
}

void MarketFeed::DropWare(const QString& wareId)
{
    Made();
    // Only the listing goes. The market stays in `byId_` and `markets_`, so the ware can still be
    // quoted and traded, and pointers to it remain valid.
    std::erase(listed_, &Require(wareId));
    ++version_;
}

const SeedBlock& MarketFeed::BlockOf(const SeedWare& ware) const
{
    const auto block = std::ranges::find(blocks_, ware.blockId, &SeedBlock::id);
    if (block == blocks_.end())
        throw Error("板块不存在:" + ware.blockId);
    return *block;
}

WareMarket& MarketFeed::List(WareMarket made)
{
    // A deque does not move its elements when it grows at the end, which keeps the pointers in
    // `byId_` and `listed_` valid.
    WareMarket& market = markets_.emplace_back(std::move(made));
    byId_.insert(market.Ware().id, &market);
    listed_.push_back(&market);
    return market;
}

WareMarket& MarketFeed::Require(const QString& wareId)
{
    WareMarket* market = byId_.value(wareId);
    if (!market)
        throw Refusal("商品不存在:" + wareId);
    return *market;
}

const WareMarket& MarketFeed::Require(const Fields& request)
{
    const WareMarket& market = Require(request.Required("WAREID"));
    if (market.Ware().blockId != request.Required("BLOCKID"))
        throw Refusal("商品不属于该板块:" + market.Ware().id);
    return market;
}

void MarketFeed::AnswerBaseData(Connection& connection, std::uint16_t code, const Fields& request)
{
    // The first wares, as many as fit, go out with the blocks and wares. The rest follow the block
    // dates as changes, so with 500 listed and 300 fitting, that request also brings the last 200.
    const MarketSpan fitting = MarketSpan(listed_).first(WaresThatFit(listed_));
    switch (code) {
    case MARKET_BLOCKS:
        connection.Send(code, ParseInt(request.Text("Ver")) == version_ ? UNCHANGED_TEXT
                                                                        : BlocksText(blocks_, fitting, version_));
        break;
    case MARKET_WARES:
        // Never "unchanged": the version that a client sends here is the one that it has just got with the blocks.
        connection.Send(code, WaresText(fitting, version_));
        break;
    case MARKET_CATEGORIES:
        connection.Send(code, CategoriesText(blocks_));
        break;
    case MARKET_EX_RIGHTS:
        connection.Send(code, ExRightsText(listed_));
        break;
    case MARKET_BLOCK_DATES:
        connection.Send(code, BlockDatesText(blocks_, now_));
        for (const QByteArray& text : WareChangeTexts(MarketSpan(listed_).subspan(fitting.size())))
            connection.Send(MARKET_WARE_CHANGES, text);
        break;
    default:
        throw Refusal(Format("未知的行情请求:%x", code));
    }
}

void MarketFeed::AnswerPastMinutes(Connection& connection, const Fields& request)
{
    const WareMarket& market = Require(request);
    const std::int64_t index = request.Integer("INDEX");
    // Checked in 64 bits, before the cast below could cut a large number down to a valid index.
    if (index < 0 || index >= market.MinuteDayCount())
        throw Refusal(Format("没有该交易日的分钟线:%d", index));
    SendBodies(connection, MARKET_PAST_MINUTES, PastMinuteBodies(market, static_cast<int>(index)));
}

void MarketFeed::AnswerDays(Connection& connection, const Fields& request)
{
    const WareMarket& market = Require(request);
    const std::optional<FeedTime> start = DateField(request, "START");
    const std::optional<FeedTime> end = DateField(request, "END");
    std::vector<Candle> days = market.Days();
    // Both limits are exclusive: a START on the 2nd and an END on the 5th leave the 3rd and the
    // 4th. COUNT is applied afterwards, to the days that remain.
    std::erase_if(days, [&](const Candle& day) { return (start && day.time <= *start) || (end && day.time >= *end); });

    const int count = ParseInt(request.Text("COUNT")).value_or(0);
    const std::size_t newest = count > 0 ? std::min<std::size_t>(count, days.size()) : days.size();
    SendBodies(connection, MARKET_DAYS, BarBodies(market, std::span(days).last(newest)));
}

void MarketFeed::FollowClock()
{
    const FeedTime clock = WallClock(Now());
    // The difference is taken in 64 bits, so a machine clock that was set back gives a negative
    // number, which Advance() treats as zero. A timer that is three seconds late leads to one step
    // of three seconds.
    Advance(static_cast<int>(std::int64_t(clock) - std::exchange(lastClock_, clock)));
}

void MarketFeed::OpenDay(FeedTime date)
{
    now_ = date;
    // The markets change over before the clients are told, and each subscription forgets its
    // progress after the notice is sent. The caller's next Publish() then sends the new day from
    // its start.
    for (WareMarket& market : markets_)
        market.StartDay(date);
    for (auto& [connection, subscription] : clients_) {
        connection->Send(MARKET_NEW_DAY, BlockDatesText(blocks_, date));
        if (subscription)
            subscription->StartDay();
    }
}

void MarketFeed::Publish(MarketSpan markets)
{
    for (auto& [connection, subscription] : clients_) {
        if (subscription)
            subscription->Push(*connection, markets);
    }
}

void MarketFeed::Publish(const WareMarket& market)
{
    Publish(std::array{&market});
}

} // namespace exchange
