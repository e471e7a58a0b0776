#pragma once

#include "fundrail/link/socks_param.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTcpSocket>

namespace fundrail {

struct Endpoint {
    QString host;
    int port = 0;
};

/// A blocking TCP client that reaches its server directly or through a proxy. Every failure raises an `Error`.
///
/// It never runs the interface thread's event loop. On another thread, which must be a `QThread`, every wait ends
/// soon after that thread is asked to stop.
class TProxyTCPClient {
public:
    TProxyTCPClient() = default;
    ~TProxyTCPClient();
    Q_DISABLE_COPY_MOVE(TProxyTCPClient)

    /// The time limit (none when it is not positive) includes the proxy's handshake.
    void Connect(const Endpoint& server, const TSocksParam& proxy, int milliseconds);
    void Disconnect();

    /// True from `Connect` to `Disconnect`, whatever the peer has done meanwhile.
    bool IsOpen() const { return !socket_.isNull(); }

    /// Asks the system, since a socket that nobody reads does not notice that its peer has gone. What the peer has sent
    /// meanwhile is kept, but only up to a limit, so that a peer that never stops sending cannot hold the caller.
    bool IsPeerConnected();

    /// Received and not yet read.
    qint64 UnreadBytes() const { return socket_ ? socket_->bytesAvailable() : 0; }

    /// Once connected, reads and writes wait without a limit until they are given one here.
    void SetDeadline(QDeadlineTimer deadline);

    void Write(const QByteArray& bytes);
    QByteArray Read(qsizetype count);

private:
    void Open(const Endpoint& peer);
    bool WaitForConnected();
    int NextSlice() const;

    QPointer<QTcpSocket> socket_;
    QDeadlineTimer deadline_{QDeadlineTimer::Forever};
    bool connecting_ = false;
};

} // namespace fundrail
