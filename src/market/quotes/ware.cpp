#include "market/quotes/ware.h"

#include "market/chart/tech_view_control.h"
#include "market/quotes/market_manager.h"
#include "market/series/chart_feeding.h"
#include "market/series/cont_dtl.h"
#include "market/series/day_k.h"
#include "market/series/min1.h"
#include "market/series/trend.h"
#include "platform/environment.h"

using namespace QuoteSlot;

namespace {

std::array<bool, QuoteSlot::COUNT> flashTable{};

/// The last place kept by a rounding to 0, 1, 2, 3 or 4 decimals, in raw units.
constexpr std::int64_t STEPS[] = {10000, 1000, 100, 10, 1};

/// A derived value that does not fit is 0.
Currency Fitted(Int128 raw)
{
    return Currency::TryFromRaw(raw).value_or(0);
}

/// Divides in 64 bits where that will do, which is several times as fast.
Int128 Quotient(Int128 numerator, Int128 denominator)
{
    if (Currency::TryFromRaw(numerator) && Currency::TryFromRaw(denominator))
        return DivideHalfEven(static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator));
    return DivideHalfEven(numerator, denominator);
}

/// `part` / `whole` x 100, both in raw units; 0 unless `whole` is above 0.
Currency Percent(Int128 part, Int128 whole, int decimals)
{
    return whole > 0 ? Fitted(Quotient(part * (100 * Currency::SCALE / STEPS[decimals]), whole) * STEPS[decimals]) : 0;
}

Currency Product(Currency left, Currency right)
{
    return Fitted(Quotient(Int128(left.Raw()) * right.Raw(), Currency::SCALE));
}

Int128 Difference(Currency left, Currency right)
{
    return Int128(left.Raw()) - right.Raw();
}

template <typename Cache>
Cache& CacheOf(std::unique_ptr<Cache>& cache, TWareClass& ware)
{
    if (!cache)
        cache = std::make_unique<Cache>(ware);
    return *cache;
}

} // namespace

void SetSlotFlashes(int slot, bool flashes)
{
    flashTable.at(slot) = flashes;
}

bool SlotFlashes(int slot)
{
    return flashTable.at(slot);
}

void ClearFlashTable()
{
    flashTable = {};
}

TWareClass::TWareClass(const WareInfo& info, TMarketManageClass* manager)
    : manager_(manager)
{
    SetInfo(info);
}

TWareClass::~TWareClass() = default;

void TWareClass::SetInfo(const WareInfo& info)
{
    info_ = info;
    regDateUnix_ = SecondsOfDate(info.listingDate);
    SetValue(QuoteSlot::IsExponent, info.isIndex ? 1 : 0);
}

QString TWareClass::PriceFmtStr() const
{
    return "%." + QString::number(info_.decimals) + "f";
}

MarketSeconds TWareClass::GetTradeDateUnix() const
{
    if (!manager_)
        return SecondsOfDate(Today());
    const TBlockInfoRcd* block = manager_->BlockInfo().FindBlock(info_.blockId);
    return block && block->firstDate != 0 ? block->firstDate : manager_->GetTradeDate();
}

void TWareClass::SetValue(int slot, Currency value)
{
    Store(slot, value, SlotFlashes(slot) ? TickCount() : 0);
}

void TWareClass::ApplyQuote(std::span<const SlotValue> values, std::int64_t tickCount)
{
    for (const auto& [slot, value] : values)
        Store(slot, value, tickCount);
    for (const int slot : {OrderBuy, OrderSal, OrderRate, OrderDiff, OutSideNum})
        Store(slot, 0, tickCount);
    if (!IsExponent())
        DeriveOrderValues(tickCount);
    DeriveRates(tickCount);

    if (TTechViewControl* chart = Chart())
        ShowQuoteOnChart(*chart);
    AnnounceChange();
}

void TWareClass::ClearForNewDay()
{
    for (int slot = QuoteSlot::IsExponent + 1; slot < QuoteSlot::COUNT; ++slot)
        SetValue(slot, 0);
    GetMin1().Clear();
    GetContDtlFull().Clear();
    GetTrend().Clear();
    AnnounceChange();
}

void TWareClass::SetIsBlock(bool listed)
{
    if (std::exchange(isBlock_, listed) == listed || IsExponent() || !manager_)
        return;
    const int sign = listed ? 1 : -1;
    manager_->CurrentList().MoveTotals(
        {sign * values_[ContNum].Round(), values_[ContMoney] * sign, sign * values_[HoldNum].Round()});
}

TTrendClass& TWareClass::GetTrend()
{
    return CacheOf(trend_, *this);
}

TMin1Class& TWareClass::GetMin1()
{
    return CacheOf(min1_, *this);
}

THisMin1Class& TWareClass::GetHisMin1()
{
    return CacheOf(hisMin1_, *this);
}

TDayKClass& TWareClass::GetDayK()
{
    return CacheOf(dayK_, *this);
}

TContDtlPartClass& TWareClass::GetContDtlPart()
{
    return CacheOf(contDtlPart_, *this);
}

TContDtlFullClass& TWareClass::GetContDtlFull()
{
    return CacheOf(contDtlFull_, *this);
}

void TWareClass::SetDataIndex(int index)
{
    dataIndex_ = index;
    dataIndexUpdateTime_ = GetTradeDateUnix();
    if (TTechViewControl* chart = Chart(); chart && chart->IsMinuteKLine()) {
        chart->SetAllowRequest(true);
        chart->Invalidate();
    }
}

void TWareClass::RequestData(const HistoryRequest& request) const
{
    if (manager_)
        manager_->RequestData(request);
}

TTechViewControl* TWareClass::Chart() const
{
    return manager_ && manager_->CurrentWare() == this ? manager_->TechView() : nullptr;
}

void TWareClass::ShowQuoteOnChart(TTechViewControl& chart)
{
    const ChartUpdate update(chart);
    chart.SetQuote(values_);
    chart.SetPreClose(values_[YClosePrice]);
    GetContDtlPart().ShowOnChart(chart);
    if (values_[ContNum] != preContNum_)
        ShowTodayBar(chart);
}

void TWareClass::ShowTodayBar(TTechViewControl& chart) const
{
    if (values_[ContNum] <= 0 || !chart.IsDayKLine())
        return;
    const int today = GetTradeDate();
    const AggregateBar& earlier = chart.History().aggregate;
    const bool merges = IsCalendarPeriod(chart.GetPeriod()) && earlier.date > 0;
    if (merges && earlier.date == today)
        return;

    ChartBar bar = TodayBar(*this, chart);
    if (merges) {
        ChartBar period{.open = earlier.open,
                        .high = earlier.high,
                        .low = earlier.low,
                        .volume = earlier.volume,
                        .amount = earlier.amount};
        period.Extend(bar);
        bar = period;
    }
    const ChartUpdate update(chart);
    if (const Currency last = chart.GetLastValue("date"); last == today || (merges && last == earlier.date))
        chart.DropLastBars(1);
    AppendBars(chart, std::span(&bar, 1));
}

inline void TWareClass::Store(int slot, Currency value, std::int64_t tickCount)
{
    const Currency old = values_[slot];
    if (value == old)
        return;
    if (isBlock_ && (slot == HoldNum || slot == ContNum || slot == ContMoney))
        MoveTotals(slot, value - old);
    if (slot == ContNum)
        preContNum_ = old;
    values_[slot] = value;

    if (flashTable[slot]) {
        flashStamps_[slot] = tickCount;
        changeType_ |= CHANGE_FLASHING;
    } else {
        changeType_ |= CHANGE_PLAIN;
    }
}

void TWareClass::MoveTotals(int slot, Currency difference) const
{
    if (IsExponent() || !manager_)
        return;
    TBlockClass& list = manager_->CurrentList();
    if (slot == ContNum)
        list.MoveTotals({.volume = difference.Round()});
    else if (slot == HoldNum)
        list.MoveTotals({.holding = difference.Round()});
    else
        list.MoveTotals({.amount = Fitted(Quotient(difference.Raw(), STEPS[2]) * STEPS[2])});
}

void TWareClass::AnnounceChange()
{
    if (manager_)
        manager_->DoWareChange(this, changeType_);
}

void TWareClass::DeriveOrderValues(std::int64_t tickCount)
{
    const int depth = manager_ ? manager_->BlockInfo().GetLevel(info_.blockId) : LEVELS;
    Int128 bids = 0;
    Int128 asks = 0;
    for (int level = 0; level < std::min(depth, LEVELS); ++level) {
        bids += values_[BuyNum1 + level].Raw();
        asks += values_[SaleNum1 + level].Raw();
    }
    Store(OrderBuy, Fitted(bids), tickCount);
    Store(OrderSal, Fitted(asks), tickCount);
    Store(OrderRate, Percent(bids - asks, bids + asks, 2), tickCount);
    Store(OrderDiff, Fitted(bids - asks), tickCount);

    const Currency price = values_[NewPrice] > 0 ? values_[NewPrice] : values_[YClosePrice];
    Store(StockMarket, Product(price, values_[HoldNum]), tickCount);
    Store(FlowMarket, Product(price, values_[FlowNum]), tickCount);
    Store(OutSideNum, Fitted(Difference(values_[ContNum], values_[InSideNum])), tickCount);
}

void TWareClass::DeriveRates(std::int64_t tickCount)
{
    Store(ChangeRate, Percent(values_[ContNum].Raw(), values_[HoldNum].Raw(), 4), tickCount);

    const Currency close = values_[YClosePrice];
    const std::int64_t step = STEPS[std::clamp(info_.decimals, 0, 4)];
    const bool traded = values_[NewPrice] > 0 && close > 0;
    const Currency change = traded ? Fitted(Quotient(Difference(values_[NewPrice], close), step) * step) : 0;
    Store(UpLose, change, tickCount);
    Store(UpLoseRate, Percent(change.Raw(), close.Raw(), 2), tickCount);
    if (close > 0)
        Store(VibRate, Percent(Difference(values_[HighPrice], values_[LowPrice]), close.Raw(), 2), tickCount);
}
