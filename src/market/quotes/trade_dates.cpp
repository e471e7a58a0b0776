/*
 * Takes in the blocks' trade dates and the wares' data indexes, which are tied to the trading day.
 * New dates may move the day forward, and the indexes are then applied again, or requested if
 * those held belong to another day.
 */
#include "market/quotes/trade_dates.h"

#include "core/text/delimited_text.h"
#include "market/quotes/base_text.h"
#include "market/quotes/market_manager.h"
#include "platform/text.h"

void TBlockTradeDateClass::Parse(const QByteArrayList& packets)
{
    const QByteArray text = JoinAsRecords(packets);
    const MarketSeconds before = manager_.GetTradeDate();
    for (const FieldList& record : ParseRecords(text)) {
        if (TBlockInfoRcd* block = manager_.BlockInfo().FindBlock(record.Text("BID"))) {
            block->tradeDate = record.Int("TD");
            block->firstDate = SecondsOfDate(record.Int("FD"));
            manager_.SetTradeDate(std::max(block->firstDate, manager_.GetTradeDate()));
        }
    }
    // Compared after all records, so that several blocks moving the date start the new day only
    // once.
    if (manager_.GetTradeDate() != before)
        manager_.WareList().NewDay(text);
    manager_.DataIndexes().Apply();
}

void TWareDataIndexClass::Apply()
{
    if (receivedOn_ != manager_.GetTradeDate()) {
        manager_.RequestData(WareIndexRequest());
        return;
    }
    for (const QString& record : SplitRecords(text_)) {
        const auto [key, index] = SplitNameValue(record);
        if (TWareClass* ware = manager_.WareList().FindWare(key))
            ware->SetDataIndex(ParseInt(index).value_or(0));
    }
}

void TWareDataIndexClass::Parse(const QByteArrayList& packets)
{
    // Must be set before `Apply`, which would otherwise send another request instead of using the
    // answer.
    receivedOn_ = manager_.GetTradeDate();
    text_ = JoinAsRecords(packets);
    Apply();
}
