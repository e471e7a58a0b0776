#include "bench/support/figure.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// Other work on the machine only ever adds time, so each figure takes the best of many runs, made by turns with its
// baseline's.
constexpr int ROUNDS = 20;

QString Probe(const QString& name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

/// Process start to its end.
double WallSeconds(const QString& probe, const QStringList& arguments = {})
{
    QElapsedTimer timer;
    timer.start();
    if (QProcess::execute(Probe(probe), arguments) != 0)
        throw Error(probe + " failed");
    return timer.nsecsElapsed() / 1e9;
}

/// What the host probe measures of itself.
double HostSeconds(const QString& folder)
{
    QProcess probe;
    probe.start(Probe("probe_host_start"), {folder});
    bool number = false;
    const double seconds = probe.waitForFinished() ? probe.readAllStandardOutput().trimmed().toDouble(&number) : 0;
    if (!number || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        throw Error("probe_host_start failed");
    return seconds;
}

/// Both with the working folder in place, as at every start after the first.
double RatioToAnEmptyWindow(const std::function<double(const QString& folder)>& measure)
{
    const QTemporaryDir folder;
    measure(folder.path());
    double best = std::numeric_limits<double>::infinity();
    double baseline = best;
    for (int round = 0; round < ROUNDS; ++round) {
        baseline = std::min(baseline, WallSeconds("probe_empty_window"));
        best = std::min(best, measure(folder.path()));
    }
    return best / baseline;
}

const Figure host("system: a host's part of the start, libraries to main window with quotes / an empty Qt window", 3,
                  "x", [] { return RatioToAnEmptyWindow(HostSeconds); });

const Figure start("system: the sandbox's start to a main window with quotes / an empty Qt window", 5, "x", [] {
    return RatioToAnEmptyWindow([](const QString& folder) { return WallSeconds("probe_main_window", {folder}); });
});

} // namespace
