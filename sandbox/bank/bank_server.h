#pragma once

#include "sandbox/bank/books.h"

#include <QObject>

#include <array>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace bank {

/// How one request is treated in place of the usual way.
struct Script {
    std::optional<Reply> reply;      ///< Sent without carrying the request out.
    std::optional<QByteArray> bytes; ///< The same, for bytes that need not be frames.
    std::optional<int> cutAfter;     ///< The connection is closed after this many bytes of the reply.
    int delay = 0;                   ///< Milliseconds.
    bool carriedOut = false;         ///< With `reply` or `bytes`: the request is carried out all the same.
};

/// The bank as its own thread sees it: two loopback ports in front of one set of books.
class BankServer : public QObject {
    // Made before the books, so that the ports are known while the books open.
    std::array<QTcpServer*, 2> listeners_{};

public:
    using Listening = std::function<void(const std::array<int, 2>& ports)>;

    /// Listens, tells `listening` where, and then opens the books. Raises an `Error` when it cannot do either.
    BankServer(const IniFile& seeds, IMarketAccounts* market, const Listening& listening = {});

    std::array<int, 2> Ports() const;
    void CloseConnections();

    Books books;
    bool sendsKeyFrames = false;           ///< A new session key goes ahead of every reply.
    QHash<QString, QList<Script>> scripts; ///< By function code; each is used once.
    QList<Request> requests;               ///< All that have arrived.
    int connectionCount = 0;

private:
    struct Session {
        QTcpSocket* socket;
        QByteArray key;
        QByteArray input;
    };

    void Accept(QTcpSocket* socket);
    void Answer(Session& session, const Request& request);
    QByteArray Frames(Session& session, const QString& code, const Reply& reply) const;

    std::array<QTcpServer*, 2> Listen(const Listening& listening);

    QByteArray defaultKey_;
};

} // namespace bank
