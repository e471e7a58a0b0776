#pragma once

// The exchange's end of the wire. Everything here lives on the exchange's thread.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdint>
#include <functional>
#include <vector>

namespace exchange {

inline constexpr qsizetype MAX_BODY = 0xFFFF;

struct Packet {
    std::uint16_t code = 0;
    QByteArray body;
    bool last = true; ///< False on all but the final packet of an answer.
    bool refused = false;

    /// Header and body. Raises an `Error` for a body longer than `MAX_BODY`.
    QByteArray ToBytes() const;
};

class Connection;

/// What answers the requests of one listener.
class Service {
public:
    virtual ~Service() = default;

    /// An exception refuses the request, with its text as the reason.
    virtual void Received(Connection& connection, const Packet& request) = 0;

    /// The last call that names this connection. It comes from the event loop, never from within a `Send`.
    virtual void Closed(Connection&) {}
};

/// One client. Its requests are served one after the other.
class Connection : public QObject {
public:
    using Receiver = std::function<void(Connection&, const Packet&)>;

    Connection(QTcpSocket* socket, Receiver receiver, QObject* parent);

    void Send(const Packet& packet);
    void Send(std::uint16_t code, const QByteArray& body, bool last = true);
    void Refuse(std::uint16_t code, const QString& reason);
    void SendBytes(const QByteArray& bytes);

    /// Closes the connection; what was sent before still arrives.
    void Cut();

    /// Keeps back everything that is sent, in order, until `Release`.
    void Hold() { holding_ = true; }
    void Release();

private:
    void ReadPackets();

    QTcpSocket* socket_;
    Receiver receiver_;
    QByteArray input_;
    QByteArray held_;
    bool holding_ = false;
};

/// Accepts clients on a free loopback port.
class Listener : public QObject {
public:
    /// Stands between the wire and the service: `serve` lets the service answer.
    using Filter = std::function<void(Connection&, const Packet&, const std::function<void()>& serve)>;

    /// Raises an `Error` when it cannot listen. The service must outlive it.
    explicit Listener(Service& service, Filter filter = {});

    quint16 Port() const { return server_.serverPort(); }
    const std::vector<Connection*>& Connections() const { return connections_; }

private:
    void Accept(QTcpSocket* socket);
    void Dispatch(Connection& connection, const Packet& request);

    Service& service_;
    Filter filter_;
    QTcpServer server_;
    std::vector<Connection*> connections_;
};

} // namespace exchange
