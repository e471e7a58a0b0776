#pragma once

#include "screens/trading/transfers/send_table.h"

#include <QStringList>

class Sheet;

struct SheetImport {
    std::vector<TransferApplication> applications; ///< Of the good rows.
    QStringList lines;                             ///< What became of each row.
};

/// Reads the rows below the header: receiver, ware, price and quantity. Raises an `Error` for a sheet of another
/// width. `onGoodRow` hears of each application as it is found.
SheetImport ReadApplications(const Sheet& sheet, const QString& ownFirmId,
                             const std::function<void(const TransferApplication&)>& onGoodRow);
