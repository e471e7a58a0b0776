#pragma once

// Controls call their screens' handlers through these, so that no exception reaches Qt's event loop.

#include <QString>

#include <functional>

/// Where the text of an exception that escapes a handler goes. Without a reporter it goes to the debug output.
void SetHandlerErrorReporter(std::function<void(const QString& text)> reporter);

/// False when the handler failed.
bool RunHandler(const std::function<void()>& handler);

/// Asks a veto hook: true when there is none or it allows, false when it refuses or fails.
template <typename Hook, typename... Arguments>
bool Allows(const Hook& hook, Arguments&&... arguments)
{
    bool allowed = true;
    return (!hook || RunHandler([&] { allowed = hook(arguments...); })) && allowed;
}

/// Emits a signal; false when a receiver failed.
template <typename Sender, typename Signal, typename... Arguments>
bool Fire(Sender* sender, Signal signal, Arguments&&... arguments)
{
    return RunHandler([&] { (sender->*signal)(arguments...); });
}
