#pragma once

#include "platform/data_set.h"

#include <QString>

#include <vector>

using SheetRow = std::vector<Value>;

/// Writes a workbook of one sheet in the binary .xls format (BIFF8). Integers, floats and `Currency` become numbers,
/// null an empty cell, and everything else text, so an account number stays as it is.
///
/// What a sheet cannot hold (more than 65,536 rows or 256 columns, a text of more than 4,000 characters) is an error.
[[nodiscard]] bool WriteXls(const QString& path, const std::vector<SheetRow>& rows, QString* error = nullptr);
