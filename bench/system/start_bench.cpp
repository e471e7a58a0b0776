#include "bench/support/figure.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace {

constexpr int HOST_RUNS = 15;

QString Probe(const QString& name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

double SecondsToPaint(const QString& probe, const QStringList& arguments = {})
{
    return Seconds([&](benchmark::State& state) {
        for (auto _ : state) {
            if (QProcess::execute(Probe(probe), arguments) != 0)
                throw Error(probe + " failed");
        }
    });
}

/// The best of several runs of the probe, which measures itself.
double HostSeconds(const QString& folder)
{
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < HOST_RUNS; ++run) {
        QProcess probe;
        probe.start(Probe("probe_host_start"), {folder});
        bool number = false;
        const double seconds = probe.waitForFinished() ? probe.readAllStandardOutput().trimmed().toDouble(&number) : 0;
        if (!number || probe.exitCode() != 0)
            throw Error("probe_host_start failed");
        best = std::min(best, seconds);
    }
    return best;
}

// Both with the working folder in place, as at every start after the first.
const Figure host("system: a host's part of the start, libraries to main window with quotes / an empty Qt window", 3,
                  "x", [] {
                      const QTemporaryDir folder;
                      if (QProcess::execute(Probe("probe_host_start"), {folder.path()}) != 0)
                          throw Error("probe_host_start failed");
                      return HostSeconds(folder.path()) / SecondsToPaint("probe_empty_window");
                  });

const Figure start("system: the sandbox's start to a main window with quotes / an empty Qt window", 5, "x", [] {
    const QTemporaryDir folder;
    if (QProcess::execute(Probe("probe_main_window"), {folder.path()}) != 0)
        throw Error("probe_main_window failed");
    return SecondsToPaint("probe_main_window", {folder.path()}) / SecondsToPaint("probe_empty_window");
});

} // namespace
