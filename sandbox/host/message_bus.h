/*
 * Passes messages from publishers to subscribed windows, while announcements skip the
 * subscriptions and go straight to the handler given at construction.
 */
#pragma once

#include "hostapi/host_application.h"

#include <functional>

class MessageBus : public IHostMessageBus {
public:
    using AnnouncementHandler = std::function<void(const WindowMessage&)>;

    explicit MessageBus(AnnouncementHandler onAnnouncement);

    void Subscribe(const WindowHandle& window, const std::vector<std::uint32_t>& codes) override;
    void Publish(const WindowMessage& message) override;
    void Announce(const WindowMessage& message) override { onAnnouncement_(message); }

private:
    /* One entry per window and code; the comparison lets Subscribe skip a pair it already has. */
    struct Subscription {
        WindowHandle window;
        std::uint32_t code;

        bool operator==(const Subscription&) const = default;
    };

    AnnouncementHandler onAnnouncement_;
    std::vector<Subscription> subscriptions_;
};
