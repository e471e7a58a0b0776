#pragma once

#include <QString>

/// A line for developers, shown when the logging category "quillon" is switched on.
void DebugOut(const QString& text, int number = 0);
