#include "bench/market/chart/random_walk.h"
#include "bench/support/figure.h"
#include "market/formula/tech_class.h"

#include <cmath>

namespace {

using Doubles = std::vector<double>;
using PlainLoop = void (*)(const Doubles& x, int n, Doubles& result);

constexpr int BARS = MAX_SERIES_LENGTH;

void PlainMean(const Doubles& x, int n, Doubles& result)
{
    double sum = 0;
    for (int i = 0; i < BARS; ++i) {
        sum += x[i] - (i < n ? 0 : x[i - n]);
        result[i] = sum / std::min(i + 1, n);
    }
}

void PlainExponentialMean(const Doubles& x, int n, Doubles& result)
{
    double mean = x[0];
    for (int i = 0; i < BARS; ++i)
        result[i] = mean = (2 * x[i] + (n - 1) * mean) / (n + 1);
}

void PlainWeightedMean(const Doubles& x, int n, Doubles& result)
{
    double sum = 0;
    double weighted = 0;
    for (int i = 0; i < BARS; ++i) {
        const int bars = std::min(i + 1, n);
        weighted += bars * x[i] - (i < n ? 0 : sum);
        sum += x[i] - (i < n ? 0 : x[i - n]);
        result[i] = weighted / (bars * (bars + 1) / 2.0);
    }
}

void PlainDeviation(const Doubles& x, int n, Doubles& result)
{
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < BARS; ++i) {
        const double leaving = i < n ? 0 : x[i - n];
        sum += x[i] - leaving;
        squares += x[i] * x[i] - leaving * leaving;
        result[i] = std::sqrt(std::max(squares - sum * sum / n, 0.0) / (n - 1));
    }
}

/// With a queue of the bars that may yet be the highest.
void PlainHighest(const Doubles& x, int n, Doubles& result)
{
    static std::vector<int> queue(BARS);
    for (int i = 0, head = 0, tail = 0; i < BARS; ++i) {
        while (tail > head && x[queue[tail - 1]] <= x[i])
            --tail;
        queue[tail++] = i;
        head += queue[head] < i - n;
        result[i] = x[queue[head]];
    }
}

/// A whole run of a formula that calls the function once.
double FormulaSeconds(const char* function, int n)
{
    BarSource source;
    source.AppendValues("close", RandomWalk(BARS));
    TTechClass pane(source);
    pane.Compile(QString("R:=%1(CLOSE,%2)").arg(function).arg(n));
    return Seconds([&](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(pane.Execute());
    });
}

double AgainstPlainLoop(const char* function, PlainLoop loop)
{
    int n = 20;
    benchmark::DoNotOptimize(n);
    Doubles x(BARS);
    Doubles result(BARS);
    std::ranges::transform(RandomWalk(BARS), x.begin(), &Currency::ToDouble);
    return FormulaSeconds(function, n) / Seconds([&](benchmark::State& state) {
               for (auto _ : state) {
                   loop(x, n, result);
                   benchmark::DoNotOptimize(result.data());
               }
           });
}

double AcrossWindows(const char* function)
{
    const double ratio = FormulaSeconds(function, 250) / FormulaSeconds(function, 5);
    return std::max(ratio, 1 / ratio);
}

const Figure FIGURES[] = {
    {"formula: MA of 50,000 bars / plain loop", 3, "x", [] { return AgainstPlainLoop("MA", PlainMean); }},
    {"formula: EMA of 50,000 bars / plain loop", 3, "x", [] { return AgainstPlainLoop("EMA", PlainExponentialMean); }},
    {"formula: WMA of 50,000 bars / plain loop", 3, "x", [] { return AgainstPlainLoop("WMA", PlainWeightedMean); }},
    {"formula: STD of 50,000 bars / plain loop", 3, "x", [] { return AgainstPlainLoop("STD", PlainDeviation); }},
    {"formula: HHV of 50,000 bars / plain loop", 3, "x", [] { return AgainstPlainLoop("HHV", PlainHighest); }},
    {"formula: MA, slower / faster of N = 5 and 250", 1.3, "x", [] { return AcrossWindows("MA"); }},
    {"formula: EMA, slower / faster of N = 5 and 250", 1.3, "x", [] { return AcrossWindows("EMA"); }},
    {"formula: WMA, slower / faster of N = 5 and 250", 1.3, "x", [] { return AcrossWindows("WMA"); }},
    {"formula: STD, slower / faster of N = 5 and 250", 1.3, "x", [] { return AcrossWindows("STD"); }},
    {"formula: HHV, slower / faster of N = 5 and 250", 1.3, "x", [] { return AcrossWindows("HHV"); }},
};

} // namespace
