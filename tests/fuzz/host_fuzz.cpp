#include "tests/fuzz/fuzz.h"

#include "sandbox/host/tcp_service.h"
#include "tests/support/scripted_peer.h"

#include <QTest>

#include <mutex>

using namespace std::chrono_literals;

namespace {

constexpr int QUERY = 0x1001;
constexpr int PUSH = 0x1255;
constexpr auto ANSWER_TIME_OUT = 50ms;

enum Choice : char {
    ASKS = 1,      ///< A request waits for its answer before the rest is read.
    STAYS_OPEN = 2 ///< The server does not hang up once it has said the rest.
};

class Listener : public ITCPListener {
public:
    void DataArrived(const TSocketPacket& packet) override { bodies += packet.GetBodyText(); }

    QByteArrayList bodies;
};

/// Hands a case from the test's thread to the server's.
class Said {
public:
    void Set(const QByteArray& bytes)
    {
        const std::scoped_lock lock(mutex_);
        bytes_ = bytes;
    }

    QByteArray Get()
    {
        const std::scoped_lock lock(mutex_);
        return bytes_;
    }

private:
    std::mutex mutex_;
    QByteArray bytes_;
};

} // namespace

// The host's framing of the trade and quote connections. The first byte of a case says whether a request waits for
// its answer and whether the server then hangs up; the rest is all that the server sends, a request read first.
TEST(Fuzzed, HostPackets)
{
    Said said;
    const ScriptedPeer server([&](PeerConnection& client) {
        const QByteArray bytes = said.Get();
        if (bytes.front() & ASKS)
            client.ReadPacket();
        client.Write(bytes.mid(1));
        if (!(bytes.front() & STAYS_OPEN))
            client.Cut();
    });
    Listener listener;
    Fuzz("host_packets", [&](const QByteArray& bytes) {
        if (bytes.isEmpty())
            return;
        said.Set(bytes);
        TcpService service;
        service.SetQuiet(true);
        service.SetAnswerTimeout(ANSWER_TIME_OUT);
        service.RegisterPushCodes(&listener, {PUSH});
        service.RegisterCommand(&listener, QUERY);
        service.Apply(&listener);
        ASSERT_TRUE(service.Connect(server.Port()));

        if (bytes.front() & ASKS) {
            TSocketPacket request(0, QUERY);
            request.SetBodyText("WAREID=A1");
            TSocketPacket answer;
            // A refusal may have neither status nor reason, but a lost connection says why.
            if (!service.SendAndWait(request, answer) && !service.IsConnected() && service.GetLastError().isEmpty())
                qFatal("A lost connection must say why");
        }
        // The pushes come from the event loop, and so does the end of the connection.
        if (bytes.front() & STAYS_OPEN)
            QTest::qWait(2 * ANSWER_TIME_OUT.count());
        else if (!WaitFor([&] { return !service.IsConnected(); }))
            qFatal("The end of the connection went unnoticed");
        service.Close();
        listener.bodies.clear();
    });
}
