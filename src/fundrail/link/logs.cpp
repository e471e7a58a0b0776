#include "fundrail/link/logs.h"

#include "fundrail/link/bank_ini.h"
#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

namespace fundrail {

namespace {

QString DailyLogPath(const QString& prefix, const QString& extension)
{
    return LogsFolder() + prefix + Today().toString("yyyyMMdd") + extension;
}

void AppendLine(const QString& path, const QString& text)
{
    if (!AppendToFile(path, ToCodePage(text) + "\r\n"))
        qWarning("Cannot write to %s", qUtf8Printable(path));
}

} // namespace

QString ProtocolLogPath(const QString& user)
{
    QString name = Trim(user);
    std::ranges::replace_if(
        name, [](QChar c) { return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control; }, QChar(u'_'));
    return DailyLogPath(name, ".mlog");
}

void WriteProtocolLog(const QString& user, const QString& block)
{
    AppendLine(ProtocolLogPath(user), Trim(block));
}

void WriteFormLog(const QString& text)
{
    AppendLine(DailyLogPath({}, ".log"), Now().toString("yyyy-MM-dd  HH:mm:ss") + "  " + text);
}

void WriteErrorLog(const QString& text)
{
    const QString day = Today().toString("yyyyMMdd");
    AppendLine(ProgramFolder() + "logs/" + day + ".txt", day + ": " + text);
}

} // namespace fundrail
