#pragma once

#include "core/settings/tactic_class.h"

/// The keys of [Config] with their defaults.
struct ConfigKeys {
    int FirstShowFrameID = 0;
    int AutoQueryWareIDLen = 6; ///< A ware is queried once its code is this long; 0 is never.
    bool AutoQuery = true;
    bool QueryToolFlag = false;
    bool QueryTotalFlag = true;
    bool CheckBankLogin = false;
    int BankWindowsMode = 0;
    int DefaultDecimalDigits = 0;
    bool MarketLinkageFlag = true;
    bool MarketIndexFlag = false;
    bool SavePrepBillFlag = true;
    bool SaveIfBillFlag = true;
    int RollTextSpeed = 10;
    bool ShowMinMarketFlag = false;
    QString DefaultMarketPage;
    QString ModuleID = "Quillon.Main";
    QString ModuleCaption = "Lunmark";
    QString TradeTCPManagerMask = "Trade";
    QString MarketTCPManagerMask = "Market";
    QString FTPTCPManagerMask = "FTP";
    QString OperationTCPManagerMask = "Operation";
    bool V5Style = false;
    bool CallBoardSetInFlag = true;
    bool ViewDepotInfo = true;
    int SplitterPercent = 0;
    int TimerQueryInterval = 5000; ///< Milliseconds.
    bool TimerQueryFlag = true;
    bool RealTimeHoldTotal = false;
    bool OneKeyOrderFlag = false;
    bool OneKeyOrderClearNum = false;
    bool DispWareMarket = false;
    bool MapChooseDepotFlag = true;
    bool ComboxChooseDepotFlag = false;
    bool UpdateButton = true;
    int OrderPriceMode = 0; ///< 0 the last price, 1 the counter price.
    int MaxRecvAddressCount = 5;
    int MaxPickAddressCount = 5;
    int PickUpKind = 2; ///< 0 self pick-up only, 1 mailing only, else both.
    bool HKVisible = true;
    bool DGVisible = true;
    bool THVisible = true;
    bool QueryFundrail = true;
    bool RGVisible = false;
    bool PHVisible = true;
    bool ZQVisible = true;
    bool CustomBKLast = false;
    bool F10PopWindow = false;
    bool SectionTimeVisible = true;
    bool SGSumNumVisible = false;
    bool TelNumberOnly = true;
    bool RZRHVisible = false;
    bool StampVisible = false;
    bool RZMoneyVisible = true;
    bool RHMoneyVisible = true;
};

class TConfig : public TTacticClass, public ConfigKeys {
public:
    using TTacticClass::TTacticClass;

    int MarkLevel = 5; ///< The quote levels shown for a ware that names none.

    // Published by the exchange and set by `StartSession`.
    QString WareInfoUrl; ///< With <WAREID> and <BLOCKID>.
    QString ExpressUrl;  ///< With <EXP_COMPANY> and <EXP_POSTID>.
    QString WareMapUrl;  ///< With <WAREID>.
    bool RentEnabled = false;
    bool DepotMapEnabled = false;
    QString DepotMapUrl; ///< With <FIRMID>, <WAREID> and <HOLDNUM>.

private:
    void ReadKeys() override;
    void WriteKeys() override;
};
