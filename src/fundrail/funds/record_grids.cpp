#include "fundrail/funds/record_grids.h"

#include "fundrail/funds/icons.h"
#include "fundrail/link/bank_ini.h"

namespace fundrail {

namespace {

struct CodeColumn {
    const char* field;
    const char* codeSection;
    const char* textSection;
};

constexpr CodeColumn CARD_ID_TYPE{"CardIDType", "CardID", "CardIDValue"};
constexpr CodeColumn BUSIN_TYPE{"BusinType", "BusinessID", "BusinessValue"};
constexpr CodeColumn MONEY_STY{"MoneySty", "MoneyStyID", "MoneyStyValue"};
constexpr CodeColumn WATER_STATE{"WaterState", "WaterStateID", "WaterStateValue"};
constexpr CodeColumn TRADE_TYPE{"TradeType", "TradeTypeID", "TradeTypeValue"};
constexpr CodeColumn CHECK_STATE{"CheckState", "CheckStateID", "CheckStateValue"};
constexpr CodeColumn MONEY_TYPE{"MoneyType", "MoneyTypeID", "MoneyTypeValue"};

std::vector<CodeColumn> CodeColumnsOf(const QString& grid)
{
    // clang-format off
    const QHash<QString, std::vector<CodeColumn>> columns{
        {HISTORY_GRID, {CARD_ID_TYPE, BUSIN_TYPE, MONEY_STY, WATER_STATE, TRADE_TYPE, CHECK_STATE, MONEY_TYPE,
                        {"TradeStart", "TradeStartID", "TradeStartValue"}}},
        {"DBMoneyGrid", {MONEY_TYPE}},
        {"DBCardMoneyGrid", {MONEY_TYPE}},
        {"DBRateMoreGrid", {{"TradeType", "RateTypeID", "RateTypeValue"}, BUSIN_TYPE, MONEY_STY, MONEY_TYPE,
                            {"BaseMoneyType", "MoneyTypeID", "MoneyTypeValue"},
                            {"Sign", "MoneyTypeID", "MoneyTypeValue"}, WATER_STATE, CHECK_STATE,
                            {"DealState", "ProcessStateID", "ProcessStateValue"}}},
        {"DBInMoreGrid", {TRADE_TYPE, BUSIN_TYPE, MONEY_STY, MONEY_TYPE, CHECK_STATE, CARD_ID_TYPE,
                          {"InOutStart", "InOutStartID", "InOutStartValue"}}},
        {"DBWithdrawGrid", {TRADE_TYPE, MONEY_STY, MONEY_TYPE, WATER_STATE, CARD_ID_TYPE}},
        {"DBUnLoginPrintGrid", {TRADE_TYPE, MONEY_TYPE}},
    };
    // clang-format on
    return columns.value(grid);
}

} // namespace

TFormatDBGrid* MakeRecordGrid(const QString& name, QAction* ownEntry)
{
    auto* grid = new TFormatDBGrid(name, "Money");
    grid->spaceColFlag = name != HISTORY_GRID;
    grid->imageList = {SaveIcon(), PrintIcon()};
    if (ownEntry)
        grid->addAction(ownEntry);
    grid->FormatDBGrid(LayoutKind::ByFieldName, true);
    for (const auto& [field, codes, texts] : CodeColumnsOf(name))
        grid->SetCodeList(field, ReadSectionValues(codes), ReadSectionValues(texts));
    return grid;
}

} // namespace fundrail
