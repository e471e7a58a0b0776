// Starts the sandbox in the folder given, logs in, paints the main window with its first quotes, and ends.

#include "platform/application.h"
#include "platform/font.h"
#include "sandbox/app/sandbox.h"
#include "sandbox/exchange/feed/market_commands.h"
#include "sandbox/host/host_window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

namespace {

QElapsedTimer sinceMain;

void Phase(const char* name)
{
    if (qEnvironmentVariableIsSet("PROBE_PHASES"))
        std::fprintf(stderr, "%-12s %7.1f ms\n", name, sinceMain.nsecsElapsed() / 1e6);
}

/// Registered after the library's own listener, and so told after it.
class FirstQuotes : public ITCPListener {
public:
    FirstQuotes(ITCPService& market, QWidget& window)
        : window_(window)
    {
        market.RegisterPushCodes(this, {exchange::MARKET_SNAPSHOT});
        market.Apply(this);
    }

    void DataArrived(const TSocketPacket&) override
    {
        Phase("quotes");
        window_.repaint();
        std::_Exit(EXIT_SUCCESS);
    }

private:
    QWidget& window_;
};

} // namespace

int main(int argc, char** argv)
{
    sinceMain.start();
    PrepareSandboxProcess();
    PrepareApplication();
    const QApplication application(argc, argv);
    QApplication::setFont(MakeFont("微软雅黑")); // As the sandbox's program does.
    Phase("application");
    Sandbox sandbox(QApplication::arguments().value(1));
    Phase("sandbox");
    HostWindow window(sandbox.Host());
    Phase("libraries");
    window.show();

    const exchange::Trader trader = exchange::ReadTraders(sandbox.Files().ProgramFolder() + "Sandbox.ini").front();
    if (!sandbox.Host().Login(trader.id, trader.password) || !window.MainForm())
        return EXIT_FAILURE;
    Phase("login");
    FirstQuotes quotes(sandbox.Host().Market(), window);
    return QApplication::exec();
}
