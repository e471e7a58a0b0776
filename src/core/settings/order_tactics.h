#pragma once

// The settings of order entry. Each `...Keys` holds its section's keys with their defaults.

#include "core/settings/tactic_class.h"

struct PriceNumKeys {
    bool PriceTactic = false;
    bool NumTactic = false;
    Currency BuyPriceUp = 5;    ///< Percent above the base price.
    Currency SalePriceDown = 5; ///< Percent below it.
    int NumUp = 100000;
    bool BuyMinNumFlag = false;
    bool SaleMinNumFlag = false;
    int BuyMinNum = 100;
    int SaleMinNum = 100;
};

/// [PriceNumTactic]: limits of price and quantity.
class TPriceNumTactic : public TTacticClass, public PriceNumKeys {
public:
    using TTacticClass::TTacticClass;

    /// In memory only: 0 last price, 1 ask, 2 bid, 3 settlement price, 4 the previous one.
    int PriceBaseKind = 0;

private:
    void ReadKeys() override;
    void WriteKeys() override;
};

struct NumKeys {
    int BuyNumTacticKind = 0;  ///< 0 typed, 1 all, 2 `BuyNum`, 3 `BuyOfMoney`.
    int SaleNumTacticKind = 0; ///< 0 typed, 1 all, 2 `SaleNum`.
    int BuyNum = 100;
    int SaleNum = 100;
    Currency BuyOfMoney = 100000;
};

/// [NumTactic]: the quantity that an order starts with.
class TNumTactic : public TTacticClass, public NumKeys {
public:
    using TTacticClass::TTacticClass;

private:
    void ReadKeys() override;
    void WriteKeys() override;
};

struct DownOrderKeys {
    bool SystemAutoBack = true;
    bool DisplayHoldQuery = false;
    bool DisplayContQuery = false;
    bool DisplayOrderQuery = true;
    bool DisplayNoContQuery = true;
    bool DisplayHoldTotalQuery = true;
    bool DisplayContTotalQuery = true;
    bool DisplayEarnQuery = true;
    int OrderWayKind = 1; ///< 0 horizontal, 1 and 2 the vertical layouts.
    int OrderSimpleWayKind = 0;
};

/// [DownOrderTactic]: what the order screen shows.
class TDownOrderTactic : public TTacticClass, public DownOrderKeys {
public:
    using TTacticClass::TTacticClass;

private:
    void ReadKeys() override;
    void WriteKeys() override;
};

/// [CustomOrderWareTactic]: the wares that the order screen offers.
class TCustomOrderWareTactic : public TTacticClass {
public:
    using TTacticClass::TTacticClass;

    /// An empty list allows every ware.
    bool IsAllowed(const QString& wareId) const;

    QStringList Wares;
    bool Changed = true; ///< Set by whoever edits the list, and cleared by the order screen.

private:
    void ReadKeys() override;
    void WriteKeys() override;
};

/// [CustomWareHotKeyTactic]: short texts that stand for wares.
class TCustomWareHotKeyTactic : public TTacticClass {
public:
    using TTacticClass::TTacticClass;

    /// The ware of that hot key, or empty.
    QString FindName(const QString& hotKey) const;

    QList<IniEntry> HotKeys; ///< key: the ware; value: its hot key.

private:
    void ReadKeys() override;
    void WriteKeys() override;
};
