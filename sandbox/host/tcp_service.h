#pragma once

#include "hostapi/tcp_service.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <deque>
#include <optional>

/// One connection to a server on this machine.
///
/// A packet has no request number: the peer answers each waited request once and in order, under the request's code.
/// A packet that cannot be right ends the connection as lost, since nothing then says where the next one begins.
class TcpService : public QObject, public ITCPService, public ITCPServiceOutcome {
    Q_OBJECT

public:
    TcpService();
    ~TcpService() override;

    /// Replaces the present connection.
    bool Connect(quint16 port);

    /// How long an answer, and the rest of a packet that has begun, may take.
    void SetAnswerTimeout(std::chrono::milliseconds timeout) { answerTimeout_ = timeout; }
    void SetQuiet(bool quiet) { quiet_ = quiet; }

    void RegisterPushCodes(ITCPListener* listener, const std::vector<int>& codes) override;
    void RegisterCommand(ITCPListener* listener, int code) override;
    void Apply(ITCPListener* listener) override;
    void Unregister(ITCPListener* listener) override;
    void Release(ITCPListener* listener) override;
    bool IsConnected() const override;
    void Close() override;
    bool SendAndWait(const TSocketPacket& request, TSocketPacket& answer) override;
    bool Send(const TSocketPacket& packet) override;
    QString GetLastError() const override { return lastError_; }
    HostOutcome GetLastOutcome() const override { return lastOutcome_; }
    bool IsQuiet() const override { return quiet_; }

signals:
    /// Comes from the event loop, and not for `Close`.
    void ConnectionLost();

private:
    struct Codes {
        QSet<int> pushes;
        int command = -1;
    };

    struct Registration {
        ITCPListener* listener;
        Codes requested;
        Codes applied;
    };

    struct Wait {
        std::uint16_t code;
        std::vector<TSocketPacket> packets;
        qsizetype length = 0; ///< Of the packets' bodies together.
        bool done = false;
    };

    /// The answer of a request that nobody waits for any more, which the peer may still send.
    struct OwedAnswer {
        std::uint16_t code;
        QDeadlineTimer forgotten; ///< After this it is taken for lost: an answer so late is most likely never coming.
    };

    Registration& RegistrationOf(ITCPListener* listener);
    bool Wants(ITCPListener* listener, int code) const;
    bool Fail(const QString& reason);
    bool Write(const TSocketPacket& packet);
    bool WaitForAnswer(const TSocketPacket& request, TSocketPacket& answer);
    /// A whole answer: true with it in `answer` when it says yes.
    bool TakeAnswer(const Wait& wait, TSocketPacket& answer);
    void ReadPackets();
    void TakePackets();
    /// Whether the packet belongs to the answer that is waited for.
    bool IsWaitedFor(const TSocketPacket& packet) const;
    bool IsExpected(std::uint16_t code) const;
    bool IsOwed(std::uint16_t code) const;
    void Owe(std::uint16_t code);
    void ForgetLateAnswers();
    bool EndsWait(const TSocketPacket& packet) const;
    bool AnswerIsDue() const { return wait_ || !owedAnswers_.empty(); }
    void Lose(const QString& reason);
    void Route(TSocketPacket packet);
    void ScheduleDelivery();
    void DeliverPushes();

    QTcpSocket socket_;
    std::chrono::milliseconds answerTimeout_{15000};
    bool quiet_ = false;
    bool closing_ = false;
    QString lastError_;
    HostOutcome lastOutcome_ = HostOutcome::Done;
    QString lossReason_; ///< Why the connection was ended here, if it was.

    QByteArray input_;            ///< What has arrived and has not been taken as packets.
    QDeadlineTimer restDeadline_; ///< When the stream will have been at rest long enough.
    bool awaitingRest_ = false;   ///< A whole packet ends `input_`, and the stream has not yet rested.
    bool restEndsWait_ = false;   ///< That packet would end the answer that is waited for.
    QTimer restTimer_;            ///< For that packet, from the event loop.
    QTimer partTimer_;            ///< A packet that has begun must end in time.
    QSet<std::uint16_t> posted_;  ///< Codes of the requests sent without waiting, whose answers may come.

    std::vector<Registration> registrations_;
    std::optional<Wait> wait_;
    std::deque<OwedAnswer> owedAnswers_; ///< Oldest first.
    std::deque<TSocketPacket> pushes_;
    bool deliveryPending_ = false;
};
