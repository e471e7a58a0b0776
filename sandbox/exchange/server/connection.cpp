#include "sandbox/exchange/server/connection.h"

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/format.h"
#include "sandbox/serving/loopback.h"

#include <QtEndian>

namespace exchange {
namespace {

constexpr qsizetype HEADER_LENGTH = 32;
constexpr qsizetype CODE_AT = 2;

} // namespace

QByteArray Packet::ToBytes() const
{
    if (body.size() > MAX_BODY)
        throw Error(Format("应答过长(%d字节)", body.size()));
    QByteArray header(CODE_AT + sizeof code, '\0');
    qToLittleEndian(static_cast<std::uint16_t>(body.size()), header.data());
    qToBigEndian(code, header.data() + CODE_AT);
    header.append(refused ? "10001" : "00000").append(last ? 'N' : 'Y').append('\0').append('0');
    return header.leftJustified(HEADER_LENGTH, '\0') + body;
}

Connection::Connection(QTcpSocket* socket, Receiver receiver, QObject* parent)
    : QObject(parent)
    , socket_(socket)
    , receiver_(std::move(receiver))
{
    socket_->setParent(this);
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QTcpSocket::readyRead, this, &Connection::ReadPackets);
}

void Connection::Send(const Packet& packet)
{
    SendBytes(packet.ToBytes());
}

void Connection::Send(std::uint16_t code, const QByteArray& body, bool last)
{
    Send({.code = code, .body = body, .last = last});
}

void Connection::Refuse(std::uint16_t code, const QString& reason)
{
    Send({.code = code, .body = ToCodePage(reason), .refused = true});
}

void Connection::SendBytes(const QByteArray& bytes)
{
    if (holding_) {
        held_ += bytes;
    } else if (socket_->state() == QAbstractSocket::ConnectedState) {
        socket_->write(bytes);
        socket_->flush();
    }
}

void Connection::Cut()
{
    input_.clear();
    socket_->disconnectFromHost();
}

void Connection::Release()
{
    holding_ = false;
    SendBytes(std::exchange(held_, {}));
}

void Connection::ReadPackets()
{
    input_ += socket_->readAll();
    while (input_.size() >= HEADER_LENGTH) {
        const qsizetype length = qFromLittleEndian<std::uint16_t>(input_.constData());
        if (input_.size() < HEADER_LENGTH + length)
            return;
        const Packet request{.code = qFromBigEndian<std::uint16_t>(input_.constData() + CODE_AT),
                             .body = input_.mid(HEADER_LENGTH, length)};
        input_.remove(0, HEADER_LENGTH + length);
        receiver_(*this, request);
    }
}

Listener::Listener(Service& service, Filter filter)
    : service_(service)
    , filter_(std::move(filter))
{
    ListenOnLoopback(server_, "模拟交易所", [this](QTcpSocket* socket) { Accept(socket); });
}

void Listener::Accept(QTcpSocket* socket)
{
    auto* connection = new Connection(socket, std::bind_front(&Listener::Dispatch, this), this);
    connections_.push_back(connection);
    const auto forget = [this, connection] {
        std::erase(connections_, connection);
        service_.Closed(*connection);
        connection->deleteLater();
    };
    connect(socket, &QTcpSocket::disconnected, connection, forget, Qt::QueuedConnection);
}

void Listener::Dispatch(Connection& connection, const Packet& request)
{
    const auto serve = [&] {
        Guarded([&] { service_.Received(connection, request); },
                [&](const QString& reason) { connection.Refuse(request.code, reason); });
    };
    if (filter_)
        filter_(connection, request, serve);
    else
        serve();
}

} // namespace exchange
