#pragma once

#include "platform/xls_writer.h"

/// The first sheet of an .xls workbook as stored: texts, numbers as `double`, and nulls where no value is. Nothing
/// when it cannot be read.
std::vector<SheetRow> ReadXlsBack(const QString& path);
