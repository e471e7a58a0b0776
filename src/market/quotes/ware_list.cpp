#include "market/quotes/ware_list.h"

#include "market/quotes/base_text.h"
#include "market/quotes/market_manager.h"
#include "market/quotes/snapshot_decoder.h"
#include "market/series/cont_dtl.h"
#include "market/series/day_k.h"
#include "market/series/min1.h"
#include "market/series/push_format.h"
#include "market/series/trend.h"
#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/text.h"

TWareListClass::TWareListClass(TMarketManageClass& manager)
    : manager_(manager)
    , wareInfo_(manager)
    , cqcxInfo_(*this)
    , synthesizeSort_(*this)
{
}

TWareClass* TWareListClass::GetWare(int index) const
{
    return index >= 0 && index < GetCount() ? wares_[index].get() : nullptr;
}

TWareClass* TWareListClass::FindWare(const QString& key) const
{
    return GetWare(positions_.value(UpperCase(key), -1));
}

int TWareListClass::GetDigitNum(int key) const
{
    const TWareClass* ware = FindWareByKey(key);
    return ware ? ware->DigitNum() : 0;
}

QString TWareListClass::FindBlockID(const QString& wareId) const
{
    const auto ware = std::ranges::find(wares_, wareId, &TWareClass::WareID);
    return ware != wares_.end() ? (*ware)->BlockID() : QString();
}

QStringList TWareListClass::GetWareKeys() const
{
    QStringList keys;
    for (const auto& ware : wares_) {
        if (manager_.FilterAdmits(ware->BlockID()))
            keys.append(ware->WareKey());
    }
    return keys;
}

void TWareListClass::ApplyData(DataKind kind, const QByteArray& data, bool parseNow)
{
    if (kind == DataKind::Snapshot)
        ApplySnapshot(data);
    else if (TCacheBaseClass* cache = CacheFor(kind, data))
        cache->AddData(data, parseNow);

    if (kind == DataKind::NewDay)
        NewDay(data);
}

void TWareListClass::ApplyPush(int code, const QByteArray& body, bool isLast)
{
    const std::optional<DataKind> kind = DataKindOfPush(code);
    if (kind == DataKind::WareInfo)
        ApplyData(*kind, ToCodePage(QString::fromUtf8(body)), true);
    else if (kind)
        ApplyData(*kind, body, isLast || kind == DataKind::WareIndex || kind == DataKind::NewDay);
}

void TWareListClass::NewDay(const QByteArray& text)
{
    {
        const SortHold hold(manager_.CurrentList());
        for (const FieldList& record : ParseRecords(text)) {
            const TBlockInfoRcd* block = manager_.BlockInfo().FindBlock(record.Text("BID"));
            for (const QString& key : block ? block->wareKeys : QStringList()) {
                if (TWareClass* ware = FindWare(key))
                    ware->ClearForNewDay();
            }
        }
    }
    manager_.ResetChart();
    emit manager_.OnBlockInfoChange();
}

TWareClass& TWareListClass::AddWare(const WareInfo& info)
{
    return Insert(std::make_unique<TWareClass>(info, &manager_));
}

void TWareListClass::ReplaceWares(const std::vector<WareInfo>& infos)
{
    std::vector<std::unique_ptr<TWareClass>> old = std::exchange(wares_, {});
    const QHash<QString, int> oldPositions = std::exchange(positions_, {});
    byNumber_.clear();

    bool currentWareStays = false;
    for (const WareInfo& info : infos) {
        const int position = oldPositions.value(UpperCase(info.blockId + info.wareId), -1);
        if (position < 0 || !old[position]) {
            AddWare(info);
            continue;
        }
        old[position]->SetInfo(info);
        currentWareStays |= &Insert(std::move(old[position])) == manager_.CurrentWare();
    }
    if (!currentWareStays)
        manager_.ReleaseCurrentWare();
}

TWareClass& TWareListClass::Insert(std::unique_ptr<TWareClass> ware)
{
    // Of two wares with one key, the first is the one that is found.
    if (const QString key = UpperCase(ware->WareKey()); !positions_.contains(key))
        positions_.insert(key, GetCount());
    if (!byNumber_.contains(ware->Key()))
        byNumber_.insert(ware->Key(), ware.get());
    return *wares_.emplace_back(std::move(ware));
}

void TWareListClass::ApplySnapshot(const QByteArray& data)
{
    const SortHold hold(manager_.CurrentList());
    const std::int64_t tickCount = TickCount();
    // The decoder asks for the decimals of each record's ware, which is then the ware to apply it to.
    TWareClass* ware = nullptr;
    TMapProtoClass decoder(data, [&](int key) {
        ware = FindWareByKey(key);
        return ware ? ware->DigitNum() : 0;
    });
    for (SnapshotRecord record; decoder.Decode(record);) {
        if (ware)
            ware->ApplyQuote(record.Values(), tickCount);
    }
}

TCacheBaseClass* TWareListClass::CacheFor(DataKind kind, const QByteArray& data)
{
    const auto seriesOf = [&](PushLayout layout, auto getter) -> TCacheBaseClass* {
        TWareClass* ware = layout.Fits(data) ? FindWare(ReadWareKey(data, layout)) : nullptr;
        return ware ? &(ware->*getter)() : nullptr;
    };
    switch (kind) {
    case DataKind::WareInfo:
        return &wareInfo_;
    case DataKind::Cqcx:
        return &cqcxInfo_;
    case DataKind::Category:
        return &manager_.Categories();
    case DataKind::NewDay:
    case DataKind::BlockDate:
        return &manager_.TradeDates();
    case DataKind::WareIndex:
        return &manager_.DataIndexes();
    case DataKind::DayK:
        return seriesOf(BARS_PUSH, &TWareClass::GetDayK);
    case DataKind::Min1:
        return seriesOf(BARS_PUSH, &TWareClass::GetMin1);
    case DataKind::HisMin1:
        return seriesOf(PAST_MINUTES_PUSH, &TWareClass::GetHisMin1);
    case DataKind::Trend:
        return seriesOf(TREND_PUSH, &TWareClass::GetTrend);
    case DataKind::ContDtlFull:
        return seriesOf(TICKS_PUSH, &TWareClass::GetContDtlFull);
    case DataKind::ContDtlPart:
        return seriesOf(TICKS_PUSH, &TWareClass::GetContDtlPart);
    default:
        return nullptr;
    }
}
