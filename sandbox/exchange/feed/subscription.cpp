/*
 * Works out what one client lacks of the wares it covers, and sends just that. Push() sends the
 * snapshots of all covered wares first, then ticks or minute bars according to the kind. For each
 * ware, `sent_` records how far the client has got; before anything has been sent, the fields of
 * the request in `held_` decide where to begin. StartDay() drops both, since they count within one
 * day.
 */
#include "sandbox/exchange/feed/subscription.h"

#include "platform/text.h"
#include "sandbox/exchange/feed/market_commands.h"

#include <algorithm>

namespace exchange {
namespace {

QSet<QString> ListItems(const QString& list)
{
    const QStringList items = list.split(',', Qt::SkipEmptyParts);
    return {items.begin(), items.end()};
}

std::int64_t Number(const Fields& fields, const QString& name, std::int64_t fallback)
{
    return ParseInt(fields.Text(name)).value_or(fallback);
}

std::size_t Within(std::int64_t index, std::size_t size)
{
    // Positions come from the client, so a negative or too large one is moved to the nearest end
    // rather than refused.
    return std::clamp<std::int64_t>(index, 0, size);
}

/// How many deals lie up to the client's last tick, which is number "TimeCnt" of the second "Time".
std::size_t DealsHeld(const Fields& held, const std::vector<FeedDeal>& deals)
{
    const QDate date = QDate::fromString(held.Text("Time").left(8), "yyyyMMdd");
    const QTime time = QTime::fromString(held.Text("Time").mid(8), "hhmmss");
    if (!date.isValid() || !time.isValid())
        return 0;
    const FeedTime second = ToFeedTime(date, time);
    const auto first = std::ranges::lower_bound(deals, second, {}, &FeedDeal::time);
    const auto end = std::ranges::upper_bound(deals, second, {}, &FeedDeal::time);
    // With 10 earlier deals, 3 in that second and a TimeCnt of 2, the client holds 12. Without a
    // TimeCnt the deals of that second are sent again.
    return (first - deals.begin()) + Within(Number(held, "TimeCnt", 0), end - first);
}

} // namespace

Subscription::Subscription(const Fields& request)
    : kind_(static_cast<Kind>(Number(request, "Kind", 0)))
    , blockIds_(ListItems(request.Text("BKList")))
    , wareKeys_(ListItems(request.Text("WareList")))
    , held_(request)
{
}

void Subscription::Push(Connection& connection, MarketSpan markets)
{
    std::vector<const WareMarket*> covered;
    std::ranges::copy_if(markets, std::back_inserter(covered), [this](auto* market) { return Covers(*market); });

    QByteArrayList records;
    for (const WareMarket* market : covered) {
        std::optional<SnapshotFields>& sent = sent_[market->Ware().key].snapshot;
        const SnapshotFields fields = SnapshotOf(*market);
        // The record is made against the fields last sent, or against null the first time, so
        // `sent` may be replaced only after it.
        records.append(SnapshotRecord(fields, sent ? &*sent : nullptr));
        sent = fields;
    }
    for (const QByteArray& body : PackBodies({}, records)) {
        if (!body.isEmpty())
            connection.Send(MARKET_SNAPSHOT, body);
    }

    for (const WareMarket* market : covered) {
        Progress& sent = sent_[market->Ware().key];
        // Quotes, and a number that names no kind, such as 1, match neither test and get snapshots
        // alone.
        if (kind_ >= Kind::DayBars && kind_ <= Kind::AllTicks)
            PushTicks(connection, *market, sent);
        if (kind_ == Kind::TimeShare || kind_ == Kind::MinuteBars)
            PushMinutes(connection, *market, sent);
    }
}

void Subscription::StartDay()
{
    // Positions from the day before would otherwise skip the first deals and minutes of the new
    // day.
    held_ = {};
    sent_.clear();
}

bool Subscription::Covers(const WareMarket& market) const
{
    return blockIds_.contains(market.Ware().blockId) || wareKeys_.contains(market.Key());
}

std::size_t Subscription::FirstTick(const std::vector<FeedDeal>& deals) const
{
    // TickIdx is the index of the last tick held: 41 starts at 42, and a missing one becomes -1
    // and starts at 0.
    if (kind_ == Kind::AllTicks)
        return Within(Number(held_, "TickIdx", -1) + 1, deals.size());
    const std::size_t most = Within(Number(held_, "RcdCnt", deals.size()), deals.size());
    // The later start wins. Of 100 deals, an RcdCnt of 30 starts at 70, but a client that already
    // holds 85 starts at 85.
    return std::max(DealsHeld(held_, deals), deals.size() - most);
}

void Subscription::PushTicks(Connection& connection, const WareMarket& market, Progress& sent) const
{
    const std::vector<FeedDeal>& deals = market.Today().deals;
    if (sent.ticks == deals.size())
        return;
    const std::size_t first = sent.ticks ? *sent.ticks : FirstTick(deals);
    SendBodies(connection, kind_ == Kind::AllTicks ? MARKET_ALL_TICKS : MARKET_LATEST_TICKS,
               TickBodies(market, std::span(deals).subspan(first)));
    sent.ticks = deals.size();
}

void Subscription::PushMinutes(Connection& connection, const WareMarket& market, Progress& sent) const
{
    const std::vector<Candle> minutes = market.Minutes();
    const std::size_t deals = market.Today().deals.size();
    // The deals are compared too, because a deal within the current minute changes its bar without
    // adding one.
    if (minutes.empty() || (sent.minutes == minutes.size() && sent.dealsInMinutes == deals))
        return;
    // The client's last minute may have grown since, so it is sent again.
    const std::size_t first =
        sent.minutes > 0 ? sent.minutes - 1 : Within(Number(held_, "MinIdx", 0), minutes.size() - 1);
    const auto fresh = std::span(minutes).subspan(first);
    if (kind_ == Kind::TimeShare)
        SendBodies(connection, MARKET_TREND, TrendBodies(market, fresh));
    else
        SendBodies(connection, MARKET_MINUTES, BarBodies(market, fresh));
    sent.minutes = minutes.size();
    sent.dealsInMinutes = deals;
}

} // namespace exchange
