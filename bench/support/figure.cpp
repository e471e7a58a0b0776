/*
 * Keeps a list of the figures that register themselves before main, measures those whose name
 * contains the first argument, and prints each value beside its bound. Measuring goes through
 * Google Benchmark, with a reporter that prints nothing and keeps the best time.
 */
#include "bench/support/figure.h"

#include "platform/application.h"

#include <QApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

std::vector<const Figure*>& Figures()
{
    // Figures are built during static initialization, whose order across source files is not
    // fixed. A local static exists from the first call on, whichever figure comes first.
    static std::vector<const Figure*> figures;
    return figures;
}

class BestTimeReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Repetitions also produce aggregate runs such as the mean, which are no measurements.
            // The time is a total: 0.5 s over 10 iterations counts as 0.05 s.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                best = std::min(best, run.real_accumulated_time / static_cast<double>(run.iterations));
        }
    }

    double best = std::numeric_limits<double>::infinity();
};

double BestOfRuns(const std::function<void(benchmark::State&)>& body, double runSeconds, int runs)
{
    // The library runs whatever is registered, and a ratio comes here once for each side, so the
    // previous body has to go first.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("figure", body)->UseRealTime()->MinTime(runSeconds)->Repetitions(runs);
    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.best;
}

} // namespace

Figure::Figure(const char* name, double bound, const char* unit, std::function<double()> measure)
    : name(name)
    , bound(bound)
    , unit(unit)
    , measure(std::move(measure))
{
    Figures().push_back(this);
}

double Seconds(const std::function<void(benchmark::State&)>& body)
{
    return BestOfRuns(body, 0.1, 5);
}

double BestSeconds(const std::function<void(benchmark::State&)>& body)
{
    return BestOfRuns(body, 0.005, 60);
}

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application object is made, so this has to come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // That platform complains of every window, which would bury the figures. The variable is for child processes.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QLoggingCategory::setFilterRules("default.warning=false");
    PrepareApplication();
    const QApplication application(argc, argv);

    const char* filter = argc > 1 ? argv[1] : "";
    for (const Figure* figure : Figures()) {
        if (!std::strstr(figure->name, filter))
            continue;
        const double value = figure->measure();
        std::printf("%-84s %9.3f %-2s  bound %7.3f %-2s  %s\n", figure->name, value, figure->unit, figure->bound,
                    figure->unit, value <= figure->bound ? "ok" : "over");
        // A finished figure stays visible even if a later one ends the program.
        std::fflush(stdout);
    }
}
