#pragma once

// How the module's windows talk to each other. A window receives in `customEvent`, through `MessageEvent::From`.

#include "hostapi/host_codes.h"
#include "hostapi/window_message.h"

/// p2: `NOTIFY_LAYOUT` (p1 shows or hides the order pane, or selects a function), `HOST_LOGGED_OUT`, `HOST_LOGGED_IN`.
inline constexpr std::uint32_t WM_MODULE_COMMAND = WM_USER + 200;
/// p2: a notification code, or the code of a packet.
inline constexpr std::uint32_t WM_MODULE_NOTIFY = WM_USER + 201;
inline constexpr std::uint32_t WM_MODULE_HOSTDATA = WM_USER + 202;
/// p2: `NOTIFY_LAYOUT`.
inline constexpr std::uint32_t WM_MODULE_LAYOUT = WM_USER + 206;
/// The parameters and the text of `HOST_KEY`.
inline constexpr std::uint32_t WM_MODULE_HOSTKEY = WM_USER + 211;
/// p2: 1 starts the idle lock's timer, anything else stops it.
inline constexpr std::uint32_t WM_MODULE_LOCK = WM_USER + 212;

inline constexpr int NOTIFY_SETTINGS_CHANGED = 201;
inline constexpr int NOTIFY_ORDER_DONE = 204; ///< text: the answer.
inline constexpr int NOTIFY_WARE_INFO = 207;
inline constexpr int NOTIFY_LOAD_BASE_DATA = 1007;
inline constexpr int NOTIFY_SELECT_WARE = 2005;  ///< text: the ware's code.
inline constexpr int NOTIFY_PUSHED_QUOTE = 2006; ///< text: NAME=value items.
inline constexpr int NOTIFY_MONEY_CHANGED = 2011;
inline constexpr int NOTIFY_LAYOUT = 2012;
inline constexpr int NOTIFY_WARE_LINK = 2013; ///< text: the ware's code.

/// The p1 of a message that carries a text or bytes, even empty ones.
inline constexpr std::intptr_t WITH_CONTENT = 1;

// Each window publishes itself here when it is set up.
inline WindowHandle MainFormWindow;
inline WindowHandle MarketWindow;
inline WindowHandle OrderShellWindow;
inline WindowHandle OrderEntryWindow;
inline WindowHandle OrderEntryExWindow;
inline WindowHandle OrderQueryWindow;
inline WindowHandle PopOrderWindow;

/// Sends the message `WM_MODULE_COMMAND` + (code modulo 256). The result is the receiver's answer, or 0.
class TProcMessage {
public:
    enum class Mode { Send, Post };

    static constexpr int COMMAND = 0;
    static constexpr int NOTIFY = WM_MODULE_NOTIFY - WM_MODULE_COMMAND;
    static constexpr int LAYOUT = WM_MODULE_LAYOUT - WM_MODULE_COMMAND;

    static std::intptr_t SendParams(const WindowHandle& window, int code, std::intptr_t p1, std::intptr_t p2,
                                    Mode mode = Mode::Send);
    static std::intptr_t SendCode(const WindowHandle& window, int code, std::intptr_t p2, Mode mode = Mode::Send);
    static std::intptr_t SendText(const WindowHandle& window, const QString& text, int code, std::intptr_t p2,
                                  Mode mode = Mode::Send);
    static std::intptr_t SendBytes(const WindowHandle& window, const QByteArray& bytes, int code, std::intptr_t p2);

private:
    static std::intptr_t Send(const WindowHandle& window, int code, WindowMessage message, Mode mode);
};

/// `WM_MODULE_NOTIFY`, handled when the call returns.
void SendNotification(const WindowHandle& window, int notification);
void SendNotification(const WindowHandle& window, int notification, const QString& text);

/// `WM_MODULE_COMMAND` with the command as p2 and its argument as p1.
void SendModuleCommand(const WindowHandle& window, int command, int argument = 0);
