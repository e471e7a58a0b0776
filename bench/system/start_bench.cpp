#include "bench/support/figure.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

double SecondsToPaint(const QString& probe, const QStringList& arguments = {})
{
    return Seconds([&](benchmark::State& state) {
        for (auto _ : state) {
            if (QProcess::execute(QCoreApplication::applicationDirPath() + u'/' + probe, arguments) != 0)
                throw Error(probe + " failed");
        }
    });
}

const Figure start("system: start to a main window with quotes / to an empty Qt window", 5, "x", [] {
    const QTemporaryDir folder;
    return SecondsToPaint("probe_main_window", {folder.path()}) / SecondsToPaint("probe_empty_window");
});

} // namespace
