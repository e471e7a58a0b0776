/*
 * Runs the sandbox either as a desktop program with the host's window or as servers alone. The raw
 * arguments decide first which application object to make, and the full parsing follows once it
 * exists. Guarded wraps both ways: a failure is printed in the one and shown in a box in the
 * other, and gives a failing exit status.
 */
#include "platform/application.h"
#include "platform/font.h"
#include "sandbox/app/sandbox.h"
#include "sandbox/app/servers.h"
#include "sandbox/exchange/contracts/lots.h"
#include "sandbox/host/dialogs.h"
#include "sandbox/host/host_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QStandardPaths>

namespace {

constexpr int TITLE_BAR_HEIGHT = 40;

constexpr char SERVERS[] = "servers";

struct Options {
    QString folder;
    bool serversOnly = false;
};

Options ReadOptions(const QCoreApplication& application)
{
    const QCommandLineOption folder("folder", "Where the settings, logs and local lists are kept.", "path",
                                    QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    const QCommandLineOption servers(SERVERS, "Runs only the simulated exchange and bank, for another host, and "
                                              "prints their loopback ports.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Quillon and Fundrail against a simulated exchange and bank.");
    parser.addHelpOption();
    parser.addOptions({folder, servers});
    // Help and unknown options end the program inside this call, so the values below are read only
    // from a valid command line.
    parser.process(application);
    return {parser.value(folder), parser.isSet(servers)};
}

/// The servers alone need no display, and nor does the list of options.
bool NeedsNoDisplay(int argc, char** argv)
{
    // Compares whole arguments in their exact spelling, since the parser needs an application
    // object that does not exist yet.
    return std::any_of(argv + 1, argv + argc, [](const char* argument) {
        const QByteArray given(argument);
        return given == QByteArray("--") + SERVERS || given == "-h" || given == "--help" || given == "--help-all";
    });
}

void Run(const QString& folder)
{
    // Declared before the window, which uses its host, and so destroyed after it.
    Sandbox sandbox(folder);
    sandbox.Host().SetBoxHandler(ShowMessageBox);
    // The libraries load while the exchange opens its books.
    HostWindow window(sandbox.Host());
    // The opening deals are asked for first, and the feed is released after them.
    sandbox.Exchange().Run(exchange::MakeOpeningDeals);
    sandbox.Exchange().Run([](exchange::Venue& venue) { venue.feed.SetFrozen(false); });

    // Closing the last window does not quit the application, so the host's window has to end the
    // event loop itself.
    QObject::connect(&window, &HostWindow::Closed, qApp, [] { QApplication::exit(); });
    // The title bar comes on top of the window's own height: a window 700 high needs 740, and on a
    // screen with 728 available it is maximized.
    if (const QSize room = window.screen()->availableSize();
        room.width() >= window.width() && room.height() >= window.height() + TITLE_BAR_HEIGHT)
        window.show();
    else
        window.showMaximized();
    if (!window.MainForm())
        window.ShowLogin();
    QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    PrepareSandboxProcess();
    const auto print = [](const QString& text) { qCritical("%s", qUtf8Printable(text)); };
    if (NeedsNoDisplay(argc, argv)) {
        const QCoreApplication application(argc, argv);
        // Stays a failure if an exception keeps RunServers from giving a status.
        int status = EXIT_FAILURE;
        Guarded([&] { status = RunServers(ReadOptions(application).folder); }, print);
        return status;
    }

    PrepareApplication();
    const QApplication application(argc, argv);
    QApplication::setFont(MakeFont("微软雅黑"));
    // The quick order window hides the host's.
    QApplication::setQuitOnLastWindowClosed(false);

    const auto report = [](const QString& text) { ShowMessageBox(BoxKind::Error, text); };
    return Guarded([&] { Run(ReadOptions(application).folder); }, report) ? EXIT_SUCCESS : EXIT_FAILURE;
}
