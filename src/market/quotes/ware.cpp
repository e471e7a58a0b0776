#include "market/quotes/ware.h"

#include "market/chart/tech_view_control.h"
#include "market/quotes/market_manager.h"
#include "market/series/chart_feeding.h"
#include "market/series/cont_dtl.h"
#include "market/series/day_k.h"
#include "market/series/min1.h"
#include "market/series/trend.h"
#include "platform/environment.h"

#include <limits>

using namespace QuoteSlot;

namespace {

std::array<bool, QuoteSlot::COUNT> flashTable{};

/// The order-book values, which a quote sets to 0 and, for a ware that is no index, works out again.
constexpr int ORDER_VALUES[] = {OrderBuy, OrderSal, OrderRate, OrderDiff, OutSideNum};

/// The last place kept by a rounding to 0, 1, 2, 3 or 4 decimals, in raw units.
constexpr std::int64_t STEPS[] = {10000, 1000, 100, 10, 1};

constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();

/// A derived value that does not fit is 0.
Currency Fitted(Int128 raw)
{
    return raw >= -MOST && raw <= MOST ? Currency::FromRaw(static_cast<std::int64_t>(raw)) : Currency();
}

constexpr Int128 SMALL = Int128(1) << 51;

bool IsSmall(Int128 value)
{
    return static_cast<unsigned __int128>(value + SMALL) < 2 * SMALL;
}

/// Below 2^51 a quotient of integers is never so near a half that its double could reach one, and adding this constant
/// leaves a double no room for a fraction, so the sum is rounded as `DivideHalfEven` rounds.
std::int64_t SmallQuotient(Int128 numerator, Int128 denominator)
{
    constexpr double NO_FRACTION = 0x1.8p52;
    const double quotient = static_cast<double>(static_cast<std::int64_t>(numerator))
                            / static_cast<double>(static_cast<std::int64_t>(denominator));
    return static_cast<std::int64_t>(quotient + NO_FRACTION - NO_FRACTION);
}

/// Divides in floating point where that rounds alike, and else in 64 bits where that will do: each is several times as
/// fast as the next.
Int128 Quotient(Int128 numerator, Int128 denominator)
{
    if (IsSmall(numerator) && IsSmall(denominator) && denominator != 0) [[likely]]
        return SmallQuotient(numerator, denominator);
    if (Currency::TryFromRaw(numerator) && Currency::TryFromRaw(denominator))
        return DivideHalfEven(static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator));
    return DivideHalfEven(numerator, denominator);
}

/// `part` / `whole` x 100, both in raw units, to 2 or 4 decimals; 0 unless `whole` is above 0.
template <int decimals>
Currency Percent(Int128 part, Int128 whole)
{
    static_assert(decimals == 2 || decimals == 4, "Only these keep a small quotient in range.");
    constexpr std::int64_t STEP = STEPS[decimals];
    if (whole <= 0)
        return 0;
    const Int128 numerator = part * (100 * Currency::SCALE / STEP);
    if (IsSmall(numerator) && IsSmall(whole)) [[likely]]
        return Currency::FromRaw(SmallQuotient(numerator, whole) * STEP);
    return Fitted(Quotient(numerator, whole) * STEP);
}

Currency Product(Currency left, Currency right)
{
    const Int128 product = Int128(left.Raw()) * right.Raw();
    // A division by a constant is a product, done in 64 bits where the product fits.
    if (product >= -MOST && product <= MOST) [[likely]]
        return Currency::FromRaw(DivideHalfEven<std::int64_t>(static_cast<std::int64_t>(product), Currency::SCALE));
    return Fitted(DivideHalfEven<Int128>(product, Currency::SCALE));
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
    depthAsOf_.reset();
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
    changeType_ |= Store(slot, value, SlotFlashes(slot) ? TickCount() : 0);
}

void TWareClass::ApplyQuote(std::span<const SlotValue> values, std::int64_t tickCount)
{
    int changes = 0;
    for (const auto& [slot, value] : values)
        changes |= Store(slot, value, tickCount);
    if (IsExponent()) {
        for (const int slot : ORDER_VALUES)
            changes |= Store(slot, 0, tickCount);
    } else {
        changes |= DeriveOrderValues(tickCount);
    }
    changeType_ |= changes | DeriveRates(tickCount);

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

inline int TWareClass::Store(int slot, Currency value, std::int64_t tickCount)
{
    const Currency old = values_[slot];
    if (value == old)
        return 0;
    if (isBlock_ && (slot == HoldNum || slot == ContNum || slot == ContMoney))
        MoveTotals(slot, value - old);
    if (slot == ContNum)
        preContNum_ = old;
    values_[slot] = value;

    if (flashTable[slot]) {
        flashStamps_[slot] = tickCount;
        return CHANGE_FLASHING;
    }
    return CHANGE_PLAIN;
}

int TWareClass::StoreThroughZero(int slot, Currency value, std::int64_t tickCount)
{
    const bool changes = values_[slot] != 0 || value != 0;
    values_[slot] = value;
    if (!changes)
        return 0;
    if (flashTable[slot]) {
        flashStamps_[slot] = tickCount;
        return CHANGE_FLASHING;
    }
    return CHANGE_PLAIN;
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
        list.MoveTotals(
            {.amount = Fitted(Int128(DivideHalfEven<std::int64_t>(difference.Raw(), STEPS[2])) * STEPS[2])});
}

void TWareClass::AnnounceChange()
{
    if (manager_)
        manager_->DoWareChange(this, changeType_);
}

int TWareClass::QuoteDepth()
{
    if (!manager_)
        return LEVELS;
    const TBlockInfoClass& blocks = manager_->BlockInfo();
    if (depthAsOf_ != blocks.Changes()) {
        depth_ = blocks.GetLevel(info_.blockId);
        depthAsOf_ = blocks.Changes();
    }
    return depth_;
}

int TWareClass::DeriveOrderValues(std::int64_t tickCount)
{
    const int depth = QuoteDepth();
    int changes = 0;
    Int128 bids = 0;
    Int128 asks = 0;
    for (int level = 0; level < std::min(depth, LEVELS); ++level) {
        bids += values_[BuyNum1 + level].Raw();
        asks += values_[SaleNum1 + level].Raw();
    }
    changes |= StoreThroughZero(OrderBuy, Fitted(bids), tickCount);
    changes |= StoreThroughZero(OrderSal, Fitted(asks), tickCount);
    changes |= StoreThroughZero(OrderRate, Percent<2>(bids - asks, bids + asks), tickCount);
    changes |= StoreThroughZero(OrderDiff, Fitted(bids - asks), tickCount);

    const Currency price = values_[NewPrice] > 0 ? values_[NewPrice] : values_[YClosePrice];
    changes |= Store(StockMarket, Product(price, values_[HoldNum]), tickCount);
    changes |= Store(FlowMarket, Product(price, values_[FlowNum]), tickCount);
    changes |= StoreThroughZero(OutSideNum, Fitted(Difference(values_[ContNum], values_[InSideNum])), tickCount);
    return changes;
}

int TWareClass::DeriveRates(std::int64_t tickCount)
{
    int changes = 0;
    changes |= Store(ChangeRate, Percent<4>(values_[ContNum].Raw(), values_[HoldNum].Raw()), tickCount);

    const Currency close = values_[YClosePrice];
    const std::int64_t step = STEPS[std::clamp(info_.decimals, 0, 4)];
    const bool traded = values_[NewPrice] > 0 && close > 0;
    const Currency change = traded ? Fitted(Quotient(Difference(values_[NewPrice], close), step) * step) : 0;
    changes |= Store(UpLose, change, tickCount);
    changes |= Store(UpLoseRate, Percent<2>(change.Raw(), close.Raw()), tickCount);
    if (close > 0)
        changes |=
            Store(VibRate, Percent<2>(Difference(values_[HighPrice], values_[LowPrice]), close.Raw()), tickCount);
    return changes;
}
