/*
 * Runs the built sandbox program as a child process and judges it from outside: by the folder it
 * makes, its state, its exit code and its output. Each test starts the program from the folder of
 * the test binary, so both must be built into the same one.
 */
#include "platform/files.h"
#include "tests/support/testing.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

TEST(TheProgram, StartsItsServersAndOpensTheModulesMainWindow)
{
    // With this layout the main window needs no login. Its set-up creates the user's module folder.
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("Config.ini"), "[Host]\r\nLayout=2\r\n"));

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QCoreApplication::applicationDirPath() + "/quillon-sandbox", {"--folder", folder.path()});
    // An expectation and not an assertion: a failure here must still reach the kill below.
    EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(folder.filePath("User/Quillon/Logs")); }));
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

TEST(TheProgram, ListsItsOptionsWithoutADisplay)
{
    // QT_QPA_PLATFORM goes too, since an inherited value such as "offscreen" would let a program
    // that needs a display pass.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    for (const char* option : {"--help", "-h"}) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/quillon-sandbox", {option});
        ASSERT_TRUE(program.waitForFinished(30000)) << option;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << option;
        EXPECT_EQ(program.exitCode(), 0) << option;
        EXPECT_TRUE(program.readAllStandardOutput().contains("--servers")) << option;
    }
}
