#pragma once

#include <QString>

/// Writes the files that the message form lists for a trader. The form opens at today, so they are dated anew at every
/// start. Raises an `Error` on failure.
void WriteSampleMessages(const QString& programFolder, const QString& traderId);
