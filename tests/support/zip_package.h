#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

/// A zip archive of `members`, each deflated, as a spreadsheet program writes an .xlsx.
QByteArray ZipPackage(const std::vector<std::pair<QString, QByteArray>>& members);

/// An .xlsx package whose first sheet is `sheetData` (the rows, inside <sheetData>), with `sharedStrings` (the items,
/// inside <sst>) when it is not null. `moreRelationships` goes into the workbook's relationships as it stands.
QByteArray XlsxPackage(const QByteArray& sheetData, const QByteArray& sharedStrings = {},
                       const QByteArray& moreRelationships = {},
                       const std::vector<std::pair<QString, QByteArray>>& moreMembers = {});
