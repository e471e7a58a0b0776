#pragma once

#include <QTcpServer>

#include <vector>

struct WebRequest {
    QByteArray method;
    QByteArray target; ///< The path and the query, as they came.
    QByteArray headers;
    QByteArray body;
};

/// Serves the files of a folder on a free loopback port, to GET and POST alike, and remembers what it was asked.
class WebServer : public QObject {
public:
    /// Raises an `Error` when it cannot listen.
    explicit WebServer(const QString& folder);

    /// "http://127.0.0.1:port/" followed by `path`.
    QString Address(const QString& path = {}) const;

    const std::vector<WebRequest>& Requests() const { return requests_; }

private:
    void Serve(QTcpSocket* socket);
    QByteArray Response(const WebRequest& request) const;

    QString folder_;
    QTcpServer server_;
    std::vector<WebRequest> requests_;
};
