#pragma once

#include <QTcpServer>

#include <functional>

/// Makes `server` listen on a free port of the loopback address and hand over each connection. Raises an `Error`, in
/// which it is called `name`, when it cannot.
void ListenOnLoopback(QTcpServer& server, const QString& name, std::function<void(QTcpSocket*)> accept);
