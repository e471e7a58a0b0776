/*
 * Keeps a flat list of window and code pairs and sends a published message to each window
 * subscribed to its number.
 */
#include "sandbox/host/message_bus.h"

#include <algorithm>

MessageBus::MessageBus(AnnouncementHandler onAnnouncement)
    : onAnnouncement_(std::move(onAnnouncement))
{
}

void MessageBus::Subscribe(const WindowHandle& window, const std::vector<std::uint32_t>& codes)
{
    // Entries with an empty window handle are cleared out here, so the list does not grow with
    // windows that have gone.
    std::erase_if(subscriptions_, [](const Subscription& subscription) { return !subscription.window; });
    for (const std::uint32_t code : codes) {
        if (std::ranges::count(subscriptions_, Subscription{window, code}) == 0)
            subscriptions_.push_back({window, code});
    }
}

void MessageBus::Publish(const WindowMessage& message)
{
    // A copy, since a receiver may subscribe.
    for (const Subscription& subscription : std::vector(subscriptions_)) {
        if (subscription.code == message.number)
            SendWindowMessage(subscription.window, message);
    }
}
