/*
 * Talks a proxy into relaying a connection, over a client that is already connected to that proxy.
 * OpenTunnel picks the dialogue by proxy type, and each dialogue writes its request, reads the
 * answer and raises an Error on refusal. The client's own deadline limits every wait. Each
 * dialogue must read exactly the proxy's answer, since the bytes after it belong to the server and
 * the caller reads them from the same client.
 */
#include "fundrail/link/proxy_handshake.h"

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QHostInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <array>
#include <optional>

namespace fundrail {

namespace {

constexpr std::uint8_t SOCKS4 = 4;
constexpr std::uint8_t SOCKS5 = 5;
constexpr std::uint8_t CONNECT = 1;

QByteArray Bytes(std::initializer_list<std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.begin()), static_cast<qsizetype>(bytes.size())};
}

template <typename Integer>
QByteArray BigEndian(Integer value)
{
    QByteArray bytes(sizeof value, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Port 443 becomes the bytes 1 and 187. The cast would wrap a port above 65535, so the range must
// have been checked before, as Connect does.
QByteArray PortBytes(const Endpoint& server)
{
    return BigEndian(static_cast<quint16>(server.port));
}

int ReadByte(TProxyTCPClient& client)
{
    // Without the cast a byte such as 200 would come out as -56 where char is signed. Read(1)
    // returns one byte or raises, so front() has something to return.
    return static_cast<unsigned char>(client.Read(1).front());
}

// SOCKS 4 and 4A

quint32 ResolveIPv4(const QString& host)
{
    const QHostAddress literal(host);
    // A literal address needs no lookup. For a name the first IPv4 address is taken, because a
    // SOCKS 4 request has just four bytes for it.
    for (const QHostAddress& address : literal.isNull() ? QHostInfo::fromName(host).addresses() : QList{literal}) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toIPv4Address();
    }
    throw Error("找不到主机");
}

void OpenSocks4(TProxyTCPClient& client, const Endpoint& server, const TSocksParam& proxy)
{
    constexpr quint32 NAME_FOLLOWS = 1;
    constexpr int GRANTED = 90;
    constexpr int REJECTED = 91;
    constexpr int BOUND_ADDRESS_LENGTH = 6;

    const bool proxyResolves = proxy.socksType == SocksType::Socks4A;
    QByteArray request = Bytes({SOCKS4, CONNECT}) + PortBytes(server);
    request += BigEndian(proxyResolves ? NAME_FOLLOWS : ResolveIPv4(server.host));
    // The zero ends the user name and is sent even when there is none, because the proxy reads up
    // to it.
    request += (proxy.socksAuth ? ToCodePage(Trim(proxy.socksUsername)) : QByteArray()) + '\0';
    if (proxyResolves)
        request += ToCodePage(server.host) + '\0';
    client.Write(request);

    ReadByte(client);
    if (const int answer = ReadByte(client); answer != GRANTED)
        throw Error(answer == REJECTED ? QString("SOCKS代理拒绝了连接请求") : Format("SOCKS代理验证失败(%d)", answer));
    // Port and address are read away so that the next Read starts at the server's first byte.
    client.Read(BOUND_ADDRESS_LENGTH);
}

// SOCKS 5

enum Socks5Method : std::uint8_t { NO_AUTHENTICATION = 0, USER_AND_PASSWORD = 2 };
enum Socks5Address : std::uint8_t { IPV4 = 1, NAME = 3, IPV6 = 4 };

// One length byte, then the text. The limit of 255 counts encoded bytes, not characters; without
// it the length would wrap, and 260 bytes would be announced as 4.
QByteArray Counted(const QString& text)
{
    const QByteArray bytes = ToCodePage(text);
    if (bytes.size() > std::numeric_limits<std::uint8_t>::max())
        throw Error("SOCKS代理的地址、用户名或密码过长");
    return static_cast<char>(bytes.size()) + bytes;
}

int ReadSocks5Answer(TProxyTCPClient& client)
{
    if (ReadByte(client) != SOCKS5)
        throw Error("SOCKS代理的应答无效");
    return ReadByte(client);
}

void AuthenticateSocks5(TProxyTCPClient& client, const TSocksParam& proxy)
{
    // The second byte counts the methods that follow it. The password method is offered only when
    // there are credentials to send.
    client.Write(proxy.socksAuth ? Bytes({SOCKS5, 2, NO_AUTHENTICATION, USER_AND_PASSWORD})
                                 : Bytes({SOCKS5, 1, NO_AUTHENTICATION}));
    const int method = ReadSocks5Answer(client);
    if (method == NO_AUTHENTICATION)
        return;
    if (method != USER_AND_PASSWORD || !proxy.socksAuth)
        throw Error("SOCKS代理需要身份验证");

    // The 1 is the version of the password exchange, which has its own numbering apart from SOCKS
    // 5. In the two-byte answer the second byte is the status, and 0 means accepted.
    client.Write(Bytes({1}) + Counted(Trim(proxy.socksUsername)) + Counted(Trim(proxy.socksPassword)));
    if (client.Read(2).back() != 0)
        throw Error("SOCKS代理的用户名或密码错误");
}

QString Socks5ErrorText(int answer)
{
    constexpr std::array TEXTS{"服务器故障", "规则不允许此连接", "网络不可达",   "主机不可达",
                               "连接被拒绝", "连接超时",         "不支持此命令", "不支持此地址类型"};
    // Answer 5 gives TEXTS[4], while 9 is past the table and is shown as a number. An answer of 0
    // must not come here, as the index would be -1.
    return answer <= std::ssize(TEXTS) ? Format("SOCKS代理:%s", TEXTS[answer - 1])
                                       : Format("SOCKS代理错误(%d)", answer);
}

void OpenSocks5(TProxyTCPClient& client, const Endpoint& server, const TSocksParam& proxy)
{
    AuthenticateSocks5(client, proxy);

    const QHostAddress literal(server.host);
    // A host name is not looked up here but sent as counted text, which leaves the lookup to the
    // proxy.
    const QByteArray address = literal.protocol() == QAbstractSocket::IPv4Protocol
                                   ? Bytes({IPV4}) + BigEndian(literal.toIPv4Address())
                                   : Bytes({NAME}) + Counted(server.host);
    client.Write(Bytes({SOCKS5, CONNECT, 0}) + address + PortBytes(server));
    if (const int answer = ReadSocks5Answer(client); answer != 0)
        throw Error(Socks5ErrorText(answer));

    // The address and port that the proxy has bound are of no use here.
    ReadByte(client);
    const int kind = ReadByte(client);
    // The 2 is the port. An IPv4 address makes this 6 bytes and an IPv6 address 18; a name of 9
    // bytes, whose length is read first, makes it 11.
    client.Read((kind == NAME ? ReadByte(client) : kind == IPV6 ? 16 : 4) + 2);
}

// HTTP

/// Up to the first empty line, and no further: what follows is the server's. Nothing when the head is too long to be
/// a proxy's.
std::optional<QByteArray> ReadHttpHead(TProxyTCPClient& client)
{
    constexpr qsizetype MAX_HEAD_LENGTH = qsizetype{16} * 1024;
    enum State { IN_LINE, AFTER_CR, AT_LINE_START, AFTER_CR_AT_LINE_START, DONE };
    QByteArray head;
    // In "200 OK\r\n\r\n" the states after the K are AFTER_CR, AT_LINE_START,
    // AFTER_CR_AT_LINE_START and DONE. Lines that end in a bare \n work too. Reading byte by byte
    // is what keeps the server's data out of the head.
    for (State state = IN_LINE; state != DONE;) {
        if (head.size() == MAX_HEAD_LENGTH)
            return std::nullopt;
        head += client.Read(1);
        if (head.back() == '\n')
            state = state == AT_LINE_START || state == AFTER_CR_AT_LINE_START ? DONE : AT_LINE_START;
        else if (head.back() == '\r')
            state = state == IN_LINE ? AFTER_CR : state == AT_LINE_START ? AFTER_CR_AT_LINE_START : IN_LINE;
        else
            state = IN_LINE;
    }
    return head;
}

void OpenHttp(TProxyTCPClient& client, const Endpoint& server)
{
    const QByteArray target = ToCodePage(server.host) + ':' + QByteArray::number(server.port);
    if (!Guarded([&] { client.Write("CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n"); }))
        throw Error("HTTP proxy send error");

    std::optional<QByteArray> head;
    if (!Guarded([&] { head = ReadHttpHead(client); }))
        throw Error("HTTP proxy recv error");
    if (!head)
        throw Error("HTTP代理的应答过长");

    const QString status = SplitLines(FromCodePage(*head)).value(0);
    // Any 2xx status counts as accepted, for instance "HTTP/1.0 200 Connection established". The
    // \b rejects a longer number such as 2000.
    static const QRegularExpression accepted(R"(^HTTP/\S+ +2\d\d\b)");
    if (!status.contains(accepted))
        throw Error(Format("HTTP代理拒绝了连接请求(%s)", Trim(status)));
}

} // namespace

void OpenTunnel(TProxyTCPClient& client, const Endpoint& server, const TSocksParam& proxy)
{
    switch (proxy.socksType) {
    case SocksType::Socks4:
    case SocksType::Socks4A:
        return OpenSocks4(client, server, proxy);
    case SocksType::Socks5:
        return OpenSocks5(client, server, proxy);
    case SocksType::Http:
        return OpenHttp(client, server);
    }
}

} // namespace fundrail
