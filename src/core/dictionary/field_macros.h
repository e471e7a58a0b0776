#pragma once

#include <QString>

#include <optional>

/// What a name such as TRADERID or SYSDATE stands for in the current login; none for any other name.
std::optional<QString> GetLoginVariable(const QString& name);

/// A request field's value under its expression: a ":=" formula, a "<MACRO>", or else a default for a blank value.
QString ExpandFieldMacro(const QString& expression, const QString& value);
