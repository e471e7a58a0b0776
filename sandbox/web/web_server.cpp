#include "sandbox/web/web_server.h"

#include "platform/files.h"
#include "platform/format.h"
#include "sandbox/serving/loopback.h"

#include <QMimeDatabase>
#include <QTcpSocket>
#include <QUrl>

namespace {

/// None while the request is incomplete.
std::optional<WebRequest> ParseRequest(const QByteArray& bytes)
{
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    const QByteArray head = bytes.first(headEnd);
    qsizetype bodyLength = 0;
    for (const QByteArray& line : head.toLower().split('\n')) {
        if (line.startsWith("content-length:"))
            bodyLength = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    const QByteArray body = bytes.sliced(headEnd + 4);
    if (body.size() < bodyLength)
        return std::nullopt;
    const QByteArrayList words = head.split(' ');
    return WebRequest{words.value(0), words.value(1), head, body};
}

QByteArray Reply(const QByteArray& status, const QByteArray& type, const QByteArray& content)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
           + QByteArray::number(content.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + content;
}

} // namespace

WebServer::WebServer(const QString& folder)
    : folder_(folder)
{
    ListenOnLoopback(server_, "网页服务", [this](QTcpSocket* socket) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
}

QString WebServer::Address(const QString& path) const
{
    return Format("http://127.0.0.1:%d/%s", server_.serverPort(), path);
}

void WebServer::Serve(QTcpSocket* socket)
{
    const auto request = ParseRequest(socket->peek(socket->bytesAvailable()));
    if (!request)
        return;
    socket->skip(socket->bytesAvailable());
    if (request->target != "/favicon.ico")
        requests_.push_back(*request);
    socket->write(Response(*request));
    socket->disconnectFromHost();
}

QByteArray WebServer::Response(const WebRequest& request) const
{
    const QString path = QUrl::fromEncoded(request.target).path();
    const auto content = path.contains("..") ? std::nullopt : ReadFile(folder_ + path);
    if (!content)
        return Reply("404 Not Found", "text/plain; charset=utf-8", "找不到网页");
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    return Reply("200 OK", type.toUtf8() + (type.startsWith("text/") ? "; charset=utf-8" : ""), *content);
}
