/*
 * Times functions of the formula engine in two ways: against hand-written loops over the same
 * prices, and against themselves with windows of 5 and 250 bars. FormulaRuns compiles a formula
 * once and then executes it in the timed loop, while AgainstPlainLoop converts the prices to
 * doubles before its timing starts. Both kinds of comparison go through BestRatio, which divides
 * the best times of the two sides.
 */
#include "bench/market/chart/random_walk.h"
#include "bench/support/figure.h"
#include "market/formula/tech_class.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Doubles = std::vector<double>;
using PlainLoop = void (*)(const Doubles& x, int n, Doubles& result);

constexpr int BARS = MAX_SERIES_LENGTH;

// A running sum gains the new bar and loses the one leaving, so the work per bar does not depend
// on n. With n = 3 and prices 1, 2, 3, 4 the last sum is 6 + 4 - 1 = 9 and the mean 3. Until the
// window is full, the divisor is the bars seen so far.
void PlainMean(const Doubles& x, int n, Doubles& result)
{
    double sum = 0;
    for (int i = 0; i < BARS; ++i) {
        sum += x[i] - (i < n ? 0 : x[i - n]);
        result[i] = sum / std::min(i + 1, n);
    }
}

// Starting from x[0] makes the first result x[0] itself. With n = 3, a price of 20 after a mean of
// 10 gives (40 + 20) / 4 = 15.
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
        // Taking off the previous sum lowers each older weight by one and drops the oldest bar, so
        // this must come before sum is updated. With n = 3 and prices 1, 2, 3, 4 it goes from 14
        // to 14 + 12 - 6 = 20, which is 2 + 6 + 12.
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
        // Rounding in the running sums can leave a tiny negative number when prices hardly vary,
        // and the bound of 0 keeps the square root from giving NaN. n must be above 1 for the
        // divisor.
        result[i] = std::sqrt(std::max(squares - sum * sum / n, 0.0) / (n - 1));
    }
}

/// With a queue of the bars that may yet be the highest.
void PlainHighest(const Doubles& x, int n, Doubles& result)
{
    static std::vector<int> queue(BARS);
    for (int i = 0, head = 0, tail = 0; i < BARS; ++i) {
        // An older bar that is no higher than the new one can't be the highest again, so it goes.
        // After prices 5, 3, 4 the queue holds bars 0 and 2: prices fall from head to tail, and
        // the highest is at the head.
        while (tail > head && x[queue[tail - 1]] <= x[i])
            --tail;
        queue[tail++] = i;
        head += queue[head] < i - n;
        result[i] = x[queue[head]];
    }
}

/// Each side is measured in turn a few times, so that a busy spell of the machine does not fall on one side alone.
double BestRatio(const std::function<void(benchmark::State&)>& first,
                 const std::function<void(benchmark::State&)>& second)
{
    constexpr int ROUNDS = 3;
    // Infinity lets the first round's time replace it without a special case.
    double firstSeconds = std::numeric_limits<double>::infinity();
    double secondSeconds = firstSeconds;
    for (int round = 0; round < ROUNDS; ++round) {
        firstSeconds = std::min(firstSeconds, BestSeconds(first));
        secondSeconds = std::min(secondSeconds, BestSeconds(second));
    }
    return firstSeconds / secondSeconds;
}

/// Whole runs of a formula that calls the function once.
struct FormulaRuns {
    FormulaRuns(const char* function, int n)
    {
        source.AppendValues("close", RandomWalk(BARS));
        pane.Compile(QString("R:=%1(CLOSE,%2)").arg(function).arg(n));
    }

    void operator()(benchmark::State& state)
    {
        for (auto _ : state)
            benchmark::DoNotOptimize(pane.Execute());
    }

    // Declared before pane, whose initialiser takes it, since members are built in order of
    // declaration.
    BarSource source;
    TTechClass pane{source};
};

double AgainstPlainLoop(const char* function, PlainLoop loop, int n)
{
    // Hides the constant from the optimiser, which could otherwise build a loop specially for N =
    // 20.
    benchmark::DoNotOptimize(n);
    Doubles x(BARS);
    Doubles result(BARS);
    std::ranges::transform(RandomWalk(BARS), x.begin(), &Currency::ToDouble);
    FormulaRuns formula(function, n);
    // std::ref keeps std::function from copying the formula and its compiled pane.
    return BestRatio(std::ref(formula), [&](benchmark::State& state) {
        for (auto _ : state) {
            loop(x, n, result);
            benchmark::DoNotOptimize(result.data());
        }
    });
}

double AcrossWindows(const char* function)
{
    FormulaRuns longWindow(function, 250);
    FormulaRuns shortWindow(function, 5);
    const double ratio = BestRatio(std::ref(longWindow), std::ref(shortWindow));
    // Folds both directions into one number of at least 1, so 0.8 becomes 1.25.
    return std::max(ratio, 1 / ratio);
}

double MA(int n)
{
    return AgainstPlainLoop("MA", PlainMean, n);
}

double EMA(int n)
{
    return AgainstPlainLoop("EMA", PlainExponentialMean, n);
}

double WMA(int n)
{
    return AgainstPlainLoop("WMA", PlainWeightedMean, n);
}

double STD(int n)
{
    return AgainstPlainLoop("STD", PlainDeviation, n);
}

double HHV(int n)
{
    return AgainstPlainLoop("HHV", PlainHighest, n);
}

const Figure FIGURES[] = {
    {"formula: MA of 50,000 bars, N = 20 / plain loop", 1.3, "x", [] { return MA(20); }},
    {"formula: MA of 50,000 bars, N = 250 / plain loop", 1.3, "x", [] { return MA(250); }},
    {"formula: EMA of 50,000 bars, N = 20 / plain loop", 1.3, "x", [] { return EMA(20); }},
    {"formula: EMA of 50,000 bars, N = 250 / plain loop", 1.3, "x", [] { return EMA(250); }},
    {"formula: WMA of 50,000 bars, N = 20 / plain loop", 1.3, "x", [] { return WMA(20); }},
    {"formula: WMA of 50,000 bars, N = 250 / plain loop", 1.3, "x", [] { return WMA(250); }},
    {"formula: STD of 50,000 bars, N = 20 / plain loop", 1.3, "x", [] { return STD(20); }},
    {"formula: STD of 50,000 bars, N = 250 / plain loop", 1.3, "x", [] { return STD(250); }},
    {"formula: HHV of 50,000 bars, N = 20 / plain loop", 1.3, "x", [] { return HHV(20); }},
    {"formula: HHV of 50,000 bars, N = 250 / plain loop", 1.3, "x", [] { return HHV(250); }},
    {"formula: MA, slower / faster of N = 5 and 250", 1.3, "x", [] { return AcrossWindows("MA"); }},
    {"formula: EMA, slower / faster of N = 5 and 250", 1.3, "x", [] { return AcrossWindows("EMA"); }},
    {"formula: WMA, slower / faster of N = 5 and 250", 1.3, "x", [] { return AcrossWindows("WMA"); }},
    {"formula: STD, slower / faster of N = 5 and 250", 1.3, "x", [] { return AcrossWindows("STD"); }},
    {"formula: HHV, slower / faster of N = 5 and 250", 1.3, "x", [] { return AcrossWindows("HHV"); }},
};

} // namespace
