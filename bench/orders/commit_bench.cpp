#include "bench/support/figure.h"
#include "core/host/host_link.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "platform/library.h"
#include "sandbox/app/sandbox.h"
#include "sandbox/exchange/spot/trading.h"
#include "screens/trading/orders/order_frame.h"

#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int SAMPLES = 101;
constexpr int ORDERS_PAGE = 2;
constexpr std::chrono::milliseconds REST{2};

/// The median of each sampler's times. The samplers take turns, so that a busy spell of the machine does not fall on
/// one of them alone, and each sample begins with the receiving thread asleep, as it is when a trader clicks.
std::vector<double> MedianSeconds(const std::vector<std::function<Clock::duration()>>& samplers)
{
    std::vector<std::vector<Clock::duration>> times(samplers.size());
    for (int count = 0; count < SAMPLES; ++count) {
        for (std::size_t sampler = 0; sampler < samplers.size(); ++sampler) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(REST);
            times[sampler].push_back(samplers[sampler]());
        }
    }
    std::vector<double> medians;
    for (std::vector<Clock::duration>& each : times) {
        std::nth_element(each.begin(), each.begin() + SAMPLES / 2, each.end());
        medians.push_back(std::chrono::duration<double>(each[SAMPLES / 2]).count());
    }
    return medians;
}

/// The order screen of a trader with that many open orders, which its orders page lists.
class Desk {
public:
    explicit Desk(int openOrders)
    {
        // Every click comes a second after the last, as far as the guard against double clicks can tell.
        clock_.tickCount = [this] { return ticks_.load(); };
        SetLibraryFile(sandbox_.Files().LibraryFile(MODULE_NAME));
        HostApp = &sandbox_.Host();
        sandbox_.Host().SetBoxHandler([](BoxKind, const QString& text, DefaultAnswer) -> bool { throw Error(text); });
        const exchange::Trader trader = sandbox_.Exchange().Run([&](exchange::Venue& venue) {
            const exchange::Trader& second = venue.settings.traders.at(1);
            for (int count = 0; count < openOrders; ++count)
                venue.orders.Place({0, exchange::SPOT_DESK, second.id, "TEA04", true, 90, 1});
            return second;
        });
        sandbox_.Host().Login(trader.id, trader.password);
        StartSession();

        TConfigEx& settings = GetSelfParams().ConfigEx;
        settings.OrderMsgBoxFlag = settings.OrderOverMsgBoxFlag = false;
        settings.OrderInterfaceInit = 1;
        settings.LastWareID = "TEA01";
        GetSelfParams().SoundTactic.Player.Enabled = false;
        screen_ = CreateFrame<TVQFrameDownOrder>(window_.get(), NODE_BUY);
        screen_->ReloadFrame();
        screen_->FrameQuery->Page->setCurrentIndex(ORDERS_PAGE);
        screen_->FrameCommand->edtNum->SetText("1");
        window_->show();
    }

    ~Desk()
    {
        window_.reset();
        FreeModuleData();
        ReleaseHostLink();
        SetLibraryFile({});
    }

    /// The orders are filled at once, so the number of open ones stays.
    Clock::duration Click()
    {
        exchange::Script& script = sandbox_.Exchange().GetScript();
        script.Forget();
        ticks_ += 1000;
        const Clock::time_point clicked = Clock::now();
        screen_->FrameCommand->btnCommit->click();
        const exchange::Received request = script.Requests(exchange::LIMIT_ORDER).at(0);
        lastRequest = exchange::Packet{request.code, request.body}.ToBytes();
        return request.time - clicked;
    }

    double ClickToExchange()
    {
        return MedianSeconds({[this] { return Click(); }}).front();
    }

    QByteArray lastRequest;

private:
    QTemporaryDir folder_;
    std::atomic<std::int64_t> ticks_ = 1;
    Sandbox sandbox_{folder_.path()};
    EnvironmentOverrides clock_;
    std::unique_ptr<QWidget> window_ = std::make_unique<QWidget>();
    TVQFrameDownOrder* screen_;
};

/// A loopback connection to a thread that notes when each write arrives, and sends it back.
class BareLink {
public:
    BareLink()
    {
        receiver_->start();
        socket_.connectToHost(QHostAddress::LocalHost, port_.get_future().get());
        socket_.waitForConnected();
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    ~BareLink()
    {
        socket_.close();
        receiver_->wait();
    }

    Clock::duration Write(const QByteArray& bytes)
    {
        const Clock::time_point written = Clock::now();
        socket_.write(bytes);
        socket_.flush();
        socket_.waitForReadyRead();
        socket_.readAll();
        return arrival_.load() - written;
    }

private:
    std::promise<quint16> port_;
    std::atomic<Clock::time_point> arrival_;
    const std::unique_ptr<QThread> receiver_{QThread::create([this] {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port_.set_value(server.serverPort());
        server.waitForNewConnection(-1);
        for (QTcpSocket* peer = server.nextPendingConnection(); peer->waitForReadyRead(-1); peer->flush()) {
            arrival_ = Clock::now();
            peer->write(peer->readAll());
        }
    })};
    QTcpSocket socket_;
};

const Figure latency("orders: commit click to the exchange / bare loopback write", 3, "x", [] {
    Desk desk(10);
    BareLink link;
    desk.Click();
    const std::vector<double> medians =
        MedianSeconds({[&] { return desk.Click(); }, [&] { return link.Write(desk.lastRequest); }});
    return medians[0] / medians[1];
});

const Figure scaling("orders: commit click to the exchange, 1,000 open orders / 10", 1.5, "x", [] {
    const double few = Desk(10).ClickToExchange();
    return Desk(1000).ClickToExchange() / few;
});

} // namespace
