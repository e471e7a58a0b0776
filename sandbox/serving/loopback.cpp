#include "sandbox/serving/loopback.h"

#include "platform/error.h"

#include <QNetworkProxy>

void ListenOnLoopback(QTcpServer& server, const QString& name, std::function<void(QTcpSocket*)> accept)
{
    server.setProxy(QNetworkProxy::NoProxy);
    if (!server.listen(QHostAddress::LocalHost))
        throw Error(name + "无法监听端口:" + server.errorString());
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, accept = std::move(accept)] {
        while (QTcpSocket* socket = server.nextPendingConnection())
            accept(socket);
    });
}
