#pragma once

#include "hostapi/tcp_service.h"
#include "hostapi/window_message.h"
#include "platform/request_result.h"

#include <functional>

enum class ServiceKind { Trade, Market };

/// The reason given for a failure that came without one.
inline constexpr char UNKNOWN_ERROR[] = "未知错误";

/// What a host's reason says when it cannot know whether the server carried a request out.
inline constexpr char OUTCOME_UNKNOWN_MARK[] = "指令是否已执行未知";

/// The reason of a refusal that carried a success's answer, which is an unknown outcome.
inline constexpr char CONTRADICTORY_ANSWER[] =
    "服务器应答自相矛盾(失败的状态下是成功的应答),指令是否已执行未知,请查询后再操作";

/// Whether a refusal's reason is an answer's records and fields, which only a success carries: a refusal's reason is
/// a plain text.
bool IsAnswerTable(const QString& reason);

/// A host's value as the module's own; a value that it does not know is an unknown outcome.
RequestOutcome OutcomeOfHost(HostOutcome outcome);

/// The module's end of a conversation with one of the host's TCP services. Without a service its requests fail
/// and show nothing.
class TDataBase : public ITCPListener, public ITCPListenerInfo {
public:
    ~TDataBase() override;
    Q_DISABLE_COPY_MOVE(TDataBase)

    /// The window that hears of answers and pushes.
    virtual void SetOwnerWindow(const WindowHandle& window);
    const WindowHandle& GetOwnerWindow() const { return owner_; }

    virtual void SetCommand(int code);

    /// Why this instance's last request failed; never blank, and never the reason of an earlier request. A screen
    /// reads the reason from the request's own `RequestResult`, which also says whether the server may have it.
    QString GetLastError() const;

    int GetHeaderLength() const override { return TSocketPacket::HEADER_LENGTH; }
    int MatchCommand(int code) const override { return code == command_ ? requestTag_ : NONE; }

protected:
    static constexpr int NONE = -1;

    explicit TDataBase(ServiceKind kind, int requestTag = NONE);

    int GetCommand() const { return command_; }
    void StoreCommand(int code) { command_ = code; }
    void ChangeCommand(int code);
    void SubscribeCodes(const std::vector<int>& codes);

    /// Runs one request. An `Error` that it raises becomes the request's refusal when nothing had been answered yet,
    /// and its unknown outcome when the answer had come and could not be read. The reason of a failure is never blank.
    RequestResult Attempt(const std::function<bool()>& request);

    bool Send(const TSocketPacket& packet);

    /// A failure is shown as a notice, unless the service is quiet.
    bool SendAndWait(const TSocketPacket& request, TSocketPacket& answer);

    void NotifyOwner(int notification) const;

    /// The service's own last reason, such as that of a refused push.
    QString GetServiceError() const;

private:
    void BindService(ServiceKind kind);
    bool CheckConnected();
    void NoteFailure();
    void ReportFailure(const QString& text) const;

    ITCPService* service_ = nullptr;
    WindowHandle owner_;
    int requestTag_;
    int command_ = NONE;
    RequestResult last_{RequestOutcome::Unsent, UNKNOWN_ERROR};
};

/// Adds the packets: it makes those of requests, and keeps the last good answer.
class TTCPInstanceBase : public TDataBase {
public:
    void DataArrived(const TSocketPacket& packet) override;

    /// The status of the last refusal that arrived without being waited for.
    const QString& GetLastStatus() const { return lastStatus_; }

protected:
    using TDataBase::TDataBase;

    /// Raises an `Error` when the text is too long to travel.
    static TSocketPacket PrepareRequest(std::uint16_t command, const QString& text);

    TSocketPacket& AnswerPacket() { return answer_; }
    const TSocketPacket& AnswerPacket() const { return answer_; }

    virtual void AnswerArrived() {}    ///< After a good packet.
    virtual void AfterDataArrived() {} ///< After any packet.

private:
    void ProcessPacket(const TSocketPacket& packet);

    TSocketPacket answer_;
    QString lastStatus_;
};

class TTradeDataBase : public TTCPInstanceBase {
protected:
    explicit TTradeDataBase(int requestTag = NONE);
};

/// Registers its command with its first owner window, and tells that window of every packet.
class TMarketDataBase : public TTCPInstanceBase {
public:
    void SetCommand(int code) override { StoreCommand(code); }
    void SetOwnerWindow(const WindowHandle& window) override;

protected:
    TMarketDataBase();

    void AfterDataArrived() override;
};
