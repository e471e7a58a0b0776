#pragma once

// Amounts as the trader types them.

#include <QString>

#include <cstdint>

namespace fundrail {

struct Amount {
    enum Fault { None, NotANumber, Zero, Negative, FractionOfHundredth };

    static Amount Parse(const QString& text);

    /// Hundredths, as they travel.
    QString ChangeMoney() const { return QString::number(hundredths); }

    Fault fault = None;
    std::int64_t hundredths = 0;
};

/// Whether a typed character may go into an amount, which has two decimals. `caret` is the start of the selection.
bool FilterAmountKey(const QString& text, int caret, bool hasSelection, QChar key);

} // namespace fundrail
