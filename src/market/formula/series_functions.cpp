// The functions that need a series: windows, runs and smoothing. Their result is as long as that series.

#include "market/formula/formula_call.h"
#include "market/formula/function_table.h"
#include "market/formula/window_functions.h"

#include <algorithm>

namespace {

// Bars that a function may leave unwritten must be 0 beforehand. EveryBar skips that, so it suits
// only a function that writes each bar of its output.
enum class Writes { SomeBars, EveryBar };

/// F(X,N).
template <void (*function)(window::Input, int, window::Output), Writes writes = Writes::SomeBars>
bool Window(FormulaCall& call)
{
    const std::optional<int> n = call.Count(1);
    if (!n)
        return call.Undefined(1);
    const TValueList* x = call.Series(0);
    if (!x)
        return call.Undefined(0);
    // Asked for after both arguments are known, so that a failed call starts no new series, and
    // after Series, so that a line that redefines X still reads the former X.
    const window::Output result = call.Result(x->Count(), writes == Writes::EveryBar);
    // The result may stop at BarCount, so X is cut to the same number of bars.
    function(window::Input(x->Values).first(result.size()), *n, result);
    return true;
}

bool Exist(FormulaCall& call)
{
    // An undefined X or N passes this test and gets its error text from Window.
    if (call.Series(0) && call.Count(1).value_or(1) < 1)
        return call.Fail("EXIST(X,N) N不能小于1!");
    return Window<window::SumIsPositive>(call);
}

/// Stores `value(bar, run)`, where `run` counts the bars in a row up to this one for which `holds(bar)`.
template <typename Holds, typename Value>
void StoreRuns(window::Output result, Holds holds, Value value)
{
    // For bars that hold, hold, fail and hold, the run is 1, 2, 0, 1.
    for (int bar = 0, run = 0; bar < std::ssize(result); ++bar) {
        run = holds(bar) ? run + 1 : 0;
        result[bar] = value(bar, run);
    }
}

/// 1 from bar `first` on, where `x` has been 1 for exactly `length` bars.
void ExactRuns(window::Input x, int first, int length, window::Output result)
{
    // With first and length both 3, an X of 0,1,1,1,1 gives 1 at bar 3 only, as the run is 4 at
    // bar 4. An X that is 1 from bar 0 on gives none: its run is 3 at bar 2, which is before
    // first.
    StoreRuns(
        result, [&](int bar) { return x[bar] == 1; }, [&](int bar, int run) { return bar >= first && run == length; });
}

void Every(window::Input x, int n, window::Output result)
{
    ExactRuns(x, n, n, result);
}

template <typename Comparison>
void Trend(window::Input x, int n, window::Output result)
{
    const auto moved = [&](int bar) { return bar > 0 && Comparison()(x[bar], x[bar - 1]); };
    // Bar 0 has nothing to be compared with and keeps the 0 that Result put there, so Trend must
    // stay with SomeBars. UPNDAY with N 2 over 10,11,12,11 has the runs 0,1,2,0 and gives 0,0,1,0.
    StoreRuns(result, moved, [&](int bar, int run) { return bar == 0 ? result[0] : Currency(run >= n); });
}

bool BarsLastCount(FormulaCall& call)
{
    const TValueList* x = call.Series(0);
    if (!x)
        return call.Undefined(0);
    StoreRuns(
        call.Result(x->Count()), [&](int bar) { return x->At(bar) != 0; }, [](int, int run) { return run; });
    return true;
}

bool Last(FormulaCall& call)
{
    const TValueList* x = call.Series(0);
    const std::optional<int> from = call.Count(1);
    const std::optional<int> to = call.Count(2);
    if (!x || !from || !to)
        return call.Undefined(!x ? 0 : !from ? 1 : 2);
    const window::Output result = call.Result(x->Count());
    // LAST(X,5,2) marks a run of exactly 3 bars, from bar 5 on. Other bounds leave the whole
    // result 0.
    if (*from > *to && *to > 0)
        ExactRuns(x->Values, *from, *from - *to, result);
    return true;
}

bool NDay(FormulaCall& call)
{
    const TValueList* x = call.Series(0);
    const TValueList* y = call.Series(1);
    const std::optional<int> n = call.Count(2);
    if (!x || !y || !n)
        return call.Undefined(!x ? 0 : !y ? 1 : 2);
    const auto above = [&](int bar) { return x->At(bar) > y->At(bar); };
    // An N of 0 gives 1 at every bar, since even a run of 0 meets it; a negative N gives 0.
    StoreRuns(call.Result(x->Count()), above, [&](int, int run) { return *n >= 0 && run >= *n; });
    return true;
}

bool DynamicMean(FormulaCall& call)
{
    const std::optional<Scaled> weight = call.Number(1);
    const TValueList* x = call.Series(0);
    if (!weight || !x)
        return call.Undefined(weight ? 0 : 1);
    const window::Output result = call.Result(x->Count());
    for (int bar = 0; bar < std::ssize(result); ++bar) {
        const Currency value = x->At(bar);
        // Weight and value both count ten-thousandths, so their product is divided by ONE once.
        // Weight 0.5, value 12 and a former mean of 10 give (5000*120000 + 5000*100000) / 10000 =
        // 110000, which is 11.
        result[bar] = bar == 0 ? value : Store((*weight * value.Raw() + (ONE - *weight) * result[bar - 1].Raw()) / ONE);
    }
    return true;
}

bool SmoothedMean(FormulaCall& call)
{
    const TValueList* x = call.Series(0);
    const std::optional<Operand> n = call.SeriesOrNumber(1);
    const std::optional<Scaled> m = call.Number(2);
    if (!x || !n || !m) {
        const int index = !x ? 0 : !n ? 1 : 2;
        // Indexing the literal picks the letter of the missing parameter, so index has to follow
        // the order X, N, M.
        return call.Fail(QString("SMA(X,N,M)参数") + "XNM"[index] + u':' + call.Argument(index) + "没有定义!");
    }
    Currency mean = NoValue;
    int bar = 0;
    for (Currency& result : call.Result(x->Count())) {
        const Currency value = x->At(bar);
        // N may differ from bar to bar. Its fraction is cut off, and it is scaled again to match
        // M.
        const Scaled bars = Trunc((*n)[bar++]) * ONE;
        // A bar without a value breaks the chain, and the next one that has a value starts the
        // mean afresh from it. Otherwise N 3, M 1, value 13 and mean 10 give (1*13 + 2*10) / 3 =
        // 11; an N of 0 gives 0 instead of a division by zero.
        if (value == NoValue || bars == NoValue.Raw())
            mean = NoValue;
        else if (mean == NoValue)
            mean = value;
        else
            mean = bars == 0 ? Currency() : Store((*m * value.Raw() + (bars - *m) * mean.Raw()) / bars);
        result = mean;
    }
    return true;
}

// A name that is also in another section or among the variables makes MakeTable raise an Error.
constexpr NamedRoutine FUNCTIONS[] = {
    {"ma", Window<window::Mean, Writes::EveryBar>},
    {"sum", Window<window::Sum, Writes::EveryBar>},
    {"count", Window<window::CountPositive, Writes::EveryBar>},
    {"ref", Window<window::Earlier, Writes::EveryBar>},
    {"ema", Window<window::ExponentialMean, Writes::EveryBar>},
    {"expma", Window<window::ExponentialMean, Writes::EveryBar>},
    {"dma", DynamicMean},
    {"sma", SmoothedMean},
    {"wma", Window<window::WeightedMean, Writes::EveryBar>},
    {"forecast", Window<window::Forecast, Writes::EveryBar>},
    {"xma", Window<window::CenteredMean, Writes::EveryBar>},
    {"hhv", Window<window::Highest, Writes::EveryBar>},
    {"llv", Window<window::Lowest, Writes::EveryBar>},
    {"slope", Window<window::Slope, Writes::EveryBar>},
    {"backset", Window<window::BackSet>},
    {"filter", Window<window::Filter>},
    {"std", Window<window::SampleDeviation>},
    {"stdp", Window<window::PopulationDeviation>},
    {"var", Window<window::SampleVariance>},
    {"varp", Window<window::PopulationVariance>},
    {"devsq", Window<window::SquaredDeviations>},
    {"avedev", Window<window::AverageDeviation>},
    {"barslastcount", BarsLastCount},
    {"exist", Exist},
    {"every", Window<Every>},
    {"last", Last},
    {"upnday", Window<Trend<std::greater<>>>},
    {"downnday", Window<Trend<std::less<>>>},
    {"nday", NDay},
};

} // namespace

std::span<const NamedRoutine> SeriesFunctions()
{
    return FUNCTIONS;
}
