// An INI file far past the bound of a settings file, refused, and what a look at an unchanged file costs, as the bank
// library's settings are looked at for every caption, text and column.

#include "bench/support/figure.h"
#include "bench/support/reading.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ini_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

constexpr char READ_ONE[] = "INI_BENCH_READ";
constexpr char READ_FIGURES[] = "ini: a file of one 100 MB line";

/// The file read in a process of its own, so that the peak is that of the reading.
Reading ReadApart()
{
    static const QString path = Written("line.ini", "[system]\r\nHost=" + QByteArray(100 << 20, 'x') + "\r\n");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(READ_ONE, path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {READ_FIGURES});
    if (!child.waitForFinished(60'000) || child.exitCode() != 0)
        throw Error("the reading process failed: " + QString::fromUtf8(child.readAllStandardError()));
    const QStringList fields = QString::fromUtf8(child.readAllStandardOutput()).split(u'\t');
    if (fields.size() != 3)
        throw Error("the reading process said nothing");
    std::fprintf(stderr, "a file of one 100 MB line: %s\n", qUtf8Printable(fields[2]));
    return {fields[0].toDouble(), fields[1].toDouble()};
}

/// In the process started for it, reads the file and ends; elsewhere the best of three such processes.
Reading Measured()
{
    if (const QString path = qEnvironmentVariable(READ_ONE); !path.isEmpty()) {
        const double before = KilobytesOf("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        const IniFile ini(path);
        std::printf("%f\t%f\t%s", timer.nsecsElapsed() / 1e9, (KilobytesOf("VmHWM:") - before) / 1024,
                    ini.Find("system", "Host") ? "read" : "refused");
        std::fflush(stdout);
        std::_Exit(0);
    }
    Reading best = ReadApart();
    for (int run = 0; run < 2; ++run) {
        const Reading next = ReadApart();
        best.seconds = std::min(best.seconds, next.seconds);
        best.megabytes = std::min(best.megabytes, next.megabytes);
    }
    return best;
}

const Figure lineSeconds("ini: a file of one 100 MB line, refused (s)", 1, "s", [] { return Measured().seconds; });
const Figure lineMegabytes("ini: a file of one 100 MB line, refused (MB at the peak)", 200, "MB",
                           [] { return Measured().megabytes; });

const Figure look("ini: a look at an unchanged file of the most bytes, as the bank's settings are looked at (ms)", 0.1,
                  "ms", [] {
                      const QByteArray line = "Key=" + QByteArray(1000, 'x') + "\r\n";
                      const QString path = Written("most.ini", "[system]\r\n" + line.repeated(MOST_INI_BYTES / 1010));
                      IniFile ini(path);
                      if (!ini.Find("system", "Key"))
                          throw Error("the file was not read");
                      return BestSeconds([&](benchmark::State& state) {
                                 for (auto _ : state)
                                     ini.RefreshIfTouched();
                             })
                             * 1000;
                  });

} // namespace
