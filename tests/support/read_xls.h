#pragma once

#include "platform/xls_writer.h"

/// The first sheet as FreeXL reads it: texts, numbers as `double`, and nulls. Nothing when it cannot be read.
std::vector<SheetRow> ReadXlsBack(const QString& path);
