/*
 * Holds one hub for the trader, the machine and the host's values, and forwards boxes and log
 * lines to the code that shows or writes them. `GetParams` builds the hub on the first call and
 * `FreeParams` destroys it. Calls through `HostApp` test it first and otherwise do nothing or
 * return an empty, zero or substitute value.
 */
#include "core/params/params.h"

#include "core/host/host_link.h"
#include "core/logs/sys_log_manager.h"
#include "core/settings/self_params.h"
#include "platform/error.h"
#include "platform/format.h"

#include <QCoreApplication>
#include <QVersionNumber>

namespace {

// Members are destroyed in reverse order, so `user` outlives the reference to it that `params`
// keeps.
struct Hub {
    TUserClass user;
    TParams params{user};
};

std::unique_ptr<Hub> hub;

} // namespace

QString TUserClass::GetPassword()
{
    return GetHostValue("Trade.Password");
}

void TMessBoxClass::ShowError(const QString& text)
{
    HostShowError(text);
}

void TMessBoxClass::ShowInfo(const QString& text)
{
    if (HostApp)
        HostApp->ShowInfo(text);
}

void TMessBoxClass::ShowWarning(const QString& text)
{
    if (HostApp)
        HostApp->ShowWarning(text);
}

int TMessBoxClass::Ask(const QString& text, int flags)
{
    return HostApp ? HostApp->Ask(text, flags) : 0;
}

void TLogsClass::WriteError(const QString& text, const QString& file)
{
    WriteErrorLog(text, file);
}

void TLogsClass::WriteInfo(const QString& text, const QString& file)
{
    WriteInfoLog(text, file);
}

void TLogsClass::WriteDailyError(const QString& text)
{
    // Error handlers call this, so it must not raise an error of its own.
    Guarded([&] { WriteError(text, GetSelfParams().Paths.GetDailyLogFile()); });
}

TParams::TParams(TUserClass& user)
    : User(user)
{
}

bool TParams::IsLoggedIn()
{
    return HostApp && !HostApp->IsLoggedOff();
}

QString TParams::GetAppPath()
{
    return HostApp ? HostApp->GetAppPath() : QString();
}

QString TParams::GetCountDate()
{
    return HostApp ? HostApp->GetCountDate() : QString();
}

QDateTime TParams::GetServerTime()
{
    return HostApp ? HostApp->GetServerTime() : Now();
}

QString TParams::GetSysDate()
{
    return GetServerTime().toString("yyyyMMdd");
}

QString TParams::GetHostVersion()
{
    constexpr int UNKNOWN = 65535;
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    const auto number = [&](int index) { return version.isNull() ? UNKNOWN : version.segmentAt(index); };
    return Format("%d.%d.%d.%d", number(0), number(1), number(2), number(3));
}

std::int64_t TParams::GetParentHandle()
{
    return ParseInt64(GetHostValue("ParentHandle")).value_or(0);
}

const TSystemInfo& TParams::GetSystemInfo()
{
    // The constructor run by `emplace` gathers the facts, so this happens once for each hub.
    return systemInfo_ ? *systemInfo_ : systemInfo_.emplace();
}

IOrvanePluginService* TParams::GetOrvaneService()
{
    // Only a found service is kept. While the host offers none, or an object of another type, the
    // pointer stays null and the next call asks again.
    if (!orvaneService_ && HostApp)
        orvaneService_ = dynamic_cast<IOrvanePluginService*>(HostApp->GetHostObject("Common.Orvane"));
    return orvaneService_;
}

TParams& GetParams()
{
    if (!hub)
        hub = std::make_unique<Hub>();
    return hub->params;
}

void FreeParams()
{
    // References handed out by `GetParams` end here; a later call builds a new hub with empty
    // trader fields.
    hub.reset();
}
