#include "tests/core/support/session_test.h"

#include "core/host/host_link.h"
#include "core/logs/sys_log_manager.h"
#include "core/params/words.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "platform/application.h"
#include "platform/files.h"

namespace {

QStringList ReadLogTexts(const QString& file)
{
    GetSysLogManager().FlushLogs();
    QStringList texts;
    for (const QString& line : SplitLines(ReadTextFile(file).value_or(QString())))
        texts << line.section(FIELD_SEPARATOR, 2);
    return texts;
}

} // namespace

void PrintTo(const FieldList& fields, std::ostream* out)
{
    *out << '{' << fields.ToLines().join(", ") << '}';
}

ModuleTest::ModuleTest()
{
    ActAsLibrary(MODULE_NAME);
    HostApp = &Host();
    GetWordReplacer() = LoadWordLists();
}

ModuleTest::~ModuleTest()
{
    RunDeferredDeletions();
    FreeModuleData();
    ReleaseHostLink();
    GetWordReplacer() = {};
}

void ModuleTest::Restart()
{
    FreeModuleData();
    GetWordReplacer() = LoadWordLists();
    StartSession();
}

QString ModuleTest::UserFile(const QString& name) const
{
    return Files().UserFolder() + MODULE_NAME + u'/' + name;
}

QString ModuleTest::LibraryFile(const QString& name) const
{
    return Files().LibraryFolder(MODULE_NAME) + name;
}

QStringList ModuleTest::LogTexts(LogKind kind)
{
    return ReadLogTexts(GetSelfParams().LogsTactic.GetLogFileName(kind));
}

QStringList ModuleTest::DailyLogTexts()
{
    return ReadLogTexts(GetSelfParams().Paths.GetDailyLogFile());
}

SessionTest::SessionTest()
{
    LogIn();
    StartSession();
}

std::vector<std::intptr_t> MessageRecorder::Codes() const
{
    std::vector<std::intptr_t> codes;
    codes.reserve(messages.size());
    for (const WindowMessage& message : messages)
        codes.push_back(message.p2);
    return codes;
}

void MessageRecorder::customEvent(QEvent* event)
{
    if (const WindowMessage* message = MessageEvent::From(event))
        messages.push_back(*message);
}

void PutTextFile(const QString& path, const QString& text)
{
    QString error;
    ASSERT_TRUE(WriteTextFile(path, text, &error)) << error;
}
