/*
 * Resolves a property name to a table entry and reads that entry's value from a ware. An entry
 * draws on one of two sources: a numbered quote slot, or a getter that wraps a member of the ware.
 * A caller looks the entry up with FindWareProperty, tests the pointer and can then call Get for
 * one ware after another. The table is constant and holds no ware state, so its entries can be
 * shared.
 */
#include "market/quotes/ware_property.h"

#include "market/quotes/ware.h"
#include "platform/text.h"

#include <algorithm>

using namespace QuoteSlot;

namespace {

// Turns a member function, fixed at compile time, into a plain function with the one signature
// that the table's getter pointer takes. The member must be callable on a const ware, and its
// result must convert to Value.
template <auto getter>
Value Read(const TWareClass& ware)
{
    return (ware.*getter)();
}

// An entry sets either a slot or a getter. The slots numbered 2 to 5 are counted from the first,
// so that BuyPrice5 is BuyPrice1 + 4; each such group must stay five consecutive slots.
constexpr WareProperty PROPERTIES[] = {
    {"IsExponent", IsExponent},
    {"YClosePrice", YClosePrice},
    {"OpenPrice", OpenPrice},
    {"HighPrice", HighPrice},
    {"LowPrice", LowPrice},
    {"NewPrice", NewPrice},
    {"UpLose", UpLose},
    {"UpLoseRate", UpLoseRate},
    {"AvgPrice", AvgPrice},
    {"HoldNum", HoldNum},
    {"NowNum", NowNum},
    {"ContNum", ContNum},
    {"ContMoney", ContMoney},
    {"ChangeRate", ChangeRate},
    {"FlowNum", FlowNum},
    {"StockMarket", StockMarket},
    {"MarketDate", MarketDate},
    {"MarketTime", MarketTime},
    {"YHoldNum", YHoldNum},
    {"LimitUp", LimitUp},
    {"LimitDown", LimitDown},
    {"InSideNum", InSideNum},
    {"OutSideNum", OutSideNum},
    {"OrderBuy", OrderBuy},
    {"OrderSal", OrderSal},
    {"OrderRate", OrderRate},
    {"OrderDiff", OrderDiff},
    {"ClosePrice", ClosePrice},
    {"VibRate", VibRate},
    {"UpLoseRate5", UpLoseRate5},
    {"NumRate", NumRate},
    {"FlowMarket", FlowMarket},
    {"BuyPrice1", BuyPrice1},
    {"BuyPrice2", BuyPrice1 + 1},
    {"BuyPrice3", BuyPrice1 + 2},
    {"BuyPrice4", BuyPrice1 + 3},
    {"BuyPrice5", BuyPrice1 + 4},
    {"BuyNum1", BuyNum1},
    {"BuyNum2", BuyNum1 + 1},
    {"BuyNum3", BuyNum1 + 2},
    {"BuyNum4", BuyNum1 + 3},
    {"BuyNum5", BuyNum1 + 4},
    {"SalePrice1", SalePrice1},
    {"SalePrice2", SalePrice1 + 1},
    {"SalePrice3", SalePrice1 + 2},
    {"SalePrice4", SalePrice1 + 3},
    {"SalePrice5", SalePrice1 + 4},
    {"SaleNum1", SaleNum1},
    {"SaleNum2", SaleNum1 + 1},
    {"SaleNum3", SaleNum1 + 2},
    {"SaleNum4", SaleNum1 + 3},
    {"SaleNum5", SaleNum1 + 4},
    {.name = "Key", .getter = Read<&TWareClass::Key>},
    {.name = "BlockID", .getter = Read<&TWareClass::BlockID>},
    {.name = "ChgPrice", .getter = Read<&TWareClass::ChgPrice>},
    {.name = "DigitNum", .getter = Read<&TWareClass::DigitNum>},
    {.name = "RegDate", .getter = Read<&TWareClass::RegDate>},
    {.name = "WareID", .getter = Read<&TWareClass::WareID>},
    {.name = "WareName", .getter = Read<&TWareClass::WareName>},
    {.name = "TradeMode", .getter = Read<&TWareClass::TradeMode>},
    {.name = "PreContNum", .getter = Read<&TWareClass::PreContNum>},
    {.name = "PriceFmtStr", .getter = Read<&TWareClass::PriceFmtStr>},
    {.name = "IsBlock", .getter = Read<&TWareClass::IsBlock>},
    {.name = "DataIndex", .getter = Read<&TWareClass::DataIndex>},
    {.name = "DataIndexUpdateTime", .getter = Read<&TWareClass::DataIndexUpdateTime>},
    {.name = "MarketChangeType", .getter = Read<&TWareClass::MarketChangeType>},
};

} // namespace

Value WareProperty::Get(const TWareClass& ware) const
{
    // The getter is tested first because an entry that has one leaves slot at NO_SLOT, which must
    // not reach GetValue.
    return getter ? getter(ware) : ware.GetValue(slot);
}

const WareProperty* FindWareProperty(const QString& name)
{
    // The first match wins, so a second entry of the same name would never be found.
    const auto property =
        std::ranges::find_if(PROPERTIES, [&](const WareProperty& each) { return SameText(QString(each.name), name); });
    // The pointer leads into the static table, so it stays valid and the caller must not free it.
    return property != std::end(PROPERTIES) ? property : nullptr;
}
