/*
 * Checks a proxy that disturbs traffic on purpose. A test arms one fault, sends a request of ten
 * bytes through the proxy to a scripted server, and compares what the client received, whether it
 * is still connected, and what the server and the proxy counted.
 */
#include "tests/support/fault_proxy.h"
#include "tests/support/scripted_peer.h"
#include "tests/support/testing.h"

#include <QTcpSocket>

using namespace std::chrono_literals;
using Fault = FaultProxy::Fault;

namespace {

/// A server that answers each request of ten bytes with "0123456789", behind a proxy, and a client.
struct ProxiedEcho {
    ProxiedEcho()
    {
        client.connectToHost(QHostAddress::LocalHost, proxy.Port());
        EXPECT_TRUE(client.waitForConnected(5000));
    }

    /// What the client has received once the traffic has settled, and whether the connection is still open.
    std::pair<QByteArray, bool> Exchange()
    {
        client.write("request-10");
        client.flush();
        QByteArray got;
        // A stalled answer leaves the connection open and silent, so the deadline has to end the
        // wait; a cut ends it sooner through the state.
        const QDeadlineTimer settle(300ms);
        while (!settle.hasExpired() && client.state() == QAbstractSocket::ConnectedState) {
            if (client.waitForReadyRead(20))
                got += client.readAll();
        }
        return {got + client.readAll(), client.state() == QAbstractSocket::ConnectedState};
    }

    // Declared before the server, whose thread adds to it, so that it outlives the server. The
    // proxy follows because it needs the server's port.
    std::atomic<int> requestBytes = 0;
    ScriptedPeer server{[this](PeerConnection& connection) {
        for (QByteArray request; (request = connection.Read(10)).size() == 10;) {
            requestBytes += 10;
            connection.Write("0123456789");
        }
    }};
    FaultProxy proxy{server.Port()};
    QTcpSocket client;
};

TEST(FaultProxy, EachFaultDoesWhatItsPlanSays)
{
    struct Case {
        FaultProxy::Plan plan;
        QByteArray received;
        bool open;
        int serverGot;
    };
    // The number after the fault is a position in the bytes. FlipAnswer at 2 with mask 0x01 turns
    // '2' (0x32) into '3' (0x33), hence "0133456789".
    const Case cases[] = {
        {{Fault::None}, "0123456789", true, 10},
        {{Fault::CutRequest, 4}, "", false, 0},
        {{Fault::CutRequest, 9}, "", false, 0},
        {{Fault::CutAnswer, 0}, "", false, 10},
        {{Fault::CutAnswer, 3}, "012", false, 10},
        {{Fault::StallAnswer, 6}, "012345", true, 10},
        {{Fault::FlipAnswer, 2, 0ms, 0x01}, "0133456789", true, 10},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.plan.fault));
        ProxiedEcho fresh;
        fresh.proxy.Arm(test.plan);
        EXPECT_EQ(fresh.Exchange(), std::pair(test.received, test.open));
        EXPECT_TRUE(WaitFor([&] { return fresh.requestBytes == test.serverGot; }));
        EXPECT_EQ(fresh.proxy.Fired(), test.plan.fault != Fault::None);
        // The proxy counts what reaches it, not what it passes on: with CutAnswer at 3 the client
        // gets three bytes, yet ten are counted.
        EXPECT_EQ(fresh.proxy.AnswerBytes(), test.serverGot);
        EXPECT_EQ(fresh.proxy.RequestBytes(), 10);
    }
}

TEST(FaultProxy, ADelayHoldsTheAnswerBackAndThenLetsItThrough)
{
    ProxiedEcho echo;
    FaultProxy& proxy = echo.proxy;
    QTcpSocket& client = echo.client;
    proxy.Arm({Fault::DelayAnswer, 0, 150ms});
    // Started before the request is sent, so it has run out by the time an answer held for 150 ms
    // can arrive.
    const QDeadlineTimer early(100ms);
    client.write("request-10");
    QByteArray got;
    while (got.size() < 10 && client.waitForReadyRead(1000)) {
        EXPECT_TRUE(early.hasExpired()) << "arrived before the delay";
        got += client.readAll();
    }
    EXPECT_EQ(got, "0123456789");
    EXPECT_EQ(proxy.AnswerBytes(), 10);
}

} // namespace
