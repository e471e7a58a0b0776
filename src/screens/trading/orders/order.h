#pragma once

#include "platform/currency.h"

#include <QString>

enum class Side { Buy, Sell };

QString SideCode(Side side); ///< "B" or "S".
Side SideOfCode(const QString& code);
QString SideWord(Side side);

/// An order as the trader entered it, fixed at one moment: what is checked, confirmed, logged and sent.
struct Order {
    QString wareId;
    QString wareName;
    Side side = Side::Buy;
    bool atMarket = false;
    QString price; ///< As shown; "0" at market.
    QString quantity;

    Currency Price() const;
    Currency Quantity() const;

    /// The price as the trader is told it.
    QString PriceCaption() const;
};
