#include "core/messages/module_messages.h"

std::intptr_t TProcMessage::SendParams(const WindowHandle& window, int code, std::intptr_t p1, std::intptr_t p2,
                                       Mode mode)
{
    return Send(window, code, {.p1 = p1, .p2 = p2}, mode);
}

std::intptr_t TProcMessage::SendCode(const WindowHandle& window, int code, std::intptr_t p2, Mode mode)
{
    return SendParams(window, code, 0, p2, mode);
}

std::intptr_t TProcMessage::SendText(const WindowHandle& window, const QString& text, int code, std::intptr_t p2,
                                     Mode mode)
{
    return Send(window, code, {.p1 = WITH_CONTENT, .p2 = p2, .text = text}, mode);
}

std::intptr_t TProcMessage::SendBytes(const WindowHandle& window, const QByteArray& bytes, int code, std::intptr_t p2)
{
    return Send(window, code, {.p1 = WITH_CONTENT, .p2 = p2, .bytes = bytes}, Mode::Send);
}

std::intptr_t TProcMessage::Send(const WindowHandle& window, int code, WindowMessage message, Mode mode)
{
    message.number = WM_MODULE_COMMAND + static_cast<std::uint8_t>(code);
    if (mode == Mode::Send)
        return SendWindowMessage(window, std::move(message));
    PostWindowMessage(window, std::move(message));
    return 0;
}

void SendNotification(const WindowHandle& window, int notification)
{
    TProcMessage::SendCode(window, TProcMessage::NOTIFY, notification);
}

void SendNotification(const WindowHandle& window, int notification, const QString& text)
{
    TProcMessage::SendText(window, text, TProcMessage::NOTIFY, notification);
}

void SendModuleCommand(const WindowHandle& window, int command, int argument)
{
    TProcMessage::SendParams(window, TProcMessage::COMMAND, argument, command);
}
