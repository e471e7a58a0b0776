/*
 * Plays the server's side of a TCP conversation from a script, on one thread that serves one
 * connection at a time. The waits are cut into short slices so that the destructor's stop flag,
 * shared with the connection, is noticed soon even when the client stays silent.
 */
#include "tests/support/scripted_peer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <future>

namespace {

constexpr int SLICE_MS = 10;
constexpr int HEADER_LENGTH = 32;

} // namespace

PeerConnection::PeerConnection(QTcpSocket& socket, const std::atomic<bool>& stopping)
    : socket_(socket)
    , stopping_(stopping)
{
}

// Bytes that arrived before the client closed are still returned, which may be fewer than `count`.
QByteArray PeerConnection::Read(qsizetype count)
{
    while (socket_.bytesAvailable() < count && socket_.state() == QAbstractSocket::ConnectedState && !stopping_)
        socket_.waitForReadyRead(SLICE_MS);
    return socket_.isOpen() ? socket_.read(count) : QByteArray();
}

void PeerConnection::Write(const QByteArray& bytes)
{
    socket_.write(bytes);
    while (socket_.bytesToWrite() > 0 && socket_.state() == QAbstractSocket::ConnectedState && !stopping_)
        socket_.waitForBytesWritten(SLICE_MS);
}

void PeerConnection::Cut()
{
    socket_.abort();
}

// The first two bytes give the body's length, low byte first: 2C 01 means 300 more bytes. A short
// header is returned as it came.
QByteArray PeerConnection::ReadPacket()
{
    const QByteArray header = Read(HEADER_LENGTH);
    return header.size() < HEADER_LENGTH ? header : header + Read(quint8(header[0]) | quint8(header[1]) << 8);
}

void PeerConnection::WritePacket(int code, const QByteArray& body, bool last, const QByteArray& status)
{
    QByteArray header;
    // The length goes low byte first, but the code high byte first.
    header.append(char(body.size())).append(char(body.size() >> 8)).append(char(code >> 8)).append(char(code));
    header.append(status).append(last ? 'N' : 'Y').append('\0').append('0');
    Write(header.leftJustified(HEADER_LENGTH, '\0') + body);
}

ScriptedPeer::ScriptedPeer(std::function<void(PeerConnection&)> script)
{
    const auto port = std::make_shared<std::promise<quint16>>();
    thread_.reset(QThread::create([this, port, script = std::move(script)] {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port->set_value(server.serverPort());
        while (!stopping_) {
            if (!server.waitForNewConnection(SLICE_MS))
                continue;
            const std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
            PeerConnection connection(*socket, stopping_);
            script(connection);
            // Discards whatever else the client sends; an empty read means it has closed or the
            // peer is stopping.
            while (!connection.Read(1).isEmpty()) {}
        }
    }));
    thread_->start();
    // Blocks until the thread has tried to listen, so the port is set before the constructor
    // returns.
    port_ = port->get_future().get();
}

ScriptedPeer::~ScriptedPeer()
{
    stopping_ = true;
    thread_->wait();
}
