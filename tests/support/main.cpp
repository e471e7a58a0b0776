#include "platform/application.h"
#include "platform/environment.h"
#include "platform/font.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto EXIT_GRACE = std::chrono::seconds(60);

/// A process that has run its tests but does not end is a fault of its own: rather than wait for the runner's
/// time-out, it says so with the stacks of its threads, and ends with a failure.
void WatchTheExit()
{
    std::thread([] {
        std::this_thread::sleep_for(EXIT_GRACE);
        std::fputs("The tests have ended, but the process has not ended within a minute. Its threads:\n", stderr);
        std::fflush(nullptr);
        const std::string stacks =
            "gdb -p " + std::to_string(getpid()) + " -batch -nx -ex 'thread apply all bt' </dev/null 1>&2 2>/dev/null";
        static_cast<void>(std::system(stacks.c_str()));
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }).detach();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Nothing that a test writes reaches the user's own folders.
    const QTemporaryDir home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("TEST_QPA_PLATFORM", "offscreen").toUtf8());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
    // As root the web engine starts only with its sandbox switched off; otherwise each page would wait on a box that
    // says so, also where the tests are run without test.sh.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    PrepareApplication();
    const QApplication application(argc, argv);
    QApplication::setFont(MakeFont("微软雅黑"));
    QApplication::setQuitOnLastWindowClosed(false);

    EnvironmentOverrides quiet;
    quiet.programFolder = home.path() + u'/';
    quiet.endProcess = [](int) { ADD_FAILURE() << "The process was asked to end"; };
    quiet.openAddress = [](const QString&) {};
    quiet.playFile = [](const QString&) {};
    quiet.playTone = [](int, int) {};

    const int result = RUN_ALL_TESTS();
    WatchTheExit();
    RunDeferredDeletions();
    return result;
}
