#include "screens/trading/transfers/transfer_import.h"

#include "core/params/texts.h"
#include "core/session/wares.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/workbook_reader.h"

namespace {

enum Column { RECEIVER = 1, WARE, PRICE, QUANTITY };
constexpr int COLUMN_COUNT = 4;
constexpr int FIRST_DATA_ROW = 2;
static_assert((MOST_IMPORTED_ROWS + FIRST_DATA_ROW - 1) * COLUMN_COUNT <= MOST_WORKBOOK_CELLS,
              "the reader refuses a full list");

/// The most of a cell that a line of the result quotes, in code page bytes: far more than any trader's id, ware code or
/// figure, and little enough that a sheet whose every cell names one long shared text costs no more than its file.
constexpr int MOST_QUOTED_BYTES = 64;

QString Quoted(const QString& cell)
{
    const QString start = LeftBytes(cell, MOST_QUOTED_BYTES);
    return start.size() == cell.size() ? cell : start + "…";
}

/// A figure longer than any field is none that a trader typed, and is not parsed: every row of a sheet can name one
/// long shared text.
bool IsPositive(const QString& number)
{
    return number.size() <= MOST_FIELD_CHARACTERS && ParseFloat(number).value_or(0) > 0;
}

/// The message key of the first check that the row fails.
std::optional<QString> FindFault(const TransferApplication& row, const QString& ownFirmId)
{
    if (SameText(row.receiver, ownFirmId))
        return "m2131";
    if (!FindWare(row.wareId))
        return "m2132";
    if (!IsPositive(row.price))
        return "m2133";
    if (!IsPositive(row.quantity))
        return "m2134";
    if (!IsSoundReceiver(row.receiver))
        return "m2139";
    return std::nullopt;
}

} // namespace

SheetImport ReadApplications(const Sheet& sheet, const QString& ownFirmId,
                             const std::function<void(const TransferApplication&)>& onGoodRow)
{
    if (sheet.UsedRange().width() != COLUMN_COUNT)
        throw Error("文件格式不正确");
    // Every row below gives a line of the work log, so a sheet whose few cells lie far apart is refused too.
    if (sheet.UsedRange().bottom() >= FIRST_DATA_ROW + MOST_IMPORTED_ROWS)
        throw Error(QString("文件的申请超过%1行").arg(MOST_IMPORTED_ROWS));

    SheetImport result;
    for (int index = FIRST_DATA_ROW; index <= sheet.UsedRange().bottom(); ++index) {
        const auto cell = [&](Column column) { return Trim(sheet.Cell(index, column)); };
        TransferApplication row{
            .receiver = cell(RECEIVER), .wareId = cell(WARE), .price = cell(PRICE), .quantity = cell(QUANTITY)};
        const std::optional<QString> fault = FindFault(row, ownFirmId);
        result.lines << MessageText(fault.value_or("m2130"), Quoted(row.receiver), Quoted(row.wareId),
                                    Quoted(row.price), Quoted(row.quantity));
        if (!fault) {
            row.wareName = FindWare(row.wareId)->WareName;
            onGoodRow(row);
            result.applications.push_back(std::move(row));
        }
    }
    return result;
}
