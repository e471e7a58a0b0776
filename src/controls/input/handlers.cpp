/*
 * Runs handlers under Guarded and passes the text of an error to the reporter, if one is set.
 */
#include "controls/input/handlers.h"

#include "platform/error.h"

namespace {

std::function<void(const QString&)>& Reporter()
{
    static std::function<void(const QString&)> reporter;
    return reporter;
}

} // namespace

void SetHandlerErrorReporter(std::function<void(const QString&)> reporter)
{
    Reporter() = std::move(reporter);
}

bool RunHandler(const std::function<void()>& handler)
{
    if (!Reporter())
        return Guarded(handler);
    // The reporter runs under Guarded too, as it may fail itself.
    return Guarded(handler, [](const QString& text) { Guarded([&] { Reporter()(text); }); });
}
