#pragma once

#include "core/text/field_list.h"

struct BusinessResult {
    bool done = false;
    QString message; ///< The server's reason, when not done. It may be empty.

    explicit operator bool() const { return done; }
};

/// Runs a function of the business server, such as "151001", and waits for it. Shows nothing.
[[nodiscard]] BusinessResult BusinessExecute(const QString& functionCode, const FieldList& fields);
