#pragma once

#include <QByteArray>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class QTcpSocket;

/// The far end of a `ScriptedPeer`'s connection. Every call blocks; a read gives less when the connection has ended.
class PeerConnection {
public:
    PeerConnection(QTcpSocket& socket, const std::atomic<bool>& stopping);

    QByteArray Read(qsizetype count);
    void Write(const QByteArray& bytes);
    void Cut();

    /// A whole packet of the TCP services, header included.
    QByteArray ReadPacket();
    void WritePacket(int code, const QByteArray& body, bool last = true, const QByteArray& status = "00000");

private:
    QTcpSocket& socket_;
    const std::atomic<bool>& stopping_;
};

/// A loopback server on a thread of its own that runs `script` for each connection in turn, and then holds that
/// connection open until the client closes it.
class ScriptedPeer {
public:
    explicit ScriptedPeer(std::function<void(PeerConnection&)> script);
    ~ScriptedPeer();

    quint16 Port() const { return port_; }

private:
    std::atomic<bool> stopping_ = false;
    std::unique_ptr<QThread> thread_;
    quint16 port_ = 0;
};
