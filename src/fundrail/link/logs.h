#pragma once

// The library's daily logs. None lets a failure to write disturb the work that it describes.

#include <QString>

namespace fundrail {

/// The file of today's reports for that user.
QString ProtocolLogPath(const QString& user);

void WriteProtocolLog(const QString& user, const QString& block);

/// One line, after the time, in the log of unexpected errors.
void WriteFormLog(const QString& text);

/// One line, after the date, in the record grids' log, which lies beside the host program.
void WriteErrorLog(const QString& text);

} // namespace fundrail
