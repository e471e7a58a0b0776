#include "core/host/host_link.h"

void ReleaseHostLink()
{
    HostSkin = nullptr;
    OperationService = nullptr;
    FTPService = nullptr;
    MarketService = nullptr;
    TradeService = nullptr;
    HostApp = nullptr;
}

HostState GetHostState()
{
    return HostApp ? HostApp->GetState() : HostState{};
}

QString GetHostValue(const QString& name)
{
    return HostApp ? HostApp->GetHostValue(name) : QString();
}

void HostShowError(const QString& text)
{
    if (HostApp)
        HostApp->ShowError(text);
}

void HostNotify(const QString& text, NoticeKind kind)
{
    if (HostApp)
        HostApp->Notify(text, kind);
}

void HostForwardValue(const QString& text)
{
    if (HostApp)
        HostApp->PassGridValue(text);
}
