#pragma once

#include <QString>
#include <QtGlobal>

#include <stdexcept>

/// A failure whose text is fit to show to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text)
        : std::runtime_error(text.toStdString())
    {
    }
};

inline QString ErrorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

/// Runs `action` where no exception may escape (an event handler, an entry point) and hands its text to `onError`.
template <typename Action, typename OnError>
bool Guarded(Action&& action, OnError&& onError)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        onError(ErrorText(error));
        return false;
    }
}

/// The same, for a failure that only the debug output hears of.
template <typename Action>
bool Guarded(Action&& action)
{
    return Guarded(action, [](const QString& text) { qWarning("%s", qUtf8Printable(text)); });
}
