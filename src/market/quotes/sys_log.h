#pragma once

#include "core/logs/sys_log_manager.h"

/// The market part's own log, with one file a day. A line that cannot be written is lost, and nothing else happens.
class TSysLog {
public:
    /// `folder` ends in a separator, and is created when it is first needed.
    explicit TSysLog(const QString& folder);

    /// Keeps errors only.
    void Write(TLogLevel level, const QString& text);
    void Error(const QString& text) { Write(lgError, text); }

    /// Returns once everything queued so far has been written.
    void Flush() { writer_.Flush(); }

private:
    WriterThread<QString> writer_;
};

/// The log in "Logs" beside the host program. It lives until the library is unloaded.
TSysLog& GetSysLog();
