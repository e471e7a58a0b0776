#pragma once

// Time, the end of the process and the desktop: what a test must be able to replace.

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

/// Monotonic milliseconds, never 0.
std::int64_t TickCount();
QDateTime Now();
QDate Today();

/// The folder of the host program, with a final separator.
QString ProgramFolder();

/// Opens an http or https address in the user's browser. Any other address is refused, since it could start a program.
bool OpenWebAddress(const QString& address);
bool IsWebAddress(const QString& address);

/// Flushes the logs and ends the process. It returns when a test has replaced the ending.
void EndProcess(int exitCode = 0);

/// While it lives, `EndProcess` calls `flush` first.
class FlushAtExit {
public:
    explicit FlushAtExit(std::function<void()> flush);
    ~FlushAtExit();
    Q_DISABLE_COPY_MOVE(FlushAtExit)

    void operator()() const { flush_(); }

private:
    std::function<void()> flush_;
};

/// Each member that is set stands in for the real thing. The clocks are also read by worker threads.
struct EnvironmentHooks {
    std::function<std::int64_t()> tickCount;
    std::function<QDateTime()> now;
    std::function<void(int exitCode)> endProcess;
    std::function<void(const QString& address)> openAddress;
    std::function<void(const QString& file)> playFile;
    std::function<void(int hertz, int milliseconds)> playTone;
    QString programFolder;
};

/// Hooks that hold while this object lives, starting from those that held before. The host and every library have
/// their own copy of this layer, so they are found through the application object.
class EnvironmentOverrides : public EnvironmentHooks {
public:
    EnvironmentOverrides();
    ~EnvironmentOverrides();
    Q_DISABLE_COPY_MOVE(EnvironmentOverrides)

    /// The newest one alive, or none.
    static const EnvironmentOverrides* Current();

private:
    const EnvironmentOverrides* previous_;
};
