#include "core/logs/sys_log_manager.h"

#include "core/logs/debug_output.h"
#include "core/text/display_text.h"
#include "core/text/field_list.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QDir>

namespace {

TLogInfo Stamped(TLogLevel level, const QString& text, const QString& file)
{
    return {level, Trim(file), Now().toString("yyyy-MM-dd hh:mm:ss"), text};
}

bool Append(const TLogInfo& record)
{
    const QString line = QStringList{LogLevelName(record.level), record.time, record.text}.join(FIELD_SEPARATOR);
    return QFileInfo(ResolvePath(record.file)).dir().exists() && AppendToFile(record.file, ToCodePage(line) + "\r\n");
}

void Write(const std::vector<TLogInfo>& records)
{
    for (const TLogInfo& record : records) {
        if (!IsBlank(record.file) && !Append(record))
            qWarning("A line for %s was dropped", qUtf8Printable(record.file));
    }
}

} // namespace

const char* LogLevelName(TLogLevel level)
{
    constexpr const char* NAMES[] = {"lgNone", "lgError", "lgInfo", "lgDebug"};
    return NAMES[level];
}

TSysLogManager::TSysLogManager()
    : writer_(Write)
{
    DebugOut(Format("SYS TSysLogManager ThreadID%u", writer_.ThreadID()));
}

void TSysLogManager::LogError(const QString& text, const QString& file)
{
    AddLog(Stamped(lgError, text, file));
}

void TSysLogManager::LogInfo(const QString& text, const QString& file)
{
    AddLog(Stamped(lgInfo, text, file));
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
