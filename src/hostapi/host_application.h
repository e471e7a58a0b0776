#pragma once

#include "hostapi/data_info.h"
#include "hostapi/tcp_service.h"
#include "hostapi/trade_module.h"
#include "hostapi/window_message.h"

#include <QDateTime>

#include <vector>

class IHostMessageBus {
public:
    /// From now on the window gets these codes as messages, until it is destroyed.
    virtual void Subscribe(const WindowHandle& window, const std::vector<std::uint32_t>& codes) = 0;

    /// To the windows that have subscribed to the message's number.
    virtual void Publish(const WindowMessage& message) = 0;

    /// To the host itself.
    virtual void Announce(const WindowMessage& message) = 0;

protected:
    virtual ~IHostMessageBus() = default;
};

/// A colour as a skin gives it: $00BBGGRR; $FF0000nn is the system colour nn, and $1FFFFFFF is none.
using HostColor = std::uint32_t;

/// The host's colours and other looks. An unknown key gives the fallback.
class IHostSkin {
public:
    virtual void RegisterControl(QWidget* control, int style = -1) = 0;
    virtual HostColor GetColor(const QString& key, HostColor fallback) const = 0;
    virtual int GetInteger(const QString& key, int fallback) const = 0;
    virtual QString GetString(const QString& key, const QString& fallback) const = 0;

protected:
    virtual ~IHostSkin() = default;
};

/// An object that the host offers by name; `dynamic_cast` asks it for an interface.
class IHostObject {
public:
    virtual ~IHostObject() = default;
};

enum class HostLayout : std::uint8_t { BothPanes = 0, NoMarketPane = 1, NoOrderPane = 2 };

struct HostState {
    bool showIcon = true; ///< The application's icon in dialog titles.
    HostLayout layout = HostLayout::BothPanes;
    QString rights; ///< Appended to "Trade.FirmCtl".
    QString activeCaption;
};

enum class NoticeKind { Information = 0, RequestFailed = 1 };

/// Everything that a module asks of its host. All of it is called on the interface thread.
class IHostApplication {
public:
    static constexpr int ANSWER_YES = 1;
    /// A flag of `Ask`: No is the default answer, so that Enter, Escape and the close box all answer No. Set on every
    /// question before the same request goes out again; a host of the earlier contract, which was always given 0, keeps
    /// its own default button.
    static constexpr int ASK_DEFAULT_NO = 0x0100;

    /// The module object lives until its library is unloaded.
    virtual void RegisterModule(ITradeModule* module) = 0;
    virtual void RegisterMessageForm(const QString& name, FormClass formClass) = 0;

    virtual ITCPService* GetTCPService(const QString& name) = 0;
    virtual IHostObject* GetHostObject(const QString& name) = 0;

    /// On false, `info.text` is the reason.
    virtual bool CallService(const QString& name, const QString& text, TDataInfo& info) = 0;
    virtual void GetHostData(const QString& name, TDataInfo& info) = 0;
    virtual QString GetHostValue(const QString& name) const = 0;
    virtual void SetHostValue(const QString& name, const QString& value) = 0;

    // Modal boxes, which run the event loop. Their text is plain, with "<BR>" as a line break.
    virtual void ShowInfo(const QString& text) = 0;
    virtual void ShowWarning(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
    /// `ANSWER_YES` for yes. `flags` is 0 or `ASK_DEFAULT_NO`.
    virtual int Ask(const QString& text, int flags = 0) = 0;

    // These take no focus and do not run the event loop.
    virtual void Notify(const QString& text, NoticeKind kind) = 0;
    virtual void ShowProgress(const QString& text, int position = -1) = 0;
    virtual void CloseProgress(int mode = 1) = 0;
    virtual void ShowTip(const QString& text) = 0;
    virtual void PassGridValue(const QString& text) = 0; ///< A grid's error text.
    virtual void ReportProgress(int rowTotal, int position) = 0;

    // Each ends in a separator.
    virtual QString GetAppPath() const = 0;
    virtual QString GetCommonFolder() const = 0;
    virtual QString GetUserFolder() const = 0;
    virtual QString GetResourceFolder() const = 0;

    virtual bool IsLoggedOff() const = 0;
    virtual IHostSkin* GetSkin() = 0;
    virtual IHostMessageBus* GetMessageBus() = 0;
    virtual void StartLogin() = 0;
    virtual QDateTime GetServerTime() const = 0;
    virtual QString GetCountDate() const = 0; ///< The accounting date as yyyymmdd.
    virtual HostState GetState() const = 0;
    virtual void RunCommand(const QString& text) = 0;
    virtual void EnterFullScreen() = 0;
    virtual void LeaveFullScreen() = 0;

protected:
    virtual ~IHostApplication() = default;
};
