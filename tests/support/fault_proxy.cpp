#include "tests/support/fault_proxy.h"

#include "platform/error.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <deque>
#include <future>

/// One client's connection and the proxy's own to the server. It lives on the proxy's thread and deletes itself
/// when the client has gone.
class ProxiedConnection : public QObject {
public:
    ProxiedConnection(FaultProxy& proxy, QTcpSocket* client, quint16 serverPort, QObject* parent)
        : QObject(parent)
        , proxy_(proxy)
        , client_(client)
    {
        client_->setParent(this);
        for (QTcpSocket* socket : {client_, &server_})
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        server_.setProxy(QNetworkProxy::NoProxy);
        delayTimer_.setSingleShot(true);
        delayTimer_.setTimerType(Qt::PreciseTimer);

        connect(client_, &QTcpSocket::readyRead, this, &ProxiedConnection::ForwardRequest);
        connect(&server_, &QTcpSocket::readyRead, this, &ProxiedConnection::ForwardAnswer);
        connect(&server_, &QTcpSocket::connected, this, [this] {
            server_.write(std::exchange(unsent_, {}));
            if (cut_)
                server_.disconnectFromHost();
        });
        connect(client_, &QTcpSocket::disconnected, this, [this] {
            // A cut request still reaches the server once it has connected.
            if (!cut_)
                server_.state() == QAbstractSocket::ConnectedState ? server_.disconnectFromHost() : server_.abort();
            DeleteWhenClosed();
        });
        connect(&server_, &QTcpSocket::disconnected, this, [this] {
            serverGone_ = true;
            if (delayed_.empty() && !stalled_)
                client_->disconnectFromHost();
            DeleteWhenClosed();
        });
        connect(&server_, &QTcpSocket::errorOccurred, this, [this] {
            if (server_.state() == QAbstractSocket::UnconnectedState)
                client_->disconnectFromHost();
            DeleteWhenClosed();
        });
        connect(&delayTimer_, &QTimer::timeout, this, &ProxiedConnection::ReleaseDelayed);
        server_.connectToHost(QHostAddress::LocalHost, serverPort);
        ForwardRequest();
    }

private:
    void ForwardRequest()
    {
        if (cut_ || client_->bytesAvailable() == 0)
            return;
        const FaultProxy::Verdict verdict = proxy_.Judge(FaultProxy::Direction::Request, client_->readAll());
        if (server_.state() == QAbstractSocket::ConnectedState)
            server_.write(verdict.forward);
        else
            unsent_ += verdict.forward;
        if (verdict.cut)
            Cut();
    }

    void ForwardAnswer()
    {
        const QByteArray bytes = server_.readAll();
        if (cut_ || stalled_)
            return;
        const FaultProxy::Verdict verdict = proxy_.Judge(FaultProxy::Direction::Answer, bytes);
        if (verdict.delay.count() > 0 || !delayed_.empty()) {
            // In order: a piece that is not held waits behind those that are.
            delayed_.push_back({QDeadlineTimer(verdict.delay, Qt::PreciseTimer), verdict.forward});
            if (!delayTimer_.isActive())
                ReleaseDelayed();
        } else {
            client_->write(verdict.forward);
        }
        stalled_ = verdict.stall;
        if (verdict.cut)
            Cut();
    }

    void ReleaseDelayed()
    {
        while (!delayed_.empty() && delayed_.front().first.hasExpired()) {
            client_->write(delayed_.front().second);
            delayed_.pop_front();
        }
        if (!delayed_.empty())
            // A test's delay of a few milliseconds.
            delayTimer_.start(static_cast<int>(std::max<qint64>(delayed_.front().first.remainingTime(), 0)));
        else if (serverGone_)
            client_->disconnectFromHost();
    }

    void DeleteWhenClosed()
    {
        if (client_->state() == QAbstractSocket::UnconnectedState
            && server_.state() == QAbstractSocket::UnconnectedState)
            deleteLater();
    }

    /// What was forwarded still arrives; then both sides see the connection end.
    void Cut()
    {
        cut_ = true;
        delayed_.clear();
        if (server_.state() == QAbstractSocket::ConnectedState)
            server_.disconnectFromHost();
        client_->disconnectFromHost();
    }

    FaultProxy& proxy_;
    QTcpSocket* client_;
    QTcpSocket server_;
    QByteArray unsent_;
    std::deque<std::pair<QDeadlineTimer, QByteArray>> delayed_;
    QTimer delayTimer_;
    bool cut_ = false;
    bool stalled_ = false;
    bool serverGone_ = false;
};

FaultProxy::FaultProxy(quint16 serverPort)
    : serverPort_(serverPort)
{
    std::promise<quint16> listening;
    std::future<quint16> port = listening.get_future();
    thread_.reset(QThread::create([this, &listening] {
        QTcpServer server;
        server.setProxy(QNetworkProxy::NoProxy);
        if (!server.listen(QHostAddress::LocalHost)) {
            listening.set_value(0);
            return;
        }
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket* client = server.nextPendingConnection()) {
                ++connections_;
                new ProxiedConnection(*this, client, serverPort_, &server);
            }
        });
        listening.set_value(server.serverPort());
        QEventLoop loop;
        loop.exec();
    }));
    thread_->setObjectName("fault proxy");
    thread_->start();
    port_ = port.get();
    if (port_ == 0) {
        thread_->wait();
        throw Error("The fault proxy cannot listen");
    }
}

FaultProxy::~FaultProxy()
{
    thread_->quit();
    thread_->wait();
}

void FaultProxy::Arm(Plan plan)
{
    const std::scoped_lock lock(mutex_);
    plan_ = plan;
    requestBytes_ = 0;
    answerBytes_ = 0;
    fired_ = false;
}

qint64 FaultProxy::RequestBytes() const
{
    const std::scoped_lock lock(mutex_);
    return requestBytes_;
}

qint64 FaultProxy::AnswerBytes() const
{
    const std::scoped_lock lock(mutex_);
    return answerBytes_;
}

bool FaultProxy::Fired() const
{
    const std::scoped_lock lock(mutex_);
    return fired_;
}

FaultProxy::Verdict FaultProxy::Judge(Direction direction, const QByteArray& bytes)
{
    const std::scoped_lock lock(mutex_);
    qint64& count = direction == Direction::Request ? requestBytes_ : answerBytes_;
    const qint64 start = std::exchange(count, count + bytes.size());
    const qint64 end = count;
    const qint64 at = plan_.at;
    const bool answer = direction == Direction::Answer;

    Verdict verdict{.forward = bytes};
    if (plan_.fault == Fault::DelayAnswer && answer) {
        verdict.delay = plan_.delay;
        fired_ = true;
    }
    if (fired_)
        return verdict;

    switch (plan_.fault) {
    case Fault::CutRequest:
    case Fault::CutAnswer:
        // The byte at `at` brings the cut and is not forwarded, as for a stall.
        if (answer == (plan_.fault == Fault::CutAnswer) && end > at) {
            verdict.forward = bytes.left(at - start);
            verdict.cut = fired_ = true;
        }
        break;
    case Fault::StallAnswer:
        if (answer && end > at) {
            verdict.forward = bytes.left(at - start);
            verdict.stall = fired_ = true;
        }
        break;
    case Fault::FlipAnswer:
        if (answer && start <= at && at < end) {
            verdict.forward[at - start] = static_cast<char>(verdict.forward[at - start] ^ plan_.mask);
            fired_ = true;
        }
        break;
    case Fault::None:
    case Fault::DelayAnswer:
        break;
    }
    return verdict;
}
