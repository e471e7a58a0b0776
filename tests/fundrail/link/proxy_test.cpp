/*
 * Tests how the link reaches the bank through SOCKS and HTTP proxies and how it chooses among
 * several servers. Proxy programs run as child processes show that a login passes through them,
 * while scripted peers pin down the handshake byte by byte, failures included. The login tests set
 * the shared SocksSettings() first and then read the notices that the owner window got. The rest
 * covers the stored proxy password and the check that tries several hosts.
 */
#include "tests/fundrail/link/link_test.h"

#include "fundrail/link/bank_ini.h"
#include "fundrail/link/host_respond_check.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "tests/support/scripted_peer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>

#include <future>

using namespace fundrail;
using testing::ElementsAre;

namespace {

// The system chooses the port, and the listener closes on return, so the number serves both for a
// program started next and as a port that refuses connections.
int FreePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// The address has a blank on either side, which the link has to cope with. The authentication flag
// is on exactly when a user is given.
TSocksParam Proxy(SocksType type, int port, const QString& user = {}, const QString& password = {})
{
    return {true, type, " 127.0.0.1 ", port, !user.isEmpty(), user, password};
}

/// A proxy program that listens on `port` while this object lives.
class ProxyProgram : public QProcess {
public:
    ProxyProgram(const QString& program, const QStringList& arguments, int port)
    {
        start(program, arguments);
        EXPECT_TRUE(waitForStarted()) << program << " is not installed";
        // A started process may not listen yet, so connections are tried until one is taken; an
        // earlier login could be refused.
        EXPECT_TRUE(WaitFor([port] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, quint16(port));
            return probe.waitForConnected();
        }));
    }

    ~ProxyProgram() override
    {
        kill();
        waitForFinished();
    }
};

/// What the server's side said first, or why it could not be reached.
QString Greeting(const TSocksParam& proxy, const Endpoint& server, int milliseconds = 20'000)
{
    // Exactly two bytes are read after the handshake. One that took too much of the answer would
    // have eaten the "hi" behind it, and one that took too little would leave its rest in front.
    QString result;
    TProxyTCPClient client;
    Guarded(
        [&] {
            client.Connect(server, proxy, milliseconds);
            result = client.Read(2);
        },
        [&](const QString& error) { result = error; });
    return result;
}

} // namespace

TEST_F(LinkTest, GoesThroughARealSocks5Proxy)
{
    const int open = FreePort();
    const ProxyProgram openProxy("microsocks", {"-i", "127.0.0.1", "-p", QString::number(open)}, open);
    SocksSettings() = Proxy(SocksType::Socks5, open);
    EXPECT_TRUE(LogInToBank());
    // Nothing listens here, so the proxy itself meets the refusal and has to pass it on. The login
    // before left no notices, since a successful one clears them.
    const int closed = FreePort();
    EXPECT_FALSE(LogInToBank({"127.0.0.1", closed}));
    EXPECT_THAT(TakeNotices(), ElementsAre(Format("2 无法连接资金服务器!(127.0.0.1:%d)SOCKS代理:连接被拒绝", closed)));

    const int guarded = FreePort();
    const ProxyProgram guardedProxy(
        "microsocks", {"-i", "127.0.0.1", "-p", QString::number(guarded), "-u", "me", "-P", "pw1"}, guarded);
    SocksSettings() = Proxy(SocksType::Socks5, guarded, "me", "pw1");
    EXPECT_TRUE(LogInToBank());
    SocksSettings() = Proxy(SocksType::Socks5, guarded, "me", "pw2");
    EXPECT_FALSE(LogInToBank());
    SocksSettings() = Proxy(SocksType::Socks5, guarded);
    EXPECT_FALSE(LogInToBank());
    EXPECT_THAT(TakeNotices(), ElementsAre(Mentions("用户名或密码错误"), Mentions("需要身份验证")));
}

TEST_F(LinkTest, GoesThroughARealHttpProxyUnlessItRefuses)
{
    const int port = FreePort();
    const QString settings = Files().ProgramFolder() + "tinyproxy.conf";
    // Bank().Port() is the one port that the proxy lets CONNECT reach, so the login to Port(1)
    // gets a 403.
    ASSERT_TRUE(
        WriteTextFile(settings, QString("Listen 127.0.0.1\nPort %1\nConnectPort %2\nTimeout 60\nMaxClients 10\n")
                                    .arg(port)
                                    .arg(Bank().Port())));
    const ProxyProgram proxy("tinyproxy", {"-d", "-c", settings}, port);

    SocksSettings() = Proxy(SocksType::Http, port);
    EXPECT_TRUE(LogInToBank());
    EXPECT_FALSE(LogInToBank({"127.0.0.1", Bank().Port(1)}));
    EXPECT_THAT(TakeNotices(), ElementsAre(Mentions(" 403 ")));
}

TEST(ProxyHandshake, SendsItsRequestAndStopsAtTheEndOfTheAnswer)
{
    const auto hex = QByteArray::fromHex;
    const QByteArray connect = "CONNECT s:12345 HTTP/1.1\r\nHost: s:12345\r\n\r\n";
    const QByteArray granted = hex("005a000000000000");
    // Each case has the bytes that the client must send and what Greeting() then returns. Answers
    // that grant the request go on with "hi", which the handshake must leave unread. HTTP lines
    // may end with a bare line feed. An answer without an end is given up: 3,000 header lines of 8
    // bytes make 24,000 bytes and no blank line.
    const struct {
        SocksType type;
        QString host;
        QByteArray request;
        QByteArray answer;
        QString result;
    } cases[]{
        {SocksType::Socks4, "10.0.0.7", hex("0401 3039 0a000007 6d6500"), granted + "hi", "hi"},
        {SocksType::Socks4A, "s", hex("0401 3039 00000001 6d6500 7300"), granted + "hi", "hi"},
        {SocksType::Socks4A, "s", hex("0401 3039 00000001 6d6500 7300"), hex("005b000000000000"),
         "SOCKS代理拒绝了连接请求"},
        {SocksType::Http, "s", connect, "HTTP/1.0 200 OK\n\nhi", "hi"},
        {SocksType::Http, "s", connect, "HTTP/1.1 200 OK\r\nVia: x\n\r\nhi", "hi"},
        {SocksType::Http, "s", connect, "HTTP/1.1 204 OK\r\r\n\nhi", "hi"},
        {SocksType::Http, "s", connect, "HTTP/1.1 407 No\r\n\r\nhi", "HTTP代理拒绝了连接请求(HTTP/1.1 407 No)"},
        {SocksType::Http, "s", connect, "HTTP/1.1 200 OK\r\n", "HTTP proxy recv error"},
        // Proxies that hang up in the middle of their answer.
        {SocksType::Socks4, "10.0.0.7", hex("0401 3039 0a000007 6d6500"), hex("005a00"), "连接已被对方关闭"},
        {SocksType::Socks5, "s", hex("05020002"), hex("05"), "连接已被对方关闭"},
        {SocksType::Http, "s", connect, "HTTP/1.1 20", "HTTP proxy recv error"},
        {SocksType::Http, "s", connect, "HTTP/1.1 200 OK\r\n" + QByteArray("Via: x\r\n").repeated(3000),
         "HTTP代理的应答过长"},
    };
    for (const auto& test : cases) {
        std::promise<QByteArray> request;
        // The promise must outlive the peer, whose handler sets it. The cut makes a client that
        // waits for more fail at once.
        const ScriptedPeer proxy([&](PeerConnection& client) {
            request.set_value(client.Read(test.request.size()));
            client.Write(test.answer);
            client.Cut();
        });
        EXPECT_EQ(Greeting(Proxy(test.type, proxy.Port(), "me", "pw"), {test.host, 12345}), test.result);
        EXPECT_EQ(request.get_future().get(), test.request);
    }
}

TEST(ProxyHandshake, FailsOnASilentProxyAndOnABadPort)
{
    const ScriptedPeer silent([](PeerConnection&) {});
    EXPECT_EQ(Greeting(Proxy(SocksType::Socks5, silent.Port()), {"s", 1}, 100), "连接超时");
    // 65536 plus the peer's port would become that very port if cut to 16 bits, as 70536 becomes
    // 5000, so the range has to be checked before connecting.
    EXPECT_EQ(Greeting({}, {"127.0.0.1", 65536 + silent.Port()}).left(5), "端口号无效");
}

TEST_F(LinkTest, ProxyPasswordIsStoredProtected)
{
    // Type 7 falls back to the default, and the password stays out of the settings while UseSocks
    // is not set.
    SetBankIni("SocksParam", "SocksType", "7");
    SetBankIni("SocksParam", "SocksHost", "");
    SetBankIni("SocksParam", "SocksAuth", "1");
    SetBankIni("SocksParam", "SocksPassword", "Plain123");
    LoadSocksParam();
    EXPECT_EQ(SocksSettings(), TSocksParam{.socksAuth = true});

    SetBankIni("SocksParam", "UseSocks", "1");
    LoadSocksParam();
    SaveSocksParam(SocksSettings());
    const QString stored = BankIni().ReadString("SocksParam", "SocksPassword");
    EXPECT_THAT(stored, Begins("enc1:"));
    EXPECT_FALSE(ReadFile(BankIniPath())->contains("Plain123"));
    EXPECT_FALSE(QByteArray::fromBase64(stored.mid(5).toLatin1()).contains("Plain123"));
    const QString key = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "Fundrail/secret.key");
    EXPECT_EQ(QFile::permissions(key), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    LoadSocksParam();
    EXPECT_EQ(SocksSettings().socksPassword, "Plain123");

    // One changed character behind the prefix voids the stored text: the password comes back
    // empty, not garbled. Swapping A and B makes sure that the character differs.
    QString tampered = stored;
    tampered[23] = tampered[23] == u'A' ? u'B' : u'A';
    SetBankIni("SocksParam", "SocksPassword", tampered);
    LoadSocksParam();
    EXPECT_EQ(SocksSettings().socksPassword, "");

    SaveSocksParam({.useSocks = true, .socksPassword = "x"});
    EXPECT_FALSE(BankIni().Find("SocksParam", "SocksPassword"));
}

TEST(ServerChoice, KeepsThoseWithinFiftyMillisecondsOfTheFastest)
{
    const auto host = [](int id, std::int64_t elapsed, ScanState state = ScanState::Connected) {
        return THostInfo{.id = id, .state = state, .elapsed = elapsed};
    };
    // The fastest connected host takes 120 ms, so 170 is just kept and 171 is too slow. Host 3
    // timed out, and its 5 ms must not set the measure.
    EXPECT_THAT(FastestHosts({host(1, 171), host(2, 120), host(3, 5, ScanState::TimedOut), host(4, 170)}),
                ElementsAre(testing::Field(&THostInfo::id, 2), testing::Field(&THostInfo::id, 4)));
}

TEST_F(LinkTest, CheckTriesEveryHostAndAnnouncesTheFirstOnce)
{
    THostRespondCheck check(&owner);
    EXPECT_FALSE(check.ChooseHost());
    check.AddHost(1, "127.0.0.1", Bank().Port());
    check.AddHost(3, "127.0.0.1", FreePort());
    check.AddHost(7, "localhost", Bank().Port(1));
    EXPECT_FALSE(check.AddHost(3, "127.0.0.1", Bank().Port()));
    EXPECT_EQ(check.LastError(), "该主机信息已经存在");

    check.Start();
    EXPECT_TRUE(WaitFor([&] {
        return check.FindHost(1)->state == ScanState::Connected && check.FindHost(3)->state == ScanState::TimedOut
               && check.FindHost(7)->state == ScanState::Connected;
    }));
    // A refused connection also ends as TimedOut, after three tries.
    EXPECT_EQ(check.FindHost(3)->tries, 3);
    EXPECT_NE(check.ChooseHost()->id, 3);
    check.Stop();
    // Stop() posts its message, so the queue is delivered before counting. Two hosts connected,
    // yet just one WM_HOST_FIRST may arrive.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(owner.Numbered(WM_HOST_FIRST).size(), 1);
    EXPECT_EQ(owner.messages.last().number, WM_HOST_STOPPED);
}

TEST_F(LinkTest, StoppedCheckGivesUpItsConnectsButNotTheLinks)
{
    const ScriptedPeer silent([](PeerConnection&) {});
    SocksSettings() = Proxy(SocksType::Socks5, silent.Port());
    THostRespondCheck check(&owner);
    check.AddHost(1, "127.0.0.1", Bank().Port());
    check.Start();
    check.Start();
    EXPECT_TRUE(WaitFor([&] { return check.FindHost(1)->state == ScanState::Trying; }));
    check.Stop();
    EXPECT_EQ(check.FindHost(1)->state, ScanState::Trying);

    // Stopping the check must not cancel the connects of the ordinary link: the login waits its
    // own 50 ms and reports a timeout.
    SetBankIni("system", "TimeOut", "50");
    EXPECT_FALSE(LogInToBank());
    EXPECT_THAT(TakeNotices(), ElementsAre(Format("2 无法连接资金服务器!(127.0.0.1:%d)连接超时", Bank().Port())));
}
