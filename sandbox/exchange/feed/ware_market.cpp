/*
 * Keeps one ware's trading day and the quote that follows from it. A deal is stored in `today_`,
 * added to the running candle `whole_` by Count(), and turned into the quote's figures by
 * Derive(). Step() only proposes a deal, which the caller may add or pass on. StartDay() moves the
 * day to `closedDays_`, which with the made-up past answers questions about earlier days.
 */
#include "sandbox/exchange/feed/ware_market.h"

#include <algorithm>

namespace exchange {
namespace {

/// The rest of the market trades a ware in one step out of so many.
constexpr int STEPS_A_DEAL = 4;
constexpr int CIRCULATING_PERCENT = 80;

} // namespace

WareMarket::WareMarket(SeedWare ware, const SeedBlock& block, FeedTime now)
    : ware_(std::move(ware))
    , depth_(block.depth)
    , sessions_(block.sessions)
    , firstDay_(DayOf(now))
    , now_(now)
    , random_(ware_.key)
    , today_(MakeUpFirstDay(ware_, sessions_, now))
{
    quote_.previousClose = ware_.previousClose;
    quote_.holding = MakeUpHolding(ware_);
    quote_.circulating = quote_.holding * CIRCULATING_PERCENT / 100;
    quote_.book = MakeUpBook(ware_, {.price = ware_.price}, random_);
    // Derive() needs only the totals, so it runs once after all the deals are counted.
    for (const FeedDeal& deal : today_.deals)
        Count(deal);
    Derive();
}

void WareMarket::AddDeal(const FeedDeal& deal)
{
    today_.deals.push_back(deal);
    Count(deal);
    Derive();
    // A book that was set stays as it is until the next SetBook(), whatever deals arrive.
    if (!hasRealBook_)
        quote_.book = MakeUpBook(ware_, deal, random_);
}

void WareMarket::SetBook(const FeedBook& book)
{
    quote_.book = book;
    hasRealBook_ = true;
}

std::optional<FeedDeal> WareMarket::Step(FeedTime now)
{
    now_ = now;
    // Outside the sessions no random number is drawn, so closed time does not shift the ware's
    // later sequence.
    if (!sessions_.IsOpen(now) || random_() % STEPS_A_DEAL != 0)
        return std::nullopt;
    return MakeUpDeal(ware_, quote_.last > 0 ? quote_.last : quote_.previousClose, now, random_);
}

void WareMarket::StartDay(FeedTime date)
{
    // Read before the day is moved away below. A day without deals hands on the close it began
    // with.
    const Currency close = today_.deals.empty() ? today_.previousClose : today_.deals.back().price;
    closedDays_.push_back(std::exchange(today_, {.date = date, .previousClose = close}));
    now_ = date;
    whole_ = {};
    quote_ = {
        .previousClose = close, .holding = quote_.holding, .circulating = quote_.circulating, .book = quote_.book};
}

std::vector<Candle> WareMarket::Days() const
{
    std::vector<Candle> days = MadeUpPast(ware_, sessions_, firstDay_).Days();
    for (const TradingDay& day : closedDays_)
        days.push_back(day.Whole());
    return days;
}

int WareMarket::MinuteDayCount() const
{
    return MadeUpPast::DaysWithDeals(ware_) + static_cast<int>(closedDays_.size());
}

std::vector<Candle> WareMarket::MinutesOfDay(int index) const
{
    const int madeUp = MadeUpPast::DaysWithDeals(ware_);
    // The made-up days come first. With 5 of them and 2 closed days, index 6 is the second closed
    // day.
    const TradingDay day =
        index < madeUp ? MadeUpPast(ware_, sessions_, firstDay_).DayWithDeals(index) : closedDays_.at(index - madeUp);
    // By the day's last second all its minutes have begun, so the bars cover the whole axis.
    return day.Minutes(sessions_, day.date + DAY - 1);
}

void WareMarket::Count(const FeedDeal& deal)
{
    whole_.Add(deal);
    quote_.lastVolume = deal.quantity;
    if (!deal.buyerInitiated)
        quote_.volumeAtBid += deal.quantity;
}

void WareMarket::Derive()
{
    // Without deals the volume is zero and could not divide the amount below.
    if (today_.deals.empty())
        return;
    quote_.open = whole_.open;
    quote_.high = whole_.high;
    quote_.low = whole_.low;
    quote_.last = whole_.close;
    quote_.volume = whole_.volume;
    quote_.amount = whole_.amount;
    quote_.average = (whole_.amount / whole_.volume).RoundTo(ware_.decimals);

    // Before the opening no minute has begun, and counting one keeps the divisor from being zero.
    // At a usual 50 a minute, 1800 traded in 30 minutes gives a ratio of 1.2.
    const double usualVolume = UsualMinuteVolume(ware_) * std::max<std::size_t>(sessions_.MinutesBegun(now_), 1);
    quote_.volumeRatio = Currency::FromDouble(whole_.volume / usualVolume).value_or(0).RoundTo(2);

    // Finds the first deal made within the last five minutes; the one before it set the price that
    // held until then. With no earlier deal, the previous close stands in. A move from 100 to 102
    // gives 2.00.
    const auto recent = std::ranges::upper_bound(today_.deals, now_ - 5 * MINUTE, {}, &FeedDeal::time);
    const Currency before = recent == today_.deals.begin() ? today_.previousClose : std::prev(recent)->price;
    quote_.fiveMinuteChange = ((quote_.last - before) * 100 / before).RoundTo(2);
}

} // namespace exchange
