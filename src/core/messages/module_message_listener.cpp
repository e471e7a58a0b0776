#include "core/messages/module_message_listener.h"

#include "core/host/host_link.h"
#include "core/messages/module_messages.h"
#include "core/settings/self_params.h"

namespace {

// The host's other codes, which are subscribed and ignored.
constexpr std::uint32_t HOST_UNUSED_FIRST = 0xE001;
constexpr std::uint32_t HOST_UNUSED_SECOND = 0xE515;

IHostMessageBus* Bus()
{
    return HostApp ? HostApp->GetMessageBus() : nullptr;
}

/// Each handle is read when its turn comes, since a receiver may replace the next one.
void Forward(WindowMessage message, std::uint32_t number, std::initializer_list<const WindowHandle*> windows)
{
    message.number = number;
    for (const WindowHandle* window : windows)
        SendWindowMessage(*window, message);
}

bool IsModuleActive()
{
    return SameText(GetHostState().activeCaption, GetSelfParams().Config.ModuleCaption);
}

} // namespace

void TModuleMesseage::Subscribe()
{
    if (IHostMessageBus* bus = Bus()) {
        bus->Subscribe(GetHandle(), {HOST_ORDER_NOTIFY, HOST_KEY, HOST_IDLE, HOST_UNUSED_FIRST, HOST_LOGGED_OUT,
                                     HOST_UNUSED_SECOND, HOST_MARKET_CONNECTED, HOST_LOGGED_IN});
    }
}

void TModuleMesseage::HandleHostMessage(const WindowMessage& message)
{
    switch (message.number) {
    case HOST_MARKET_CONNECTED:
        SendNotification(MarketWindow, NOTIFY_LOAD_BASE_DATA);
        break;
    case HOST_LOGGED_IN:
        SendModuleCommand(MainFormWindow, HOST_LOGGED_IN);
        break;
    case HOST_ORDER_NOTIFY:
        Forward(message, WM_MODULE_NOTIFY, {&OrderEntryWindow, &PopOrderWindow});
        break;
    case HOST_KEY:
        if (IsModuleActive()) {
            Forward(message, WM_MODULE_HOSTKEY,
                    {&MainFormWindow, &OrderEntryWindow, &OrderEntryExWindow, &MarketWindow, &OrderShellWindow,
                     &OrderQueryWindow});
        }
        break;
    case HOST_REPUBLISH:
        if (IHostMessageBus* bus = Bus())
            bus->Publish(message);
        break;
    case HOST_IDLE:
        Forward(message, WM_MODULE_LOCK, {&OrderShellWindow});
        break;
    }
}
