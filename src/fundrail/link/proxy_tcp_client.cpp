/*
 * Wraps a QTcpSocket in calls that block until they are done, fail or run out of time. Connect
 * opens the link to the server or the proxy, lets OpenTunnel do the handshake through Write and
 * Read, and then lifts the time limit. The waits share deadline_, and Write and Read wait in short
 * slices so that NextSlice can check it and the thread's interruption in between. A null socket_
 * means that the link is closed.
 */
#include "fundrail/link/proxy_tcp_client.h"

#include "fundrail/link/proxy_handshake.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

namespace fundrail {

namespace {

constexpr int SLICE_MILLISECONDS = 20;
constexpr int MAX_PORT = 65535;
constexpr char TIMED_OUT[] = "连接超时";
constexpr char ANSWER_TIMED_OUT[] = "等待服务器超时";

bool OnInterfaceThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

bool IsInterrupted()
{
    return QThread::currentThread()->isInterruptionRequested();
}

void CheckPort(int port)
{
    // The socket and the handshakes take the port as 16 bits, where 70000 would silently become
    // 4464.
    if (port < 1 || port > MAX_PORT)
        throw Error(Format("端口号无效(%d)", port));
}

QString SocketErrorText(const QTcpSocket& socket)
{
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return "连接被拒绝";
    case QAbstractSocket::RemoteHostClosedError:
        return "连接已被对方关闭";
    case QAbstractSocket::HostNotFoundError:
        return "找不到主机";
    case QAbstractSocket::SocketTimeoutError:
        return TIMED_OUT;
    case QAbstractSocket::SocketAccessError:
        return "没有访问网络的权限";
    default:
        return Format("网络错误(%s)", socket.errorString());
    }
}

} // namespace

TProxyTCPClient::~TProxyTCPClient()
{
    Disconnect();
}

void TProxyTCPClient::Connect(const Endpoint& server, const TSocksParam& proxy, int milliseconds)
{
    Disconnect();
    // Checked here as well as in Open, because behind a proxy Open sees just the proxy's port.
    CheckPort(server.port);

    // Whatever raises below, whether a bad proxy port, a timeout or a refused handshake, leaves
    // the client closed and not half connected.
    auto closeOnFailure = qScopeGuard([this] { Disconnect(); });
    deadline_ = milliseconds > 0 ? QDeadlineTimer(milliseconds) : QDeadlineTimer(QDeadlineTimer::Forever);
    connecting_ = true;
    if (proxy.useSocks) {
        Open({Trim(proxy.socksHost), proxy.socksPort});
        OpenTunnel(*this, server, proxy);
    } else {
        Open(server);
    }
    // This also clears connecting_, so later timeouts are reported as a missing answer and not as
    // a failed connection.
    SetDeadline(QDeadlineTimer::Forever);
    closeOnFailure.dismiss();
}

void TProxyTCPClient::Disconnect()
{
    if (socket_)
        socket_->abort();
    // The QPointer becomes null by itself when the socket is deleted, so a second call does
    // nothing.
    delete socket_;
}

bool TProxyTCPClient::IsPeerConnected()
{
    if (!socket_)
        return false;
    constexpr qint64 UNREAD_LIMIT = qint64{64} * 1024;
    // A wait of 0 takes in what has already arrived without blocking. Reading is also what lets
    // the socket notice a close, so the state is looked at afterwards.
    while (socket_->bytesAvailable() < UNREAD_LIMIT && socket_->waitForReadyRead(0)) {}
    return socket_->state() == QAbstractSocket::ConnectedState;
}

void TProxyTCPClient::SetDeadline(QDeadlineTimer deadline)
{
    deadline_ = deadline;
    connecting_ = false;
}

void TProxyTCPClient::Write(const QByteArray& bytes)
{
    // A box that a report has opened may have let someone else close the link.
    if (!socket_)
        throw Error("连接已断开");
    if (socket_->write(bytes) != bytes.size())
        throw Error(SocketErrorText(*socket_));
    while (socket_->bytesToWrite() > 0 && socket_->state() == QAbstractSocket::ConnectedState)
        socket_->waitForBytesWritten(NextSlice());
}

QByteArray TProxyTCPClient::Read(qsizetype count)
{
    if (!socket_)
        throw Error("连接已断开");
    // Bytes that came before the peer closed can still be read; the state matters only when too
    // few are buffered. The result has exactly count bytes.
    while (socket_->bytesAvailable() < count) {
        if (socket_->state() != QAbstractSocket::ConnectedState)
            throw Error(SocketErrorText(*socket_));
        socket_->waitForReadyRead(NextSlice());
    }
    return socket_->read(count);
}

void TProxyTCPClient::Open(const Endpoint& peer)
{
    CheckPort(peer.port);
    // A link that is still open when the program ends must not outlive the application.
    socket_ = new QTcpSocket(OnInterfaceThread() ? QCoreApplication::instance() : nullptr);
    socket_->setProxy(QNetworkProxy::NoProxy);
    socket_->connectToHost(peer.host, static_cast<quint16>(peer.port));
    // A socket that is still trying has no error of its own yet, so it gets the timeout text.
    if (!WaitForConnected())
        throw Error(socket_->state() == QAbstractSocket::UnconnectedState ? SocketErrorText(*socket_) : TIMED_OUT);
}

bool TProxyTCPClient::WaitForConnected()
{
    if (OnInterfaceThread())
        return socket_->waitForConnected(static_cast<int>(deadline_.remainingTime()));

    // waitForConnected abandons the attempt when its time is up, so it cannot be called in slices.
    QTimer slices;
    // The timer wakes processEvents every 20 milliseconds. Without it the loop could sleep past
    // the deadline or an interruption when the socket has no events.
    slices.start(SLICE_MILLISECONDS);
    QEventLoop loop;
    const auto isPending = [this] {
        return socket_->state() == QAbstractSocket::HostLookupState
               || socket_->state() == QAbstractSocket::ConnectingState;
    };
    while (isPending() && !deadline_.hasExpired() && !IsInterrupted())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return socket_->state() == QAbstractSocket::ConnectedState;
}

int TProxyTCPClient::NextSlice() const
{
    if (deadline_.hasExpired() || IsInterrupted())
        throw Error(connecting_ ? TIMED_OUT : ANSWER_TIMED_OUT);
    return SLICE_MILLISECONDS;
}

} // namespace fundrail
