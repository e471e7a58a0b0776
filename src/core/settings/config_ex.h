#pragma once

#include "core/settings/tactic_class.h"

/// The keys of [ConfigEX] with their defaults.
struct ConfigExKeys {
    bool ReferenceBuyNum = true;
    int DefBuyPriceKind = 1; ///< 0 none, 1 to 5 that level of the other side, 6 the limit.
    int DefBuyNumKind = 0;   ///< 0 none, else that fraction of all: 1/1 to 1/6.
    int DefSalePriceKind = 1;
    int DefSaleNumKind = 0;
    int MaxOneNum = 1000000;
    int FirstShowFrameID = 1;
    int RZFirstShowFrameID = 1;
    bool BuyDbClickSale = true;
    int AutoQueryTime = 5;      ///< Seconds.
    int LockInterfaceTime = 15; ///< Minutes.
    int UnLockPassTimeErrorExit = 30;
    int OrderInterfaceInit = 0;  ///< After an order: 0 clear it, 1 keep price and quantity.
    int PopWindowsCloseTime = 5; ///< Seconds.
    bool ContAutoBackTips = true;
    bool CancelMsgBoxFlag = true;
    bool OrderMsgBoxFlag = true;
    bool OrderOverMsgBoxFlag = true;
    bool ClearWareID = false;
    int OrderInterfaceKind = 0; ///< The cursor after an order: 0 ware, 1 price, 2 quantity.
    bool MarketRealUpdate = false;
    int MarketRealUpdateTime = 5000; ///< Milliseconds.
    int PrepMaxCount = 0;
    bool ButtonFlash = true;
    int GHMaxCount = 0;
    bool SaleTotayFlag = false;
};

/// A position ratio of the user's own.
struct TLockNumRcd {
    QString Name;
    int Numerator = 1;
    int Denominator = 1;

    bool operator==(const TLockNumRcd&) const = default;
};

class TConfigEx : public TTacticClass, public ConfigExKeys {
public:
    using TTacticClass::TTacticClass;

    /// `Save` leaves the ratios out.
    void SaveLockNums();
    void DeleteLockNum(const QString& name);

    QList<TLockNumRcd> LockNums;
    QString LastWareID; ///< In memory only.

    // Published by the exchange and set by `StartSession`.
    bool MobileCodeVisible = false;
    double FinancingOpenFigure = 0;

private:
    void ReadKeys() override;
    void WriteKeys() override;
};
