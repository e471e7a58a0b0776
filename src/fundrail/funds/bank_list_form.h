#pragma once

#include "fundrail/funds/bank_info.h"

#include <QRect>

class QWidget;

namespace fundrail {

/// Where a list of that size drops down from a control, on a desktop whose usable part is `workArea`.
QRect PlaceUnder(const QRect& control, QSize list, const QRect& workArea);

/// Drops the accounts down under the control and waits. A double click or Enter writes that account into `choice`
/// and then sends the control's window `WM_BANK_NOTICE` with `BANK_CHOSEN`.
void ShowBankList(QWidget* control, const DataSet& accounts, bool netBank, TBankInfo& choice);

} // namespace fundrail
