#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

class QThread;

/// A loopback proxy, on a thread of its own, between clients and one server, that damages the traffic on command.
///
/// Requests are what clients send, answers what the server sends. Each client gets a connection of its own to the
/// server; bytes are forwarded as they come, in the pieces in which they were read.
class FaultProxy {
public:
    enum class Fault { None, CutRequest, CutAnswer, StallAnswer, DelayAnswer, FlipAnswer };

    struct Plan {
        Fault fault = Fault::None;
        qint64 at = 0;
        std::chrono::milliseconds delay{0};
        quint8 mask = 0xFF;
    };

    /// Raises an `Error` when it cannot listen.
    explicit FaultProxy(quint16 serverPort);
    ~FaultProxy();
    Q_DISABLE_COPY_MOVE(FaultProxy)

    quint16 Port() const { return port_; }

    /// From now on, on every connection: `at` counts the bytes of that direction since this call.
    /// CutRequest/CutAnswer forward `at` bytes, then close both sides; StallAnswer forwards `at` bytes of the answer
    /// and then nothing while keeping both sides open; DelayAnswer holds every answer byte for `delay`;
    /// FlipAnswer XORs answer byte `at` with `mask`. A cut or a stall comes with the byte after those forwarded, so
    /// none comes when no more bytes do; it, or a flip, happens once for each `Arm`.
    void Arm(Plan plan);
    /// Forwards what comes next unchanged; a connection that is stalled stays so.
    void Disarm() { Arm({}); }

    qint64 RequestBytes() const; ///< Since the last Arm: what arrived from the clients, forwarded or not.
    qint64 AnswerBytes() const;  ///< The same from the server.
    bool Fired() const;          ///< The plan's fault has happened.

    /// How many clients have connected since the proxy started.
    int Connections() const { return connections_; }

private:
    friend class ProxiedConnection;

    enum class Direction { Request, Answer };

    /// What to do with `bytes` of a direction that have just arrived.
    struct Verdict {
        QByteArray forward;
        bool cut = false;
        bool stall = false;
        std::chrono::milliseconds delay{0};
    };
    Verdict Judge(Direction direction, const QByteArray& bytes);

    mutable std::mutex mutex_;
    Plan plan_;
    qint64 requestBytes_ = 0;
    qint64 answerBytes_ = 0;
    bool fired_ = false;

    std::atomic<int> connections_ = 0;
    quint16 serverPort_;
    quint16 port_ = 0;
    std::unique_ptr<QThread> thread_;
};
