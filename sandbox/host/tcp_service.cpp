#include "sandbox/host/tcp_service.h"

#include "platform/code_page.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QScopedValueRollback>

#include <algorithm>
#include <cctype>

namespace {

constexpr int CONNECT_TIMEOUT_MS = 5000;
constexpr char DISCONNECTED[] = "服务器连接断开";
/// A backlog of pushes is worked off in slices, so that the windows keep painting and taking input.
constexpr std::chrono::milliseconds DELIVERY_SLICE(10);

bool IsPlausible(const TSocketPacket& packet)
{
    return std::ranges::all_of(packet.GetStatus(), [](unsigned char c) { return std::isprint(c); });
}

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
}

TcpService::~TcpService()
{
    socket_.disconnect(this);
}

bool TcpService::Connect(quint16 port)
{
    Close();
    lastError_.clear();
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
}

bool TcpService::Send(const TSocketPacket& packet)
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
    // What has arrived before the request is not its answer.
    if (IsConnected())
        socket_.waitForReadyRead(0);
    if (!Send(request))
        return false;

    wait_ = Wait{request.GetCode()};
    const QDeadlineTimer deadline(answerTimeout_);
    while (!wait_->done && IsConnected() && !deadline.hasExpired())
        socket_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    const Wait wait = *std::exchange(wait_, std::nullopt);

    if (!wait.done && !IsConnected())
        return Fail("服务器连接断开,指令是否已执行未知,请查询后再操作");
    if (!wait.done) {
        owedAnswers_.push_back(wait.code);
        return Fail("等待服务器应答超时,指令是否已执行未知,请查询后再操作");
    }
    if (!wait.packets.back().IsStatusOK())
        return Fail(FromCodePage(wait.packets.back().GetBodyText()));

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
    constexpr int HEADER_LENGTH = TSocketPacket::HEADER_LENGTH;
    while (socket_.bytesAvailable() >= HEADER_LENGTH) {
        TSocketPacket packet;
        socket_.peek(packet.GetHeader().data(), HEADER_LENGTH);
        // After a damaged header nothing says where the next packet begins.
        if (!IsPlausible(packet))
            return socket_.abort();
        if (socket_.bytesAvailable() < HEADER_LENGTH + packet.GetDeclaredBodySize())
            return;
        socket_.skip(HEADER_LENGTH);
        packet.SetBodyText(socket_.read(packet.GetDeclaredBodySize()));
        Route(std::move(packet));
    }
}

void TcpService::Route(TSocketPacket packet)
{
    if (const auto owed = std::ranges::find(owedAnswers_, packet.GetCode()); owed != owedAnswers_.end()) {
        if (packet.IsLast())
            owedAnswers_.erase(owed);
    } else if (wait_ && !wait_->done && packet.GetCode() == wait_->code) {
        wait_->done = packet.IsLast() || !packet.IsStatusOK();
        if (wait_->done && !packet.IsLast())
            owedAnswers_.push_back(wait_->code);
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
