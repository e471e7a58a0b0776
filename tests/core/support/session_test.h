#pragma once

#include "core/settings/logs_tactic.h"
#include "core/text/field_list.h"
#include "tests/support/sandbox_test.h"

void PrintTo(const FieldList& fields, std::ostream* out);

/// The module's layers, linked into the test and joined to the sandbox's host. Nobody is logged in, and the
/// module's data is freed after the members of a derived fixture.
class ModuleTest : public SandboxTest {
public:
    ModuleTest();
    ~ModuleTest() override;

    /// Frees the module's data and starts a session from the files again, as a new run of the host would.
    void Restart();

    /// A file in the module folder under the host's user folder, or beside the library.
    QString UserFile(const QString& name) const;
    QString LibraryFile(const QString& name) const;

    /// The texts of a work log's lines, or of the daily log's, once all are written.
    static QStringList LogTexts(LogKind kind);
    static QStringList DailyLogTexts();

    /// The notices of failed requests.
    QStringList Failures() const { return Reports(ReportKind::Failure); }

    /// Whether the last box says that a request's outcome is unknown: a warning that begins with `start`, gives the
    /// host's reason and says where to look; and whether the work log `log` ends with it.
    testing::AssertionResult ShowsUnknownOutcome(const QString& start, std::optional<LogKind> log = {}) const;

    /// From now on the question before a second send is answered no, and every other box yes.
    void RefuseSecondSends();
    /// Whether the last box is the question before a second send, naming the earlier request by a caption that begins
    /// with `caption`, with No as the answer that Enter gives.
    testing::AssertionResult AskedBeforeSendingAgain(const QString& caption) const;
};

/// The same with the first demonstration trader logged in and the session started.
class SessionTest : public ModuleTest {
public:
    SessionTest();
};

/// A window that keeps the messages it is sent.
class MessageRecorder : public QObject {
public:
    /// The p2 of each.
    std::vector<std::intptr_t> Codes() const;

    std::vector<WindowMessage> messages;

protected:
    void customEvent(QEvent* event) override;
};

/// Writes a file in code page 936, or fails the test.
void PutTextFile(const QString& path, const QString& text);
