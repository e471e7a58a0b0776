#pragma once

#include "platform/environment.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

enum TLogLevel { lgNone, lgError, lgInfo, lgDebug };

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
    ~TSysLogManager(); ///< Writes what is still queued.
    Q_DISABLE_COPY_MOVE(TSysLogManager)

    void LogError(const QString& text, const QString& file);
    void LogInfo(const QString& text, const QString& file);
    void AddLog(TLogInfo record);

    /// Returns once everything queued so far is in its file; call it before reading a log.
    void FlushLogs();

private:
    void Run();
    static void Write(const std::vector<TLogInfo>& records);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<TLogInfo> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    FlushAtExit flushAtExit_;
    std::thread thread_;
};

/// Lives until the library is unloaded.
TSysLogManager& GetSysLogManager();

// Queue the text without its markup.
void WriteInfoLog(const QString& text, const QString& file);
void WriteErrorLog(const QString& text, const QString& file);
