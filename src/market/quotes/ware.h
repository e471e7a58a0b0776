#pragma once

#include "market/quotes/quote_slot.h"
#include "market/series/cqcx.h"
#include "market/series/history_request.h"
#include "market/series/market_time.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>

class TContDtlFullClass;
class TContDtlPartClass;
class TDayKClass;
class THisMin1Class;
class TMarketManageClass;
class TMin1Class;
class TTechViewControl;
class TTrendClass;

// The bits of `MarketChangeType`.
inline constexpr int CHANGE_FLASHING = 1;
inline constexpr int CHANGE_PLAIN = 2;

// The flash table, one for all wares: the slots whose changes are stamped with their time.
void SetSlotFlashes(int slot, bool flashes);
bool SlotFlashes(int slot);
void ClearFlashTable();

/// What the base data says of a ware.
struct WareInfo {
    int key = -1;
    QString blockId;
    QString tradeMode;
    QString wareId;
    QString name;
    int decimals = 2;
    Currency priceStep;
    int listingDate = 0; ///< yyyymmdd
    bool isIndex = false;
};

struct SlotValue {
    int slot;
    Currency value;

    bool operator==(const SlotValue&) const = default;
};

/// The quote record of one ware: its identity, its current quote and its series caches.
class TWareClass {
public:
    explicit TWareClass(const WareInfo& info = {}, TMarketManageClass* manager = nullptr);
    ~TWareClass();
    Q_DISABLE_COPY_MOVE(TWareClass)

    void SetInfo(const WareInfo& info);

    int Key() const { return info_.key; } ///< The number by which snapshots name the ware.
    const QString& BlockID() const { return info_.blockId; }
    const QString& WareID() const { return info_.wareId; }
    QString WareKey() const { return info_.blockId + info_.wareId; } ///< The name by which lists know the ware.
    const QString& WareName() const { return info_.name; }
    const QString& TradeMode() const { return info_.tradeMode; }
    Currency ChgPrice() const { return info_.priceStep; }
    int DigitNum() const { return info_.decimals; }
    QString PriceFmtStr() const; ///< Such as "%.2f".
    QString RegDate() const { return QString::number(info_.listingDate); }
    bool IsExponent() const { return values_[QuoteSlot::IsExponent] != 0; }

    /// The listing day, or the oldest day for which the server has a bar; 0 when unknown.
    MarketSeconds RegDateUnix() const { return regDateUnix_; }
    void SetRegDateUnix(MarketSeconds day) { regDateUnix_ = day; }

    MarketSeconds GetTradeDateUnix() const;
    int GetTradeDate() const { return DateNumber(GetTradeDateUnix()); }

    // The quote. A slot is one of `QuoteSlot`.

    Currency GetValue(int slot) const { return values_[slot]; }
    void SetValue(int slot, Currency value);
    const QuoteValues& Values() const { return values_; }
    Currency PreContNum() const { return preContNum_; } ///< The volume before its last change.

    /// The `TickCount` of a flashing slot's last change, or 0.
    std::int64_t FlashStamp(int slot) const { return flashStamps_[slot]; }

    /// The record only sets these bits; whoever shows the changes clears them.
    int MarketChangeType() const { return changeType_; }
    void ClearChange(int bits) { changeType_ &= ~bits; }

    /// Takes the values of one snapshot record, derives the others, and tells the chart and the manager.
    void ApplyQuote(std::span<const SlotValue> values, std::int64_t tickCount);
    void ClearForNewDay();

    /// Whether the ware is in the current list, whose totals then follow it.
    bool IsBlock() const { return isBlock_; }
    void SetIsBlock(bool listed);

    // The series. Each cache is created when it is first asked for.

    TTrendClass& GetTrend();
    TMin1Class& GetMin1();
    THisMin1Class& GetHisMin1();
    TDayKClass& GetDayK();
    TContDtlPartClass& GetContDtlPart();
    TContDtlFullClass& GetContDtlFull();
    TCQCXClass& cqcx() { return cqcx_; }
    const TCQCXClass& cqcx() const { return cqcx_; }

    /// The server's index of the ware's newest day of minutes, and the trade date on which it was received.
    int DataIndex() const { return dataIndex_; }
    MarketSeconds DataIndexUpdateTime() const { return dataIndexUpdateTime_; }
    void SetDataIndex(int index);

    // The chart.

    /// Passes a cache's request on to the manager.
    void RequestData(const HistoryRequest& request) const;

    /// The manager's chart while this is the ware on it, else none.
    TTechViewControl* Chart() const;

    void ShowQuoteOnChart(TTechViewControl& chart);

    /// Merges today's quote into the last bar of a period of days.
    void ShowTodayBar(TTechViewControl& chart) const;

private:
    // These answer the bits of `MarketChangeType` that their changes set. A quote gathers them before it keeps them,
    // since a bit set in memory at every change would make each change wait for the last.
    int Store(int slot, Currency value, std::int64_t tickCount);
    /// As if the slot were set to 0 and then to `value`; for a slot that moves no totals.
    int StoreThroughZero(int slot, Currency value, std::int64_t tickCount);
    int DeriveOrderValues(std::int64_t tickCount);
    int DeriveRates(std::int64_t tickCount);

    void MoveTotals(int slot, Currency difference) const;
    int QuoteDepth(); ///< The levels of the order book that count, those of the ware's block.
    void AnnounceChange();

    TMarketManageClass* manager_;
    WareInfo info_;
    int changeType_ = 0;
    int depth_ = QuoteSlot::LEVELS;
    std::optional<std::uint64_t> depthAsOf_; ///< The blocks' changes when `depth_` was read.
    bool isBlock_ = false;
    Currency preContNum_;
    QuoteValues values_{};
    std::array<std::int64_t, QuoteSlot::COUNT> flashStamps_{};

    MarketSeconds regDateUnix_ = 0;
    int dataIndex_ = 0;
    MarketSeconds dataIndexUpdateTime_ = 0;
    TCQCXClass cqcx_;
    std::unique_ptr<TTrendClass> trend_;
    std::unique_ptr<TMin1Class> min1_;
    std::unique_ptr<THisMin1Class> hisMin1_;
    std::unique_ptr<TDayKClass> dayK_;
    std::unique_ptr<TContDtlPartClass> contDtlPart_;
    std::unique_ptr<TContDtlFullClass> contDtlFull_;
};
