#include "platform/application.h"
#include "platform/environment.h"
#include "platform/font.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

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
    RunDeferredDeletions();
    return result;
}
