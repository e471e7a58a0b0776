#pragma once

#include "core/text/field_list.h"

#include <functional>

/// Hands each row of a resource table to `read`; nothing when the table is not loaded. A missing one of the
/// `required` columns, or an error of `read`, is shown and logged and ends the reading.
void ReadResourceRows(const QString& table, const QStringList& required,
                      const std::function<void(const FieldList&)>& read);
