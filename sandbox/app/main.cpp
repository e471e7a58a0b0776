#include "platform/application.h"
#include "platform/font.h"
#include "sandbox/app/sandbox.h"
#include "sandbox/exchange/contracts/lots.h"
#include "sandbox/host/dialogs.h"
#include "sandbox/host/host_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QStandardPaths>

namespace {

constexpr int TITLE_BAR_HEIGHT = 40;

QString WorkingFolder(const QApplication& application)
{
    const QCommandLineOption folder("folder", "Where the settings, logs and local lists are kept.", "path",
                                    QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Quillon and Fundrail against a simulated exchange and bank.");
    parser.addHelpOption();
    parser.addOption(folder);
    parser.process(application);
    return parser.value(folder);
}

void Run(const QString& folder)
{
    Sandbox sandbox(folder);
    sandbox.Exchange().Run(exchange::MakeOpeningDeals);
    sandbox.Host().SetBoxHandler(ShowMessageBox);
    sandbox.Exchange().Run([](exchange::Venue& venue) { venue.feed.SetFrozen(false); });

    HostWindow window(sandbox.Host());
    QObject::connect(&window, &HostWindow::Closed, qApp, [] { QApplication::exit(); });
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
    PrepareApplication();
    const QApplication application(argc, argv);
    QApplication::setFont(MakeFont("微软雅黑"));
    // The quick order window hides the host's.
    QApplication::setQuitOnLastWindowClosed(false);

    const auto report = [](const QString& text) { ShowMessageBox(BoxKind::Error, text); };
    return Guarded([&] { Run(WorkingFolder(application)); }, report) ? EXIT_SUCCESS : EXIT_FAILURE;
}
