#include "core/settings/config.h"

#include "core/params/words.h"
#include "core/settings/key_table.h"

namespace {

const KeyTable<ConfigKeys> KEYS{
    .section = "Config",
    .saved =
        {
            {"FirstShowFrameID", &ConfigKeys::FirstShowFrameID},
            {"AutoQueryWareIDLen", &ConfigKeys::AutoQueryWareIDLen},
            {"AutoQuery", &ConfigKeys::AutoQuery},
            {"QueryToolFlag", &ConfigKeys::QueryToolFlag},
            {"QueryTotalFlag", &ConfigKeys::QueryTotalFlag},
            {"CheckBankLogin", &ConfigKeys::CheckBankLogin},
            {"BankWindowsMode", &ConfigKeys::BankWindowsMode},
            {"SavePrepBillFlag", &ConfigKeys::SavePrepBillFlag},
            {"SaveIfBillFlag", &ConfigKeys::SaveIfBillFlag},
            {"RollTextSpeed", &ConfigKeys::RollTextSpeed},
            {"DefaultMarketPage", &ConfigKeys::DefaultMarketPage},
            {"DefaultDecimalDigits", &ConfigKeys::DefaultDecimalDigits},
            {"MarketLinkageFlag", &ConfigKeys::MarketLinkageFlag},
            {"CallBoardSetInFlag", &ConfigKeys::CallBoardSetInFlag},
            {"ShowMinMarketFlag", &ConfigKeys::ShowMinMarketFlag},
            {"TimerQueryInterval", &ConfigKeys::TimerQueryInterval},
            {"TimerQueryFlag", &ConfigKeys::TimerQueryFlag},
            {"RealTimeHoldTotal", &ConfigKeys::RealTimeHoldTotal},
            {"OneKeyOrderFlag", &ConfigKeys::OneKeyOrderFlag},
            {"OneKeyOrderClearNum", &ConfigKeys::OneKeyOrderClearNum},
            {"UpdateButton", &ConfigKeys::UpdateButton},
            {"OrderPriceMode", &ConfigKeys::OrderPriceMode},
        },
    .readOnly =
        {
            {"MarketIndexFlag", &ConfigKeys::MarketIndexFlag},
            {"ModuleID", &ConfigKeys::ModuleID},
            {"ModuleCaption", &ConfigKeys::ModuleCaption},
            {"TradeTCPManagerMask", &ConfigKeys::TradeTCPManagerMask},
            {"MarketTCPManagerMask", &ConfigKeys::MarketTCPManagerMask},
            {"FTPTCPManagerMask", &ConfigKeys::FTPTCPManagerMask},
            {"OperationTCPManagerMask", &ConfigKeys::OperationTCPManagerMask},
            {"V5Style", &ConfigKeys::V5Style},
            {"ViewDepotInfo", &ConfigKeys::ViewDepotInfo},
            {"SplitterPercent", &ConfigKeys::SplitterPercent},
            {"DispWareMarket", &ConfigKeys::DispWareMarket},
            {"MapChooseDepotFlag", &ConfigKeys::MapChooseDepotFlag},
            {"ComboxChooseDepotFlag", &ConfigKeys::ComboxChooseDepotFlag},
            {"MaxRecvAddressCount", &ConfigKeys::MaxRecvAddressCount},
            {"MaxPickAddressCount", &ConfigKeys::MaxPickAddressCount},
            {"PickUpKind", &ConfigKeys::PickUpKind},
            {"HKVisible", &ConfigKeys::HKVisible},
            {"DGVisible", &ConfigKeys::DGVisible},
            {"THVisible", &ConfigKeys::THVisible},
            {"QueryFundrail", &ConfigKeys::QueryFundrail},
            {"RGVisible", &ConfigKeys::RGVisible},
            {"PHVisible", &ConfigKeys::PHVisible},
            {"ZQVisible", &ConfigKeys::ZQVisible},
            {"CustomBKLast", &ConfigKeys::CustomBKLast},
            {"F10PopWindow", &ConfigKeys::F10PopWindow},
            {"SectionTimeVisible", &ConfigKeys::SectionTimeVisible},
            {"SGSumNumVisible", &ConfigKeys::SGSumNumVisible},
            {"TelNumberOnly", &ConfigKeys::TelNumberOnly},
            {"RZRHVisible", &ConfigKeys::RZRHVisible},
            {"StampVisible", &ConfigKeys::StampVisible},
            {"RZMoneyVisible", &ConfigKeys::RZMoneyVisible},
            {"RHMoneyVisible", &ConfigKeys::RHMoneyVisible},
        },
};

} // namespace

void TConfig::ReadKeys()
{
    KEYS.Read(*this, *this);
    SavePrepBillFlag = true;
    SaveIfBillFlag = true;
    ModuleCaption = ReplaceWords(ModuleCaption);
}

void TConfig::WriteKeys()
{
    KEYS.Write(*this, *this);
}
