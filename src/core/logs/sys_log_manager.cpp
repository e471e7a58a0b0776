#include "core/logs/sys_log_manager.h"

#include "core/logs/debug_output.h"
#include "core/text/display_text.h"
#include "core/text/field_list.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QDir>

#include <utility>

namespace {

constexpr const char* LEVEL_NAMES[] = {"lgNone", "lgError", "lgInfo", "lgDebug"};

TLogInfo Stamped(TLogLevel level, const QString& text, const QString& file)
{
    return {level, Trim(file), Now().toString("yyyy-MM-dd hh:mm:ss"), text};
}

bool Append(const TLogInfo& record)
{
    const QString line = QStringList{LEVEL_NAMES[record.level], record.time, record.text}.join(FIELD_SEPARATOR);
    return QFileInfo(ResolvePath(record.file)).dir().exists() && AppendToFile(record.file, ToCodePage(line) + "\r\n");
}

} // namespace

TSysLogManager::TSysLogManager()
    : flushAtExit_([this] { FlushLogs(); })
    , thread_([this] { Run(); })
{
    DebugOut(Format("SYS TSysLogManager ThreadID%u", std::hash<std::thread::id>()(thread_.get_id()) >> 1));
}

TSysLogManager::~TSysLogManager()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();

    // Not left to the thread: this can run while the library unloads, when no other thread may enter the loader.
    Write(pending_);
}

void TSysLogManager::LogError(const QString& text, const QString& file)
{
    AddLog(Stamped(lgError, text, file));
}

void TSysLogManager::LogInfo(const QString& text, const QString& file)
{
    AddLog(Stamped(lgInfo, text, file));
}

void TSysLogManager::AddLog(TLogInfo record)
{
    {
        const std::lock_guard lock(mutex_);
        pending_.push_back(std::move(record));
    }
    changed_.notify_all();
}

void TSysLogManager::FlushLogs()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

void TSysLogManager::Run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (stopping_)
            return;
        const std::vector<TLogInfo> records = std::exchange(pending_, {});
        writing_ = true;
        lock.unlock();
        Write(records);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void TSysLogManager::Write(const std::vector<TLogInfo>& records)
{
    for (const TLogInfo& record : records) {
        if (!IsBlank(record.file) && !Append(record))
            qWarning("A line for %s was dropped", qUtf8Printable(record.file));
    }
}

TSysLogManager& GetSysLogManager()
{
    static TSysLogManager manager;
    return manager;
}

void WriteInfoLog(const QString& text, const QString& file)
{
    GetSysLogManager().LogInfo(StripMarkup(text), file);
}

void WriteErrorLog(const QString& text, const QString& file)
{
    GetSysLogManager().LogError(StripMarkup(text), file);
}
