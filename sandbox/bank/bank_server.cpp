#include "sandbox/bank/bank_server.h"

#include "platform/code_page.h"
#include "platform/error.h"
#include "sandbox/bank/functions.h"
#include "sandbox/serving/loopback.h"

#include <QTcpSocket>
#include <QTimer>

namespace bank {

BankServer::BankServer(const IniFile& seeds, IMarketAccounts* market, const Listening& listening)
    : listeners_(Listen(listening))
    , books(seeds, market)
    , defaultKey_(ToCodePage(seeds.ReadString("Server", "DefaultKey")))
{
    if (defaultKey_.isEmpty())
        throw Error(seeds.Path() + "中没有设置DefaultKey");
}

// No client is accepted before the constructor ends: that takes the bank's thread, which it runs on.
std::array<QTcpServer*, 2> BankServer::Listen(const Listening& listening)
{
    std::array<QTcpServer*, 2> listeners{};
    for (QTcpServer*& listener : listeners) {
        listener = new QTcpServer(this);
        ListenOnLoopback(*listener, "模拟银行", [this](QTcpSocket* socket) { Accept(socket); });
    }
    if (listening)
        listening({listeners[0]->serverPort(), listeners[1]->serverPort()});
    return listeners;
}

std::array<int, 2> BankServer::Ports() const
{
    return {listeners_[0]->serverPort(), listeners_[1]->serverPort()};
}

void BankServer::CloseConnections()
{
    for (QTcpSocket* socket : findChildren<QTcpSocket*>())
        socket->abort();
}

void BankServer::Accept(QTcpSocket* socket)
{
    ++connectionCount;
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, session = Session{socket, defaultKey_}]() mutable {
        session.input += session.socket->readAll();
        Guarded(
            [&] {
                while (const auto request = TakeRequest(session.input, session.key))
                    Answer(session, *request);
            },
            [&](const QString&) { session.socket->abort(); });
    });
}

void BankServer::Answer(Session& session, const Request& request)
{
    requests += request;
    QList<Script>& waiting = scripts[request.code];
    const Script script = waiting.isEmpty() ? Script() : waiting.takeFirst();
    if (script.carriedOut)
        static_cast<void>(Serve(books, request));
    const QByteArray bytes = script.bytes
                                 ? *script.bytes
                                 : Frames(session, request.code, script.reply ? *script.reply : Serve(books, request));

    QTimer::singleShot(script.delay, session.socket, [socket = session.socket, bytes, cutAfter = script.cutAfter] {
        socket->write(bytes.left(cutAfter.value_or(bytes.size())));
        if (cutAfter)
            socket->disconnectFromHost();
    });
}

QByteArray BankServer::Frames(Session& session, const QString& code, const Reply& reply) const
{
    QByteArray bytes;
    if (sendsKeyFrames) {
        const QByteArray key = "key" + QByteArray::number(requests.size() * 7919);
        bytes += Frame(FrameType::ScrambledKey, key, session.key);
        session.key = key;
    }
    for (const QByteArray& payload : Payloads(code, reply))
        bytes += Frame(FrameType::Scrambled, payload, session.key);
    return bytes;
}

} // namespace bank
