#include "sandbox/host/tcp_service.h"

#include "platform/code_page.h"
#include "platform/error.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr int CONNECT_TIMEOUT_MS = 5000;
constexpr char DISCONNECTED[] = "服务器连接断开";
constexpr char OUTCOME_UNKNOWN[] = ",指令是否已执行未知,请查询后再操作";
constexpr char DAMAGED[] = "服务器应答数据有误,连接断开";
constexpr char BROKEN_OFF[] = "服务器应答不完整,连接断开";
constexpr char CONTRADICTORY[] = "服务器应答自相矛盾(先成功后失败)";
constexpr char FALLEN_BEHIND[] = "服务器应答超时,连接断开";
constexpr char TOO_LONG[] = "服务器应答过长,连接断开";
/// A backlog of pushes is worked off in slices, so that the windows keep painting and taking input.
constexpr std::chrono::milliseconds DELIVERY_SLICE(10);
/// How long the stream must stay quiet after a packet before that packet is taken, when nothing follows it yet.
constexpr std::chrono::milliseconds STREAM_REST(2);
/// How many answer time-outs an answer that came too late is still looked for, and how many such answers at most.
constexpr int OWED_ANSWER_TIMEOUTS = 4;
constexpr std::size_t MOST_OWED_ANSWERS = 8;

} // namespace

TcpService::TcpService()
{
    socket_.setProxy(QNetworkProxy::NoProxy);
    connect(&socket_, &QTcpSocket::readyRead, this, &TcpService::ReadPackets);
    connect(&socket_, &QTcpSocket::disconnected, this, [this] {
        if (!closing_)
            QMetaObject::invokeMethod(this, &TcpService::ConnectionLost, Qt::QueuedConnection);
    });
    // A module sends nothing on a lost connection, and would go on showing the reason of some earlier refusal.
    connect(this, &TcpService::ConnectionLost, this, [this] {
        if (!IsConnected())
            lastError_ = DISCONNECTED;
    });
    restTimer_.setSingleShot(true);
    restTimer_.setTimerType(Qt::PreciseTimer);
    connect(&restTimer_, &QTimer::timeout, this, &TcpService::TakePackets);
    partTimer_.setSingleShot(true);
    connect(&partTimer_, &QTimer::timeout, this, [this] { Lose(BROKEN_OFF); });
}

TcpService::~TcpService()
{
    socket_.disconnect(this);
}

bool TcpService::Connect(quint16 port)
{
    Close();
    lastError_.clear();
    lossReason_.clear();
    socket_.connectToHost(QHostAddress::LocalHost, port);
    if (!socket_.waitForConnected(CONNECT_TIMEOUT_MS))
        return Fail("无法连接服务器");
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
}

void TcpService::RegisterPushCodes(ITCPListener* listener, const std::vector<int>& codes)
{
    RegistrationOf(listener).requested.pushes.unite({codes.begin(), codes.end()});
}

void TcpService::RegisterCommand(ITCPListener* listener, int code)
{
    RegistrationOf(listener).requested.command = code;
}

void TcpService::Apply(ITCPListener* listener)
{
    Registration& registration = RegistrationOf(listener);
    registration.applied = registration.requested;
}

void TcpService::Unregister(ITCPListener* listener)
{
    RegistrationOf(listener) = {listener};
}

void TcpService::Release(ITCPListener* listener)
{
    std::erase_if(registrations_, [listener](const Registration& entry) { return entry.listener == listener; });
}

bool TcpService::IsConnected() const
{
    return socket_.state() == QAbstractSocket::ConnectedState;
}

void TcpService::Close()
{
    const QScopedValueRollback closing(closing_, true);
    socket_.abort();
    owedAnswers_.clear();
    pushes_.clear();
    posted_.clear();
    input_.clear();
    awaitingRest_ = false;
    restTimer_.stop();
    partTimer_.stop();
}

bool TcpService::Send(const TSocketPacket& packet)
{
    lastOutcome_ = HostOutcome::Unsent;
    if (!Write(packet))
        return false;
    lastOutcome_ = HostOutcome::Done;
    posted_.insert(packet.GetCode());
    return true;
}

bool TcpService::Write(const TSocketPacket& packet)
{
    lastError_.clear();
    if (packet.GetBodySize() > TSocketPacket::MAX_BODY_LENGTH)
        return Fail("指令过长,未发送");
    if (!IsConnected() || socket_.write(packet.ToBytes()) < 0)
        return Fail(DISCONNECTED);
    socket_.flush();
    return true;
}

bool TcpService::SendAndWait(const TSocketPacket& request, TSocketPacket& answer)
{
    lastOutcome_ = HostOutcome::Unsent;
    const bool done = WaitForAnswer(request, answer);
    if (done)
        lastOutcome_ = HostOutcome::Done;
    return done;
}

bool TcpService::WaitForAnswer(const TSocketPacket& request, TSocketPacket& answer)
{
    // What has arrived before the request is not its answer.
    if (IsConnected() && socket_.waitForReadyRead(0))
        ReadPackets();
    if (!Write(request))
        return false;
    lastOutcome_ = HostOutcome::Refused; // It has gone out: unless it is answered yes, it is refused or unknown.

    // An answer under this code that an earlier time-out left owed has not come yet.
    ForgetLateAnswers();
    const bool behind = IsOwed(request.GetCode());
    wait_ = Wait{request.GetCode()};
    const QDeadlineTimer deadline(answerTimeout_);
    while (!wait_->done && IsConnected() && !deadline.hasExpired()) {
        // The interface waits on this answer, so its last packet is not held for the whole rest: one more look at the
        // socket, which finds what the peer wrote with it, and then it is taken.
        if (awaitingRest_ && restEndsWait_) {
            const qsizetype before = input_.size();
            if (socket_.waitForReadyRead(0))
                ReadPackets();
            if (awaitingRest_ && restEndsWait_ && input_.size() == before) {
                restDeadline_ = QDeadlineTimer(0);
                TakePackets();
            }
            continue;
        }
        qint64 slice = deadline.remainingTime();
        if (awaitingRest_) // Rounded up, or the last part of a millisecond would be spent polling.
            slice = std::min(slice, (restDeadline_.remainingTimeNSecs() + 999'999) / 1'000'000);
        if (socket_.waitForReadyRead(static_cast<int>(slice)))
            ReadPackets();
        else
            TakePackets();
    }
    const Wait wait = *std::exchange(wait_, std::nullopt);

    if (!wait.done && IsConnected() && (!wait.packets.empty() || !input_.isEmpty()))
        Lose(BROKEN_OFF); // The stream stopped inside the answer, and cannot be followed any further.
    // Two answers of this code behind, the peer has most likely dropped one, and the answer that comes under the code
    // would be taken for the owed one: every later request of the code would wait out its time.
    if (!wait.done && IsConnected() && behind)
        Lose(FALLEN_BEHIND);
    if (!wait.done)
        lastOutcome_ = HostOutcome::Unknown;
    if (!wait.done && !IsConnected())
        return Fail((lossReason_.isEmpty() ? QString(DISCONNECTED) : lossReason_) + OUTCOME_UNKNOWN);
    if (!wait.done) {
        Owe(wait.code);
        return Fail(QString("等待服务器应答超时") + OUTCOME_UNKNOWN);
    }
    return TakeAnswer(wait, answer);
}

bool TcpService::TakeAnswer(const Wait& wait, TSocketPacket& answer)
{
    if (!wait.packets.back().IsStatusOK()) {
        // Packets of a success ("more follows"), and then a refusal: an answer that says both is neither.
        if (wait.packets.size() > 1) {
            lastOutcome_ = HostOutcome::Unknown;
            return Fail(QString(CONTRADICTORY) + OUTCOME_UNKNOWN);
        }
        return Fail(FromCodePage(wait.packets.back().GetBodyText()));
    }

    QByteArray body;
    for (const TSocketPacket& packet : wait.packets)
        body += packet.GetBodyText();
    answer = wait.packets.back();
    answer.SetBodyText(body);
    return true;
}

TcpService::Registration& TcpService::RegistrationOf(ITCPListener* listener)
{
    const auto found = std::ranges::find(registrations_, listener, &Registration::listener);
    return found != registrations_.end() ? *found : registrations_.emplace_back(Registration{listener});
}

bool TcpService::Wants(ITCPListener* listener, int code) const
{
    const auto found = std::ranges::find(registrations_, listener, &Registration::listener);
    return found != registrations_.end() && (found->applied.command == code || found->applied.pushes.contains(code));
}

bool TcpService::Fail(const QString& reason)
{
    lastError_ = reason;
    return false;
}

void TcpService::ReadPackets()
{
    for (;;) {
        const QByteArray bytes = socket_.readAll();
        if (bytes.isEmpty())
            return;
        input_ += bytes;
        restDeadline_ = QDeadlineTimer(STREAM_REST, Qt::PreciseTimer);
        TakePackets();
        // From the event loop a push that ends the stream is not held for the whole rest either: one more look at the
        // socket finds what the peer wrote with it. A wait for an answer looks for itself.
        if (!awaitingRest_ || wait_)
            return;
        if (!socket_.waitForReadyRead(0)) {
            restTimer_.stop();
            restDeadline_ = QDeadlineTimer(0);
            return TakePackets();
        }
    }
}

// The length field is the only thing that says where a packet ends, and a damaged one cannot be seen in the packet
// itself. It shows in what follows: after the declared end there must be the start of the next header. So a packet is
// taken only once the bytes after it have been seen to begin a plausible header, or once the stream has come to rest
// right at its end: nothing more has arrived for a moment (a peer writes a packet in one piece, so its bytes come
// together), or the peer has closed. A length made too short is then caught by the body bytes that follow it, and one
// made too long by the header inside it or by a packet that does not end within the answer's time. The moment is kept
// short, and a packet that ends the stream is mostly taken after only one more look at the socket.
void TcpService::TakePackets()
{
    constexpr qsizetype HEADER_LENGTH = TSocketPacket::HEADER_LENGTH;
    awaitingRest_ = false;
    restEndsWait_ = false;
    ForgetLateAnswers();
    qsizetype taken = 0;
    while (taken < input_.size()) {
        const QByteArrayView rest = QByteArrayView(input_).sliced(taken);
        if (!TSocketPacket::IsPlausibleHeader(rest))
            return Lose(DAMAGED);
        if (rest.size() < HEADER_LENGTH)
            break;
        TSocketPacket packet;
        std::copy_n(rest.data(), HEADER_LENGTH, packet.GetHeader().data());
        const qsizetype end = HEADER_LENGTH + packet.GetDeclaredBodySize();
        if (rest.size() < end)
            break;
        const QByteArrayView next = rest.sliced(end);
        if (!TSocketPacket::IsPlausibleHeader(next))
            return Lose(DAMAGED);
        const bool atRest = restDeadline_.hasExpired() || socket_.state() != QAbstractSocket::ConnectedState;
        if (next.isEmpty() ? !atRest : next.size() < HEADER_LENGTH) {
            awaitingRest_ = next.isEmpty();
            restEndsWait_ = awaitingRest_ && EndsWait(packet);
            break;
        }
        taken += end;
        // Its header holds, so the stream is still in step: a keep-alive, a broadcast, or an answer under a damaged
        // code, which must not reach the request object that registered that code. Nobody's, whatever it is.
        if (!IsExpected(packet.GetCode()) && AnswerIsDue())
            continue;
        if (IsWaitedFor(packet) && wait_->length + packet.GetDeclaredBodySize() > TSocketPacket::MAX_ANSWER_LENGTH)
            return Lose(TOO_LONG); // Whatever it was to say, it cannot be read as one answer.
        packet.SetBodyText(rest.sliced(HEADER_LENGTH, end - HEADER_LENGTH).toByteArray());
        Route(std::move(packet));
    }
    input_.remove(0, taken);

    if (awaitingRest_)
        restTimer_.start(static_cast<int>(std::max<qint64>(restDeadline_.remainingTime(), 0))); // At most STREAM_REST.
    if (input_.isEmpty() || awaitingRest_)
        partTimer_.stop();
    else if (taken > 0 || !partTimer_.isActive())
        partTimer_.start(answerTimeout_);
}

bool TcpService::EndsWait(const TSocketPacket& packet) const
{
    // A late answer under the same code is taken first for the one that is owed.
    return wait_ && !wait_->done && packet.GetCode() == wait_->code && !IsOwed(packet.GetCode())
           && (packet.IsLast() || !packet.IsStatusOK());
}

bool TcpService::IsWaitedFor(const TSocketPacket& packet) const
{
    return wait_ && !wait_->done && packet.GetCode() == wait_->code && !IsOwed(packet.GetCode());
}

bool TcpService::IsExpected(std::uint16_t code) const
{
    if ((wait_ && wait_->code == code) || posted_.contains(code) || IsOwed(code))
        return true;
    // A registered command is no sign that an answer is coming: only a request that was sent has one.
    return std::ranges::any_of(registrations_, [code](const Registration& registration) {
        return registration.applied.pushes.contains(code);
    });
}

bool TcpService::IsOwed(std::uint16_t code) const
{
    return std::ranges::find(owedAnswers_, code, &OwedAnswer::code) != owedAnswers_.end();
}

void TcpService::Owe(std::uint16_t code)
{
    if (owedAnswers_.size() == MOST_OWED_ANSWERS)
        owedAnswers_.pop_front();
    owedAnswers_.push_back({code, QDeadlineTimer(answerTimeout_ * OWED_ANSWER_TIMEOUTS)});
}

// An owed answer that never comes would otherwise be looked for until the connection ends: each later request of its
// code would wait out its time, and the line would end at the next of them.
void TcpService::ForgetLateAnswers()
{
    std::erase_if(owedAnswers_, [](const OwedAnswer& owed) { return owed.forgotten.hasExpired(); });
}

void TcpService::Lose(const QString& reason)
{
    lossReason_ = reason;
    lastError_ = reason;
    input_.clear();
    awaitingRest_ = false;
    restTimer_.stop();
    partTimer_.stop();
    owedAnswers_.clear();
    socket_.abort();
}

void TcpService::Route(TSocketPacket packet)
{
    if (const auto owed = std::ranges::find(owedAnswers_, packet.GetCode(), &OwedAnswer::code);
        owed != owedAnswers_.end()) {
        if (packet.IsLast())
            owedAnswers_.erase(owed);
    } else if (IsWaitedFor(packet)) {
        wait_->done = packet.IsLast() || !packet.IsStatusOK();
        wait_->length += packet.GetBodySize();
        if (wait_->done && !packet.IsLast())
            Owe(wait_->code);
        wait_->packets.push_back(std::move(packet));
    } else {
        pushes_.push_back(std::move(packet));
        ScheduleDelivery();
    }
}

void TcpService::ScheduleDelivery()
{
    if (!pushes_.empty() && !std::exchange(deliveryPending_, true))
        QMetaObject::invokeMethod(this, &TcpService::DeliverPushes, Qt::QueuedConnection);
}

void TcpService::DeliverPushes()
{
    // deliveryPending_ stays set meanwhile, so a box that a listener opens starts no second delivery.
    for (const QDeadlineTimer slice(DELIVERY_SLICE); !pushes_.empty() && !slice.hasExpired();) {
        const TSocketPacket packet = std::move(pushes_.front());
        pushes_.pop_front();
        if (!packet.IsStatusOK())
            lastError_ = FromCodePage(packet.GetBodyText());

        std::vector<ITCPListener*> listeners;
        listeners.reserve(registrations_.size());
        for (const Registration& registration : registrations_)
            listeners.push_back(registration.listener);
        for (ITCPListener* listener : listeners) {
            if (Wants(listener, packet.GetCode()))
                Guarded([&] { listener->DataArrived(packet); });
        }
    }
    deliveryPending_ = false;
    ScheduleDelivery();
}
