#include "platform/code_page.h"
#include "sandbox/host/tcp_service.h"
#include "tests/support/scripted_peer.h"
#include "tests/support/testing.h"

using testing::ElementsAre;

namespace {

constexpr int QUERY = 0x1001;
constexpr int PUSH = 0x1255;

class TcpServiceTest : public testing::Test, public ITCPListener {
protected:
    void Start(std::function<void(PeerConnection&)> script)
    {
        peer.emplace(std::move(script));
        service.RegisterPushCodes(this, {PUSH});
        service.RegisterCommand(this, QUERY);
        service.Apply(this);
        ASSERT_TRUE(service.Connect(peer->Port()));
    }

    std::optional<QByteArray> Ask(const QByteArray& body = "?")
    {
        TSocketPacket request(0, QUERY);
        request.SetBodyText(body);
        TSocketPacket answer;
        return service.SendAndWait(request, answer) ? std::optional(answer.GetBodyText()) : std::nullopt;
    }

    void DataArrived(const TSocketPacket& packet) override
    {
        onPush();
        pushes += packet.GetBodyText();
    }

    std::optional<ScriptedPeer> peer;
    TcpService service;
    std::function<void()> onPush = [] {};
    QByteArrayList pushes;
};

TEST_F(TcpServiceTest, AnAnswerIsJoinedWhilePushesWaitForTheEventLoop)
{
    Start([](PeerConnection& client) {
        client.WritePacket(QUERY, client.ReadPacket().mid(32), false);
        client.WritePacket(PUSH, "first");
        client.WritePacket(0x7777, "for nobody");
        client.WritePacket(QUERY, QByteArray(65535, 'x'));
        client.WritePacket(PUSH, "second");
    });
    EXPECT_EQ(Ask("echo"), "echo" + QByteArray(65535, 'x'));
    EXPECT_TRUE(pushes.isEmpty());
    ASSERT_TRUE(WaitFor([&] { return pushes.size() == 2; }));
    EXPECT_THAT(pushes, ElementsAre("first", "second"));
}

TEST_F(TcpServiceTest, ARefusalGivesItsReasonUntilTheNextRequest)
{
    Start([](PeerConnection& client) {
        client.ReadPacket();
        client.WritePacket(QUERY, ToCodePage(u"资金不足"), true, "00100");
        client.ReadPacket();
        client.WritePacket(QUERY, "ok");
    });
    EXPECT_FALSE(Ask());
    EXPECT_EQ(service.GetLastError(), "资金不足");
    EXPECT_EQ(Ask(), "ok");
    EXPECT_EQ(service.GetLastError(), "");
}

TEST_F(TcpServiceTest, AnOldReasonGivesWayToAPushedRefusalAndToALostConnection)
{
    Start([](PeerConnection& client) {
        client.ReadPacket();
        client.WritePacket(QUERY, "old", true, "00100");
        client.WritePacket(PUSH, "pushed", true, "00100");
        client.ReadPacket();
        client.WritePacket(QUERY, "old", true, "00100");
        client.Cut();
    });
    QString reason;
    onPush = [&] { reason = service.GetLastError(); };
    EXPECT_FALSE(Ask());
    ASSERT_TRUE(WaitFor([&] { return !pushes.isEmpty(); }));
    EXPECT_EQ(reason, "pushed");

    EXPECT_FALSE(Ask());
    EXPECT_EQ(service.GetLastError(), "old");
    EXPECT_TRUE(WaitFor([&] { return service.GetLastError() == "服务器连接断开"; }));
}

TEST_F(TcpServiceTest, ALateAnswerIsNotTakenForTheNextOne)
{
    Start([](PeerConnection& client) {
        client.ReadPacket();
        const QByteArray second = client.ReadPacket().mid(32);
        client.WritePacket(QUERY, "la", false);
        client.WritePacket(QUERY, "te");
        client.WritePacket(QUERY, second);
        client.WritePacket(PUSH, "end");
    });
    service.SetAnswerTimeout(std::chrono::milliseconds(20));
    EXPECT_FALSE(Ask("one"));
    EXPECT_TRUE(service.GetLastError().contains("未知"));

    service.SetAnswerTimeout(std::chrono::seconds(30));
    EXPECT_EQ(Ask("two"), "two");
    ASSERT_TRUE(WaitFor([&] { return !pushes.isEmpty(); }));
    EXPECT_THAT(pushes, ElementsAre("end"));
}

TEST_F(TcpServiceTest, ACutOrADamagedHeaderEndsTheWaitAsAFailure)
{
    for (const bool damaged : {false, true}) {
        Start([damaged](PeerConnection& client) {
            client.ReadPacket();
            client.WritePacket(QUERY, "half", false);
            damaged ? client.Write(QByteArray(40, '\xFF')) : client.Cut();
        });
        service.SetAnswerTimeout(std::chrono::hours(1));
        EXPECT_FALSE(Ask());
        EXPECT_FALSE(service.IsConnected());
        EXPECT_TRUE(service.GetLastError().contains("连接断开"));
    }
}

TEST_F(TcpServiceTest, ABodyTooLongForItsLengthFieldIsNotSent)
{
    Start([](PeerConnection& client) { client.WritePacket(QUERY, client.ReadPacket().mid(32)); });
    EXPECT_FALSE(Ask(QByteArray(65536, 'x')));
    EXPECT_FALSE(service.GetLastError().isEmpty());
    EXPECT_EQ(Ask("next"), "next");
}

TEST_F(TcpServiceTest, AListenerMayWaitRunTheEventLoopAndLeave)
{
    Start([](PeerConnection& client) {
        client.WritePacket(PUSH, "first");
        client.ReadPacket();
        client.WritePacket(PUSH, "second");
        client.WritePacket(QUERY, "answer");
    });
    onPush = [&] {
        EXPECT_EQ(Ask(), "answer");
        QCoreApplication::processEvents();
        service.Unregister(this);
        service.Release(this);
    };
    ASSERT_TRUE(WaitFor([&] { return !pushes.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_THAT(pushes, ElementsAre("first"));
}

} // namespace
