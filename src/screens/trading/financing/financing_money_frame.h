#pragma once

#include "screens/trading/funds/money_sheet_frame.h"

/// The financing account's funds and debts, two figures to a row.
class TRZFrameMoney : public MoneySheetFrame {
    Q_OBJECT

public:
    TRZFrameMoney();

    void RefreshFrame() override;
};
