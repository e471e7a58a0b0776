#pragma once

#include "screens/trading/funds/money_sheet_frame.h"

/// The day's funds in figures, three to a row.
class TVQFrameMoneyEx : public MoneySheetFrame {
    Q_OBJECT

public:
    TVQFrameMoneyEx();
};
