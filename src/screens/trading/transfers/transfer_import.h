#pragma once

#include "screens/trading/transfers/send_table.h"

#include <QStringList>

class Sheet;

struct SheetImport {
    std::vector<TransferApplication> applications; ///< Of the good rows.
    QStringList lines;                             ///< What became of each row.
};

/// The most applications that one workbook holds: a list of at most a few thousand rows is what a trader imports.
constexpr int MOST_IMPORTED_ROWS = 10'000;

/// Reads the rows below the header: receiver, ware, price and quantity. Raises an `Error` for a sheet of another
/// width, or one whose rows go past `MOST_IMPORTED_ROWS` below the header. `onGoodRow` hears of each application as it
/// is found.
SheetImport ReadApplications(const Sheet& sheet, const QString& ownFirmId,
                             const std::function<void(const TransferApplication&)>& onGoodRow);
