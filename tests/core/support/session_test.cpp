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

testing::AssertionResult ModuleTest::ShowsUnknownOutcome(const QString& start, std::optional<LogKind> log) const
{
    if (boxes.isEmpty())
        return testing::AssertionFailure() << "no box";
    const ShownBox& box = boxes.last();
    const QStringList parts = box.text.split("\n\n");
    if (box.kind != BoxKind::Warning || parts.size() != 2 || !parts[0].startsWith(start)
        || !parts[0].contains("指令是否已执行未知") || !parts[1].contains("核对"))
        return testing::AssertionFailure() << box.text.toStdString() << " (kind " << int(box.kind) << ')';
    if (log && (LogTexts(*log).isEmpty() || LogTexts(*log).constLast() + "\n\n" + parts[1] != box.text))
        return testing::AssertionFailure() << "the log ends with " << LogTexts(*log).join('|').toStdString();
    return testing::AssertionSuccess();
}

void ModuleTest::RefuseSecondSends()
{
    onBox = [](const ShownBox& box) { return !box.text.contains("确定要再次发送吗"); };
}

testing::AssertionResult ModuleTest::AskedBeforeSendingAgain(const QString& caption) const
{
    if (boxes.isEmpty())
        return testing::AssertionFailure() << "no box";
    const ShownBox& box = boxes.last();
    if (box.kind != BoxKind::Question || !box.text.startsWith(caption) || !box.text.contains("仍没有收到结果")
        || !box.text.contains("确定要再次发送吗"))
        return testing::AssertionFailure() << box.text.toStdString();
    if (box.answer != DefaultAnswer::No)
        return testing::AssertionFailure() << "Enter would answer yes: " << box.text.toStdString();
    return testing::AssertionSuccess();
}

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
