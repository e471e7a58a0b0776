#pragma once

#include <QStringList>

/// Flattens a formula into its program: lines in upper case with at most one operator, or one call whose arguments are
/// plain. Raises an `Error` that names the first faulty line.
QStringList Translate(const QString& formula);
