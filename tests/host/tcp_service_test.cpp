/*
 * Drives a TcpService against a ScriptedPeer, whose script reads requests and writes packets,
 * sound or damaged, in a fixed order. The fixture is itself the listener for QUERY and PUSH, and
 * `other` listens for OTHER. Ask sends a request and blocks for its answer, while pushes are
 * delivered from the event loop, so the tests use WaitFor to see them. Several tests end on a push
 * or a further answer, which shows that the service still reads the stream at the right place.
 */
#include "platform/code_page.h"
#include "sandbox/host/tcp_service.h"
#include "tests/support/scripted_peer.h"
#include "tests/support/testing.h"

#include <QSignalSpy>
#include <QThread>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr int QUERY = 0x1001;
constexpr int PUSH = 0x1255;
/// The command of a request that another instance has made, and that nothing waits on.
constexpr int OTHER = 0x1003;

/// A header as a peer writes it, with each field given.
QByteArray Header(qsizetype length, int code = QUERY, const QByteArray& status = "00000", char fixed = '0',
                  char tail = '\0')
{
    QByteArray header;
    // The two fields have opposite byte orders: length 5 and code 0x1001 give 05 00 10 01.
    header.append(char(length)).append(char(length >> 8)).append(char(code >> 8)).append(char(code));
    header.append(status).append('N').append('\0').append(fixed);
    // Twelve bytes are written so far; zeros take the header to 31, and `tail` becomes the last of
    // its 32.
    return header.leftJustified(31, '\0').append(tail);
}

class TcpServiceTest : public testing::Test, public ITCPListener {
protected:
    void Start(std::function<void(PeerConnection&)> script)
    {
        peer.emplace(std::move(script));
        service.RegisterPushCodes(this, {PUSH});
        service.RegisterCommand(this, QUERY);
        service.Apply(this);
        service.RegisterCommand(&other, OTHER);
        service.Apply(&other);
        // An assertion in a helper leaves only the helper: the test itself goes on after a failed
        // Connect.
        ASSERT_TRUE(service.Connect(peer->Port()));
    }

    std::optional<QByteArray> Ask(const QByteArray& body = "?", int code = QUERY)
    {
        TSocketPacket request(0, static_cast<std::uint16_t>(code));
        request.SetBodyText(body);
        TSocketPacket answer;
        // An empty body is still an answer. Only a failed request gives nullopt, and its reason
        // and outcome are then asked of the service.
        return service.SendAndWait(request, answer) ? std::optional(answer.GetBodyText()) : std::nullopt;
    }

    void DataArrived(const TSocketPacket& packet) override
    {
        // Runs before the packet is recorded, so a test that waits for `pushes` to fill knows that
        // the hook has returned.
        onPush();
        pushes += packet.GetBodyText();
    }

    // Stands for a request object that waits for nothing: whatever lands in `answers` should not
    // have been delivered to it.
    struct : ITCPListener {
        void DataArrived(const TSocketPacket& packet) override { answers += packet.GetBodyText(); }
        QByteArrayList answers;
    } other;
    std::optional<ScriptedPeer> peer;
    TcpService service;
    std::function<void()> onPush = [] {};
    QByteArrayList pushes;
};

TEST_F(TcpServiceTest, AnAnswerIsJoinedWhilePushesWaitForTheEventLoop)
{
    Start([](PeerConnection& client) {
        // ReadPacket gives the whole packet, so mid(32) drops the header and leaves the body. The
        // `false` says that more of the answer follows.
        client.WritePacket(QUERY, client.ReadPacket().mid(32), false);
        client.WritePacket(PUSH, "first");
        client.WritePacket(QUERY, QByteArray(65535, 'x'));
        client.WritePacket(PUSH, "second");
    });
    EXPECT_EQ(Ask("echo"), "echo" + QByteArray(65535, 'x'));
    // "first" came between the two packets of the answer, yet nothing may be delivered inside the
    // wait.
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
    EXPECT_EQ(service.GetLastOutcome(), HostOutcome::Refused);
    EXPECT_EQ(Ask(), "ok");
    EXPECT_EQ(service.GetLastError(), "");
    EXPECT_EQ(service.GetLastOutcome(), HostOutcome::Done);

    // On a closed connection nothing goes out.
    service.Close();
    EXPECT_FALSE(Ask());
    EXPECT_EQ(service.GetLastOutcome(), HostOutcome::Unsent);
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
    // The refusal's reason stands until the event loop notices the cut, and then gives way to it.
    EXPECT_EQ(service.GetLastError(), "old");
    EXPECT_TRUE(WaitFor([&] { return service.GetLastError() == "服务器连接断开"; }));
}

TEST_F(TcpServiceTest, ALateAnswerIsNotTakenForTheNextOne)
{
    Start([](PeerConnection& client) {
        // Nothing is answered until both requests are in, so the first must time out. Its answer
        // then comes as "la" and "te", and only the packet after these belongs to the second.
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
    // This listener is registered for QUERY too, so a late answer passed on as a push would show
    // up here.
    EXPECT_THAT(pushes, ElementsAre("end"));
}

TEST_F(TcpServiceTest, APeerThatDropsAnAnswerLosesTheConnectionAtTheNextTimeOut)
{
    Start([](PeerConnection& client) {
        client.ReadPacket();
        client.WritePacket(QUERY, client.ReadPacket().mid(32));
    });
    service.SetAnswerTimeout(300ms);
    const QSignalSpy lost(&service, &TcpService::ConnectionLost);
    EXPECT_FALSE(Ask("one"));
    EXPECT_TRUE(service.IsConnected());
    // Its answer is taken for the one that is owed.
    EXPECT_FALSE(Ask("two"));
    EXPECT_TRUE(service.GetLastError().endsWith("指令是否已执行未知,请查询后再操作")) << service.GetLastError();
    EXPECT_EQ(service.GetLastOutcome(), HostOutcome::Unknown);
    // With an answer of the same code already owed, a second time-out leaves no way to match later
    // answers to requests, so the connection is given up, not kept as after the first.
    EXPECT_FALSE(service.IsConnected());
    EXPECT_TRUE(WaitFor([&] { return lost.count() == 1; }));
}

TEST_F(TcpServiceTest, AnAnswerOwedTooLongIsForgottenAndOwesNothingToAnotherCode)
{
    Start([](PeerConnection& client) {
        client.ReadPacket(); // Dropped by the peer.
        client.ReadPacket(); // Of another code, answered too late.
        const QByteArray third = client.ReadPacket().mid(32);
        // Comes while "three" is awaited: it must neither end that wait nor reach `other`, which
        // is registered for the code.
        client.WritePacket(OTHER, "late");
        client.WritePacket(QUERY, third);
        client.ReadPacket();
        for (int code = 0x2000; code < 0x2008; ++code) {
            client.ReadPacket();
            client.WritePacket(code, "refused, and more to come", false, "00100");
        }
        client.WritePacket(QUERY, client.ReadPacket().mid(32));
    });
    service.SetAnswerTimeout(50ms);
    EXPECT_FALSE(Ask("one"));
    EXPECT_FALSE(Ask("two", OTHER));
    EXPECT_TRUE(service.IsConnected());
    QTest::qWait(250); // Four time-outs: the first answer is now taken for lost.
    service.SetAnswerTimeout(30s);
    EXPECT_EQ(Ask("three"), "three");
    EXPECT_TRUE(other.answers.isEmpty());

    // At most eight are owed: the oldest gives way before its time. The rest of a refusal is owed too.
    service.SetAnswerTimeout(200ms);
    EXPECT_FALSE(Ask("four"));
    service.SetAnswerTimeout(30s);
    for (int code = 0x2000; code < 0x2008; ++code)
        EXPECT_FALSE(Ask("more", code));
    // "four" and the unfinished refusals of the eight codes 0x2000 to 0x2007 make nine, one above
    // the bound, so the entry of "four" is dropped. Were it still there, this answer, which has
    // the same code, would be taken for it.
    EXPECT_EQ(Ask("five"), "five");
    EXPECT_TRUE(service.IsConnected());
}

TEST_F(TcpServiceTest, APacketOfAnyCodeWithAHeaderThatHoldsIsDroppedAndTheLineKept)
{
    const QByteArray noOnes = Header(5, QUERY ^ 0x0100) + "alive";
    const QByteArray others = Header(5, OTHER) + "stray";
    Start([&](PeerConnection& client) {
        const QByteArray first = client.ReadPacket().mid(32);
        client.Write(noOnes + others);
        client.WritePacket(QUERY, first);
        client.ReadPacket(); // Answered too late, so that the answer is owed when these come.
        // Longer than the 200 ms after which the request is given up, so the strays come when no
        // wait is running but an answer is owed.
        QThread::msleep(300);
        client.Write(noOnes + others);
        client.WritePacket(QUERY, client.ReadPacket().mid(32));
        client.Write(noOnes);
        client.WritePacket(PUSH, "end");
    });
    EXPECT_EQ(Ask("one"), "one");
    service.SetAnswerTimeout(200ms);
    EXPECT_FALSE(Ask("two", OTHER ^ 0x0200));
    // Runs the event loop past the peer's pause, so that the strays are read before "three" goes
    // out.
    QTest::qWait(300);
    service.SetAnswerTimeout(30s);
    EXPECT_EQ(Ask("three"), "three");
    ASSERT_TRUE(WaitFor([&] { return !pushes.isEmpty(); }));
    EXPECT_THAT(pushes, ElementsAre("end"));
    EXPECT_TRUE(other.answers.isEmpty());
    EXPECT_TRUE(service.IsConnected());
}

TEST_F(TcpServiceTest, ABlankOrBlankPaddedStatusIsARefusalAndAPushStillArrives)
{
    Start([](PeerConnection& client) {
        client.ReadPacket();
        client.WritePacket(QUERY, ToCodePage(u"资金不足"), true, "100  ");
        client.ReadPacket();
        // Blanks alone do not count as success, and with an empty body the refusal has no reason
        // to give.
        client.WritePacket(QUERY, "", true, "     ");
        client.WritePacket(PUSH, "pushed", true, "     ");
        client.WritePacket(PUSH, "padded", true, "  100");
    });
    EXPECT_FALSE(Ask());
    EXPECT_EQ(service.GetLastError(), "资金不足");
    EXPECT_FALSE(Ask());
    EXPECT_EQ(service.GetLastError(), "");
    ASSERT_TRUE(WaitFor([&] { return pushes.size() == 2; }));
    EXPECT_THAT(pushes, ElementsAre("pushed", "padded"));
    EXPECT_TRUE(service.IsConnected());
}

TEST_F(TcpServiceTest, ACutOrADamagedHeaderEndsTheWaitAsAFailure)
{
    for (const bool damaged : {false, true}) {
        Start([damaged](PeerConnection& client) {
            client.ReadPacket();
            client.WritePacket(QUERY, "half", false);
            damaged ? client.Write(QByteArray(40, '\xFF')) : client.Cut();
        });
        // With an hour to go, only the loss of the connection can end the wait soon.
        service.SetAnswerTimeout(std::chrono::hours(1));
        EXPECT_FALSE(Ask());
        EXPECT_FALSE(service.IsConnected());
        EXPECT_TRUE(service.GetLastError().contains("连接断开"));
    }
}

TEST_F(TcpServiceTest, AnAnswerThatCannotBeRightLosesTheConnectionWithAnUnknownOutcome)
{
    // Split in two because a hex escape takes in every hex digit that follows it: the digits of
    // the number would become part of \x06.
    const QByteArray body = "SERIALNO\x06"
                            "1002345";
    const QByteArray push = Header(4, PUSH) + "push";
    // Some are seen at once; the others when the rest of a packet, or of the header after it, is overdue.
    struct Case {
        const char* fault;
        QByteArray bytes;
        bool atOnce = true;
    };
    // Cut at 11 of its 16 bytes, the body ends in "10", a believable number but not 1002345. The
    // five bytes left, "02345", could begin a header, so alone they are only overdue; with the
    // push behind them, the 0x55 of its code falls on the last status byte and gives the fault
    // away. With a length 20 too long, the body swallows 20 bytes of the push, and the 16 left
    // have a zero byte where a header has '0'.
    const Case cases[] = {
        {"a status with a blank inside", Header(body.size(), QUERY, "00 00") + body},
        {"a status of letters", Header(body.size(), QUERY, "OK000") + body},
        {"a fixed byte that is not '0'", Header(body.size(), QUERY, "00000", '1') + body},
        {"a byte after it that is not zero", Header(body.size(), QUERY, "00000", '0', 'x') + body},
        {"a length cut short, with a push after the body", Header(11, QUERY) + body + push},
        {"a length too long, with a push inside it", Header(body.size() + 20, QUERY) + body + push},
        {"a length cut short, and the rest of the body", Header(11, QUERY) + body, false},
        {"a length too long, and nothing more", Header(body.size() + 300, QUERY) + body, false},
        {"the first packet of an answer, and nothing more", Header(body.size(), QUERY).replace(9, 1, "Y") + body,
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fault);
        Start([&](PeerConnection& client) {
            client.ReadPacket();
            client.Write(test.bytes);
        });
        // A fault that must be seen at once gets an hour: a service that noticed it only by the
        // time-out would hold the test up.
        const std::chrono::milliseconds timeout = test.atOnce ? 1h : 300ms;
        service.SetAnswerTimeout(timeout);
        const QSignalSpy lost(&service, &TcpService::ConnectionLost);

        const QDeadlineTimer deadline(timeout + 5s);
        EXPECT_EQ(Ask(), std::nullopt);
        EXPECT_FALSE(deadline.hasExpired());
        EXPECT_TRUE(service.GetLastError().endsWith("指令是否已执行未知,请查询后再操作")) << service.GetLastError();
        EXPECT_EQ(service.GetLastOutcome(), HostOutcome::Unknown);
        EXPECT_FALSE(service.IsConnected());
        EXPECT_TRUE(WaitFor([&] { return lost.count() == 1; }));
        EXPECT_TRUE(other.answers.isEmpty());
        peer.reset();
    }
}

// Packets that all say that more follows would be joined until the memory runs out: past its bound the answer cannot
// be read as one, and the request may have been carried out.
TEST_F(TcpServiceTest, AnAnswerThatNeverEndsIsStoppedAtItsBoundWithAnUnknownOutcome)
{
    Start([](PeerConnection& client) {
        client.ReadPacket();
        // `sent` counts what went before the packet, so the last one takes the total past the
        // bound, even if the bound is a multiple of 65535.
        for (qsizetype sent = 0; sent <= TSocketPacket::MAX_ANSWER_LENGTH; sent += 65535)
            client.WritePacket(QUERY, QByteArray(65535, 'x'), false);
    });
    service.SetAnswerTimeout(10s); // Time enough for the bound to be reached, the longest the wait could last.
    EXPECT_EQ(Ask(), std::nullopt);
    EXPECT_TRUE(service.GetLastError().startsWith("服务器应答过长")) << service.GetLastError();
    EXPECT_EQ(service.GetLastOutcome(), HostOutcome::Unknown);
    EXPECT_FALSE(service.IsConnected());
}

TEST_F(TcpServiceTest, ADamagedOrUnfinishedPushLosesTheConnectionWithoutAWait)
{
    // The first has a '-' in its status; the second declares 40 bytes and sends four, so only time
    // can show its fault. No request is made: the checks must work on an idle connection too.
    for (const QByteArray& bytes : {Header(4, PUSH, "0000-") + "push", Header(40, PUSH) + "push"}) {
        Start([&](PeerConnection& client) { client.Write(bytes); });
        service.SetAnswerTimeout(300ms);
        const QSignalSpy lost(&service, &TcpService::ConnectionLost);
        EXPECT_TRUE(WaitFor([&] { return lost.count() == 1; }));
        EXPECT_TRUE(pushes.isEmpty());
        peer.reset();
    }
}

TEST_F(TcpServiceTest, AWholeAnswerTakesNoLongerThanItsTimeOut)
{
    // Once with nothing behind the answer and once with a push: in both, the end of the answer
    // must be noticed without sitting out the two seconds.
    for (const bool followed : {false, true}) {
        SCOPED_TRACE(followed);
        Start([followed](PeerConnection& client) {
            client.ReadPacket();
            client.WritePacket(QUERY, "ok");
            if (followed)
                client.WritePacket(PUSH, "after");
        });
        service.SetAnswerTimeout(2s);
        const QDeadlineTimer timeout(2s);
        EXPECT_EQ(Ask(), "ok");
        EXPECT_FALSE(timeout.hasExpired());
        EXPECT_TRUE(service.IsConnected());
        peer.reset();
    }
}

TEST_F(TcpServiceTest, ABodyTooLongForItsLengthFieldIsNotSent)
{
    Start([](PeerConnection& client) { client.WritePacket(QUERY, client.ReadPacket().mid(32)); });
    // 65536 does not fit in 16 bits: the field would say 0. The peer answers one packet only, so
    // "next" coming back below shows that nothing was sent here.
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
    // Runs inside the delivery of "first". "second" comes in during the nested Ask; if
    // processEvents delivered it, this hook would be entered again and ask a peer that has nothing
    // more to say.
    onPush = [&] {
        EXPECT_EQ(Ask(), "answer");
        QCoreApplication::processEvents();
        service.Unregister(this);
        service.Release(this);
    };
    ASSERT_TRUE(WaitFor([&] { return !pushes.isEmpty(); }));
    // "second" gets one more chance to be delivered, now that its listener has left.
    QCoreApplication::processEvents();
    EXPECT_THAT(pushes, ElementsAre("first"));
}

} // namespace
