// Sets the sandbox up in the folder given, and then does what a host does: loads both libraries, calls InitModule, logs
// in and paints the main window with its first quotes. Prints the seconds of that part alone, and ends.

#include "platform/application.h"
#include "platform/font.h"
#include "sandbox/app/sandbox.h"
#include "sandbox/exchange/feed/market_commands.h"
#include "sandbox/host/host_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

QElapsedTimer hostTime;

void Phase(const char* name)
{
    if (qEnvironmentVariableIsSet("PROBE_PHASES"))
        std::fprintf(stderr, "%-12s %7.1f ms\n", name, hostTime.nsecsElapsed() / 1e6);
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
        std::printf("%.6f\n", hostTime.nsecsElapsed() / 1e9);
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }

private:
    QWidget& window_;
};

} // namespace

int main(int argc, char** argv)
{
    PrepareApplication();
    const QApplication application(argc, argv);
    Sandbox sandbox(QApplication::arguments().value(1));
    const exchange::Trader trader = exchange::ReadTraders(sandbox.Files().ProgramFolder() + "Sandbox.ini").front();
    {
        // A host has shown a window of its own before it loads the libraries, and so has set its fonts up: the
        // sandbox's own font, as its program sets it.
        QApplication::setFont(MakeFont("微软雅黑"));
        QLabel own("演示交易客户端");
        own.show();
        own.repaint();
    }

    // A host meets servers that are running: their opening is the sandbox's part.
    sandbox.Exchange().Run([](exchange::Venue&) {});
    sandbox.Bank().Run([](bank::BankServer&) {});

    hostTime.start();
    HostWindow window(sandbox.Host());
    Phase("libraries");
    window.show();
    if (!sandbox.Host().Login(trader.id, trader.password) || !window.MainForm())
        return EXIT_FAILURE;
    Phase("login");
    FirstQuotes quotes(sandbox.Host().Market(), window);
    return QApplication::exec();
}
