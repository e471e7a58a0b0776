#include "platform/environment.h"

#include "platform/text.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <list>

namespace {

constexpr char OVERRIDES_PROPERTY[] = "platform.overrides";

void Publish(const EnvironmentOverrides* overrides)
{
    qApp->setProperty(OVERRIDES_PROPERTY, QVariant::fromValue<void*>(const_cast<EnvironmentOverrides*>(overrides)));
}

std::list<const FlushAtExit*>& Flushers()
{
    static std::list<const FlushAtExit*> flushers;
    return flushers;
}

} // namespace

std::int64_t TickCount()
{
    if (const auto* overrides = EnvironmentOverrides::Current(); overrides && overrides->tickCount)
        return overrides->tickCount();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + 1;
}

QDateTime Now()
{
    const auto* overrides = EnvironmentOverrides::Current();
    return overrides && overrides->now ? overrides->now() : QDateTime::currentDateTime();
}

QDate Today()
{
    return Now().date();
}

QString ProgramFolder()
{
    const auto* overrides = EnvironmentOverrides::Current();
    if (overrides && !overrides->programFolder.isEmpty())
        return overrides->programFolder;
    return QCoreApplication::applicationDirPath() + u'/';
}

bool IsWebAddress(const QString& address)
{
    const QUrl url(Trim(address));
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool OpenWebAddress(const QString& address)
{
    if (!IsWebAddress(address))
        return false;
    if (const auto* overrides = EnvironmentOverrides::Current(); overrides && overrides->openAddress) {
        overrides->openAddress(Trim(address));
        return true;
    }
    return QDesktopServices::openUrl(QUrl(Trim(address)));
}

void EndProcess(int exitCode)
{
    for (const FlushAtExit* flush : Flushers())
        (*flush)();
    if (const auto* overrides = EnvironmentOverrides::Current(); overrides && overrides->endProcess)
        return overrides->endProcess(exitCode);

    // Static destructors would run under the feet of the handlers that are still on the stack.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

FlushAtExit::FlushAtExit(std::function<void()> flush)
    : flush_(std::move(flush))
{
    Flushers().push_back(this);
}

FlushAtExit::~FlushAtExit()
{
    Flushers().remove(this);
}

EnvironmentOverrides::EnvironmentOverrides()
    : previous_(Current())
{
    if (previous_)
        static_cast<EnvironmentHooks&>(*this) = *previous_;
    Publish(this);
}

EnvironmentOverrides::~EnvironmentOverrides()
{
    Publish(previous_);
}

const EnvironmentOverrides* EnvironmentOverrides::Current()
{
    return qApp ? static_cast<const EnvironmentOverrides*>(qApp->property(OVERRIDES_PROPERTY).value<void*>()) : nullptr;
}
