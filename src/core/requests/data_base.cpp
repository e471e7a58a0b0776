#include "core/requests/data_base.h"

#include "core/host/host_link.h"
#include "core/messages/module_messages.h"
#include "core/text/field_list.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/text.h"

TDataBase::TDataBase(ServiceKind kind, int requestTag)
    : requestTag_(requestTag)
{
    BindService(kind);
}

TDataBase::~TDataBase()
{
    if (service_) {
        service_->Unregister(this);
        service_->Release(this);
    }
}

void TDataBase::BindService(ServiceKind kind)
{
    const bool trade = kind == ServiceKind::Trade;
    ITCPService*& bound = trade ? TradeService : MarketService;
    if (!bound && HostApp)
        bound = HostApp->GetTCPService(trade ? "Trade" : "Market");
    service_ = bound;
}

void TDataBase::SetOwnerWindow(const WindowHandle& window)
{
    owner_ = window;
}

void TDataBase::SetCommand(int code)
{
    StoreCommand(code);
    ChangeCommand(code);
}

void TDataBase::ChangeCommand(int code)
{
    if (service_) {
        service_->RegisterCommand(this, code);
        service_->Apply(this);
    }
}

void TDataBase::SubscribeCodes(const std::vector<int>& codes)
{
    if (service_) {
        service_->RegisterPushCodes(this, codes);
        service_->Apply(this);
    }
}

QString TDataBase::GetLastError() const
{
    return IsBlank(last_.Reason()) ? UNKNOWN_ERROR : last_.Reason();
}

QString TDataBase::GetServiceError() const
{
    QString text;
    if (service_)
        Guarded([&] { text = service_->GetLastError(); });
    return IsBlank(text) ? UNKNOWN_ERROR : text;
}

RequestResult TDataBase::Attempt(const std::function<bool()>& request)
{
    last_ = RequestResult::Refused({});
    bool done = false;
    Guarded([&] { done = request(); },
            [this](const QString& reason) {
                // An answer that came and cannot be read may have been the server's yes.
                last_ = {last_.IsAccepted() ? RequestOutcome::Unknown : RequestOutcome::Refused, reason};
                ReportFailure(reason);
            });
    if (done)
        last_ = RequestResult::Accepted();
    else if (IsBlank(last_.Reason()))
        last_ = {last_.Outcome() == RequestOutcome::Accepted ? RequestOutcome::Refused : last_.Outcome(),
                 UNKNOWN_ERROR};
    return last_;
}

bool TDataBase::Send(const TSocketPacket& packet)
{
    if (!CheckConnected())
        return false;
    if (service_->Send(packet)) {
        last_ = RequestResult::Accepted();
        return true;
    }
    NoteFailure();
    return false;
}

bool TDataBase::SendAndWait(const TSocketPacket& request, TSocketPacket& answer)
{
    if (CheckConnected()) {
        if (service_->SendAndWait(request, answer)) {
            last_ = RequestResult::Accepted();
            return true;
        }
        NoteFailure();
    }
    answer.ClearPacket();
    ReportFailure(GetLastError());
    return false;
}

void TDataBase::NotifyOwner(int notification) const
{
    SendNotification(owner_, notification);
}

bool TDataBase::CheckConnected()
{
    if (service_ && service_->IsConnected())
        return true;
    if (service_)
        last_ = RequestResult::Unsent("服务器连接已断开,指令未发送");
    ReportFailure("指令发送失败,原因:服务器连接断开!");
    return false;
}

void TDataBase::NoteFailure()
{
    // Read now: the service's reason changes with the next request of any instance, a push or the news of a loss.
    last_ = RequestResult::Unknown({});
    Guarded([this] {
        QString reason = service_->GetLastError();
        // A service of this contract says how it ended; one of the earlier contract says it in words, or by the loss.
        RequestOutcome outcome = !service_->IsConnected() || reason.contains(OUTCOME_UNKNOWN_MARK)
                                     ? RequestOutcome::Unknown
                                     : RequestOutcome::Refused;
        if (const auto* outcomes = dynamic_cast<const ITCPServiceOutcome*>(service_))
            outcome = OutcomeOfHost(outcomes->GetLastOutcome());
        // A failure that calls itself done has lost what the server answered.
        if (outcome == RequestOutcome::Accepted)
            outcome = RequestOutcome::Unknown;
        // A refusal's reason is a plain text. One that is an answer's table is a success's body under a failure
        // status: the status or the body was changed on the way, and the server may have carried the request out.
        if (outcome == RequestOutcome::Refused && IsAnswerTable(reason)) {
            outcome = RequestOutcome::Unknown;
            reason = CONTRADICTORY_ANSWER;
        }
        last_ = {outcome, IsBlank(reason) ? UNKNOWN_ERROR : reason};
    });
}

bool IsAnswerTable(const QString& reason)
{
    return reason.contains(RECORD_SEPARATOR) || reason.contains(FIELD_SEPARATOR);
}

RequestOutcome OutcomeOfHost(HostOutcome outcome)
{
    switch (outcome) {
    case HostOutcome::Done:
        return RequestOutcome::Accepted;
    case HostOutcome::Refused:
        return RequestOutcome::Refused;
    case HostOutcome::Unsent:
        return RequestOutcome::Unsent;
    case HostOutcome::Unknown:
        break;
    }
    return RequestOutcome::Unknown; // A value from a later contract cannot say that nothing was done.
}

void TDataBase::ReportFailure(const QString& text) const
{
    if (service_ && !service_->IsQuiet())
        HostNotify(text, NoticeKind::RequestFailed);
}

void TTCPInstanceBase::DataArrived(const TSocketPacket& packet)
{
    Guarded([&] { ProcessPacket(packet); });
    Guarded([this] { AfterDataArrived(); });
}

void TTCPInstanceBase::ProcessPacket(const TSocketPacket& packet)
{
    if (packet.IsStatusOK()) {
        answer_ = packet;
        return AnswerArrived();
    }
    lastStatus_ = Trim(FromCodePage(packet.GetStatus()));
    if (!lastStatus_.isEmpty() && !IsBlank(FromCodePage(packet.GetBodyText())))
        HostNotify(GetServiceError(), NoticeKind::RequestFailed);
}

TSocketPacket TTCPInstanceBase::PrepareRequest(std::uint16_t command, const QString& text)
{
    TSocketPacket packet(0, command);
    packet.SetBodyText(ToCodePage(text));
    if (packet.GetBodySize() > TSocketPacket::MAX_BODY_LENGTH)
        throw Error("指令发送失败,原因:指令内容过长!");
    return packet;
}

TTradeDataBase::TTradeDataBase(int requestTag)
    : TTCPInstanceBase(ServiceKind::Trade, requestTag)
{
}

TMarketDataBase::TMarketDataBase()
    : TTCPInstanceBase(ServiceKind::Market)
{
}

void TMarketDataBase::SetOwnerWindow(const WindowHandle& window)
{
    const bool first = !GetOwnerWindow();
    TTCPInstanceBase::SetOwnerWindow(window);
    if (first)
        ChangeCommand(GetCommand());
}

void TMarketDataBase::AfterDataArrived()
{
    NotifyOwner(AnswerPacket().GetCode());
}
