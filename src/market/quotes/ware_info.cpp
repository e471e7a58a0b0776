#include "market/quotes/ware_info.h"

#include "market/quotes/base_text.h"
#include "market/quotes/market_manager.h"
#include "market/series/bar_grouping.h"
#include "platform/text.h"

#include <QScopeGuard>

namespace {

constexpr int BLOCK_ID_WIDTH = 10;
constexpr int TRADE_MODE_WIDTH = 6;
constexpr int WARE_ID_WIDTH = 16;
constexpr int NAME_WIDTH = 100;
constexpr int DEFAULT_DECIMALS = 2;
constexpr double DEFAULT_PRICE_STEP = 0.01;

std::optional<WareInfo> ReadWare(const FieldList& record)
{
    const WareInfo ware{
        .key = ParseInt(record.Text("KEY")).value_or(-1),
        .blockId = CutField(record, "BID", BLOCK_ID_WIDTH),
        .tradeMode = CutField(record, "MID", TRADE_MODE_WIDTH),
        .wareId = CutField(record, "WID", WARE_ID_WIDTH),
        .name = CutField(record, record.Text("WN").isEmpty() ? "WID" : "WN", NAME_WIDTH),
        .decimals = static_cast<std::uint8_t>(ParseInt(record.Text("DEC")).value_or(DEFAULT_DECIMALS)),
        .priceStep = FromSingle(static_cast<float>(ParseFloat(record.Text("CP")).value_or(DEFAULT_PRICE_STEP))),
        .listingDate = record.Int("BD"),
        .isIndex = record.Text("ZS") == "Y",
    };
    if (ware.key < 0 || ware.blockId.isEmpty() || ware.wareId.isEmpty())
        return std::nullopt;
    return ware;
}

} // namespace

void TWareInfoClass::LoadWares()
{
    manager_.CurrentList().Clear();
    manager_.WareList().ReplaceWares(image_);
}

void TWareInfoClass::Parse(const QByteArrayList& packets)
{
    const BaseAnswer answer(packets);
    if (answer.texts.empty())
        return;
    std::vector<WareInfo> wares;
    for (const std::vector<FieldList>& text : answer.texts) {
        for (const FieldList& record : text) {
            const std::optional<WareInfo> ware = ReadWare(record);
            if (!ware)
                continue;
            wares.push_back(*ware);
            if (&record == &text.front() && !record.Text("Ver").isEmpty())
                version_ = record.Int("Ver");
        }
    }
    if (answer.isModification)
        Modify(wares);
    else
        image_ = std::move(wares);
}

void TWareInfoClass::Modify(const std::vector<WareInfo>& changes)
{
    QHash<std::pair<QString, QString>, std::size_t> positions;
    for (std::size_t i = 0; i < image_.size(); ++i)
        positions.insert({image_[i].blockId, image_[i].wareId}, i);

    std::vector<WareInfo> added;
    for (const WareInfo& ware : changes) {
        if (!manager_.BlockInfo().AddWareToBlock(ware.blockId, ware.wareId))
            continue;
        if (const auto position = positions.constFind({ware.blockId, ware.wareId}); position != positions.cend()) {
            image_[*position] = ware;
        } else {
            positions.insert({ware.blockId, ware.wareId}, image_.size());
            image_.push_back(ware);
            added.push_back(ware);
        }
    }
    List(added);
}

void TWareInfoClass::List(const std::vector<WareInfo>& added)
{
    TBlockClass& list = manager_.CurrentList();
    const int listedBefore = list.GetCount();
    {
        list.BeginUpdate();
        const auto endUpdate = qScopeGuard([&] { list.EndUpdate(); });
        for (const WareInfo& ware : added) {
            if (manager_.WareList().FindWare(ware.blockId + ware.wareId))
                continue;
            manager_.WareList().AddWare(ware);
            if (list.Admits(ware.blockId))
                list.AddWare(ware.blockId, ware.wareId);
        }
    }
    if (list.GetCount() != listedBefore)
        list.CalcTotals();
}
