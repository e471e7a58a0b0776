#pragma once

#include "core/logs/writer_thread.h"

#include <QString>

enum TLogLevel { lgNone, lgError, lgInfo, lgDebug };

const char* LogLevelName(TLogLevel level);

struct TLogInfo {
    TLogLevel level = lgNone;
    QString file;
    QString time;
    QString text;
};

/// Appends the lines of the work logs on a thread of its own, in the order in which they were queued.
class TSysLogManager {
public:
    TSysLogManager();

    void LogError(const QString& text, const QString& file);
    void LogInfo(const QString& text, const QString& file);
    void AddLog(TLogInfo record) { writer_.Add(std::move(record)); }

    /// Returns once everything queued so far is in its file; call it before reading a log.
    void FlushLogs() { writer_.Flush(); }

private:
    WriterThread<TLogInfo> writer_;
};

/// Lives until the library is unloaded.
TSysLogManager& GetSysLogManager();

// Queue the text without its markup.
void WriteInfoLog(const QString& text, const QString& file);
void WriteErrorLog(const QString& text, const QString& file);
