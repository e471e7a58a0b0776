/*
 * Writes the market part's errors to a file named after the day. `Write` drops the lesser levels,
 * shows the text as debug output and queues it, and the writer passes queued texts to
 * `WriteEntries`.
 */
#include "market/quotes/sys_log.h"

#include "core/logs/debug_output.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

namespace {

constexpr TLogLevel THRESHOLD = lgError;
constexpr int FURTHER_LINE_INDENT = 18;

void WriteEntries(const QString& folder, const std::vector<QString>& texts)
{
    for (const QString& text : texts) {
        // Taken for each text when it is written, so a batch that runs past midnight is divided
        // between two files.
        const QDateTime now = Now();
        const QString file = folder + now.toString("yyyy-MM-dd") + ".log";
        const QString lines = SplitLines(text).join("\r\n" + QString(FURTHER_LINE_INDENT, ' '));
        if (!AppendToFile(file, ToCodePage(now.toString("hh:mm:ss.zzz ") + lines + "\r\n")))
            qWarning("A line for %s was dropped", qUtf8Printable(file));
    }
}

} // namespace

TSysLog::TSysLog(const QString& folder)
    : writer_(std::bind_front(WriteEntries, folder))
{
    DebugOut(Format("SYS TSysLog ThreadID%u", writer_.ThreadID()));
}

void TSysLog::Write(TLogLevel level, const QString& text)
{
    // Higher levels are less severe here.
    if (level > THRESHOLD)
        return;
    DebugOut(Format("[%s] %s", LogLevelName(level), text));
    writer_.Add(text);
}

TSysLog& GetSysLog()
{
    // Made by the first call, and C++ guarantees that simultaneous first calls make only one.
    static TSysLog log(ProgramFolder() + "Logs/");
    return log;
}
