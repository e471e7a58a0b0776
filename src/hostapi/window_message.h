#pragma once

// Numbered messages between the host's and the libraries' windows.

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QString>

#include <cstdint>

/// Whoever can receive a message. The handle of a destroyed window is no handle.
using WindowHandle = QPointer<QObject>;

inline constexpr std::uint32_t WM_COPYDATA = 0x004A;
inline constexpr std::uint32_t WM_USER = 0x0400;

struct WindowMessage {
    std::uint32_t number = 0;
    std::intptr_t p1 = 0;
    std::intptr_t p2 = 0;
    QString text;
    QByteArray bytes;
    WindowHandle sender;      ///< Only where a message names the window that asks.
    std::intptr_t result = 0; ///< The receiver's answer.
};

/// Carries a message to its receiver's `customEvent`.
class MessageEvent : public QEvent {
public:
    /// Fixed, since `registerEventType` would give the host and each library another number.
    static constexpr Type TYPE = static_cast<Type>(User + 224);

    explicit MessageEvent(WindowMessage message)
        : QEvent(TYPE)
        , message_(std::move(message))
    {
    }

    /// The message that `event` carries, or none.
    static WindowMessage* From(QEvent* event)
    {
        return event->type() == TYPE ? &static_cast<MessageEvent*>(event)->message_ : nullptr;
    }

private:
    WindowMessage message_;
};

/// Returns the receiver's answer once it has handled the message, or 0 without a receiver.
inline std::intptr_t SendWindowMessage(const WindowHandle& window, WindowMessage message)
{
    if (!window)
        return 0;
    MessageEvent event(std::move(message));
    QCoreApplication::sendEvent(window, &event);
    return MessageEvent::From(&event)->result;
}

/// Leaves the message for the event loop.
inline void PostWindowMessage(const WindowHandle& window, WindowMessage message)
{
    if (window)
        QCoreApplication::postEvent(window, new MessageEvent(std::move(message)));
}
