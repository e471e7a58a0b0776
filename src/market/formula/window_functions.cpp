#include "market/formula/window_functions.h"

#include "market/formula/fixed_point.h"
#include "market/formula/value_list.h"

#include <algorithm>
#include <vector>

namespace window {

namespace {

int Length(Input x)
{
    return static_cast<int>(x.size());
}

void Zero(Output result)
{
    std::ranges::fill(result, Currency());
}

/// Stores `finish(sum, bars)` of the terms of the last `n` bars, or of as many as there are. An empty window gives 0.
template <typename Term, typename Finish>
void Slide(Input x, int n, Output result, Term term, Finish finish)
{
    if (n < 1)
        return Zero(result);
    Int128 sum = 0;
    int i = 0;
    for (; i < std::min(n, Length(x)); ++i) {
        sum += term(x[i]);
        result[i] = finish(sum, i + 1);
    }
    for (; i < Length(x); ++i) {
        sum += Int128(term(x[i])) - term(x[i - n]);
        result[i] = finish(sum, n);
    }
}

constexpr auto RAW = [](Currency value) { return value.Raw(); };

/// A window of `n + 1` bars that starts within a block of that size ends within the next. So its extreme is the
/// better of one from its start to the block's end and one from there to its own end.
template <typename Better>
void Extreme(Input x, int n, Output result, Better better)
{
    if (n < 0)
        return Zero(result);
    const int length = Length(x);
    std::fill_n(result.begin(), std::min(n, length), NoValue);
    if (length <= n)
        return;

    // Both passes are one flat loop, whose time does not depend on the size of the blocks.
    std::int64_t best = 0;
    const auto take = [&](int bar, int& left) {
        const bool starts = left == 0;
        left = starts ? n : left - 1;
        best = std::min(starts ? x[bar].Raw() : best, x[bar].Raw(), better);
    };
    const int windows = length - n;
    for (int bar = length / (n + 1) * (n + 1) - 1, left = 0; bar >= 0; --bar) {
        take(bar, left);
        if (bar < windows)
            result[bar + n] = Currency::FromRaw(best);
    }
    for (int bar = 0, left = 0; bar < length; ++bar) {
        take(bar, left);
        if (bar >= n)
            result[bar] = Currency::FromRaw(std::min(best, result[bar].Raw(), better));
    }
}

/// 1 + 4 + ... + k², and 0 for k = -1.
std::int64_t SumOfSquares(std::int64_t k)
{
    return k * (k + 1) * (2 * k + 1) / 6;
}

/// Runs `compute` where there is a bar `n`, and hands that bar's value down. A window of one bar has no spread.
template <typename Compute>
void FromBarN(Input x, int n, Output result, Compute compute)
{
    if (Length(x) <= n)
        return;
    if (n < 2)
        return Zero(result);
    compute();
    std::fill_n(result.begin(), n, result[n]);
}

/// Whether sums over `n` bars fit into 64 bits, and so their squares into 128.
bool SumsFit(Input x, int n)
{
    std::uint64_t bits = 0;
    for (const Currency value : x)
        bits |= static_cast<std::uint64_t>(value.Raw() ^ (value.Raw() >> 63));
    return bits < static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() / (n + 1));
}

/// For values of which no market knows: the sum of the squared deviations of a window from its mean.
Real RescanSquares(Input window)
{
    Real sum = 0;
    for (const Currency value : window)
        sum += value.Raw();
    const Real mean = sum / window.size();
    Real squares = 0;
    for (const Currency value : window)
        squares += (value.Raw() - mean) * (value.Raw() - mean);
    return squares;
}

Currency StoreRoot(Int128 numerator, std::int64_t divisor)
{
    if (numerator <= std::numeric_limits<std::int64_t>::max()) [[likely]]
        return StoreSmall(std::sqrt(static_cast<double>(static_cast<std::int64_t>(numerator)) / divisor));
    return Store(std::sqrt(static_cast<Real>(numerator) / divisor));
}

enum class Spread { Variance, Deviation };

/// The sum of the squared deviations over `divisor`, or the root of that.
template <Spread kind>
void SlideSpread(Input x, int n, Output result, std::int64_t divisor)
{
    FromBarN(x, n, result, [&] {
        if (!SumsFit(x, n)) {
            for (int i = n; i < Length(x); ++i) {
                const Real variance = RescanSquares(x.subspan(i - n + 1, n)) / divisor;
                result[i] = Store(kind == Spread::Deviation ? std::sqrt(variance) : variance / ONE);
            }
            return;
        }
        std::int64_t sum = 0;
        Int128 squares = 0;
        for (const Currency value : x.first(n)) {
            sum += value.Raw();
            squares += Int128(value.Raw()) * value.Raw();
        }
        for (int i = n; i < Length(x); ++i) {
            const std::int64_t step = x[i].Raw() - x[i - n].Raw();
            sum += step;
            squares += Int128(step) * (x[i].Raw() + x[i - n].Raw());
            const Int128 spread = squares * n - Int128(sum) * sum;
            result[i] = kind == Spread::Deviation ? StoreRoot(spread, divisor * n)
                                                  : StoreQuotient(spread, divisor * n * Currency::SCALE);
        }
    });
}

} // namespace

void Mean(Input x, int n, Output result)
{
    Slide(x, n, result, RAW, [](Int128 sum, int bars) { return StoreQuotient(sum, bars); });
}

void Sum(Input x, int n, Output result)
{
    Slide(x, n == 0 ? Length(x) : n, result, RAW, [](Int128 sum, int) { return StoreExact(sum); });
}

void CountPositive(Input x, int n, Output result)
{
    const auto positive = [](Currency value) { return value > 0 ? Currency::SCALE : 0; };
    Slide(x, n == 0 ? Length(x) : n, result, positive, [](Int128 sum, int) { return StoreExact(sum); });
}

void SumIsPositive(Input x, int n, Output result)
{
    Slide(x, n, result, RAW, [](Int128 sum, int) { return Currency(sum > 0); });
}

void Earlier(Input x, int n, Output result)
{
    for (int i = 0; i < Length(x); ++i)
        result[i] = i - n < Length(x) ? x[std::max(i - n, 0)] : Currency();
}

void ExponentialMean(Input x, int n, Output result)
{
    Currency mean;
    for (int i = 0; i < Length(x); ++i) {
        if (i == 0)
            mean = x[0];
        else
            mean = n == -1 ? Currency() : StoreQuotient(Int128(x[i].Raw()) * 2 + Int128(mean.Raw()) * (n - 1), n + 1);
        result[i] = mean;
    }
}

void WeightedMean(Input x, int n, Output result)
{
    if (n < 1)
        return Zero(result);
    const auto weights = [](std::int64_t bars) { return bars * (bars + 1) / 2; };
    Int128 sum = 0;
    Int128 weighted = 0;
    int i = 0;
    for (; i < std::min(n, Length(x)); ++i) {
        sum += x[i].Raw();
        weighted += Int128(x[i].Raw()) * (i + 1);
        result[i] = StoreQuotient(weighted, weights(i + 1));
    }
    for (; i < Length(x); ++i) {
        weighted += Int128(x[i].Raw()) * n - sum;
        sum += Int128(x[i].Raw()) - x[i - n].Raw();
        result[i] = StoreQuotient(weighted, weights(n));
    }
}

void Forecast(Input x, int n, Output result)
{
    std::vector<Currency> means(x.size());
    Mean(x, n, means);
    WeightedMean(x, n, result);
    for (int i = 0; i < Length(x); ++i)
        result[i] = StoreExact(Int128(result[i].Raw()) * 3 - Int128(means[i].Raw()) * 2);
}

void CenteredMean(Input x, int n, Output result)
{
    if (n < 1)
        return Zero(result);
    const int side = n - (n / 2 + 1);
    Int128 sum = 0;
    for (int i = 0, begin = 0, end = 0; i < Length(x); ++i) {
        while (end < Length(x) && end <= i + side)
            sum += x[end++].Raw();
        if (begin < i - side)
            sum -= x[begin++].Raw();
        result[i] = StoreQuotient(sum, end - begin);
    }
}

void Highest(Input x, int n, Output result)
{
    Extreme(x, n, result, std::greater());
}

void Lowest(Input x, int n, Output result)
{
    Extreme(x, n, result, std::less());
}

void Slope(Input x, int n, Output result)
{
    if (n < 2)
        return Zero(result);
    Int128 sum = 0;
    for (int i = 0; i < Length(x); ++i) {
        if (i < n) {
            const int half = (i + 2) / 2;
            sum += x[i].Raw();
            result[i] = StoreQuotient(sum * half, SumOfSquares(half) + SumOfSquares(i - half));
        } else {
            const int half = (n + 1) / 2;
            result[i] = StoreQuotient(sum * half, SumOfSquares(half - 1) + SumOfSquares(n - half));
            sum += Int128(x[i].Raw()) - x[i - n].Raw();
        }
    }
}

void BackSet(Input x, int n, Output result)
{
    for (int i = Length(x) - 1, first = Length(x); i >= 0; --i) {
        if (x[i] == 1)
            first = i - n;
        if (i >= first)
            result[i] = 1;
    }
}

void Filter(Input x, int n, Output result)
{
    for (int i = 0, last = -1; i < Length(x); ++i) {
        if (x[i] > 0) {
            result[i] = 1;
            last = i + n;
        } else if (i <= last) {
            result[i] = 0;
        }
    }
}

void SampleDeviation(Input x, int n, Output result)
{
    SlideSpread<Spread::Deviation>(x, n, result, n - 1);
}

void PopulationDeviation(Input x, int n, Output result)
{
    SlideSpread<Spread::Deviation>(x, n, result, n);
}

void SampleVariance(Input x, int n, Output result)
{
    SlideSpread<Spread::Variance>(x, n, result, n - 1);
}

void PopulationVariance(Input x, int n, Output result)
{
    SlideSpread<Spread::Variance>(x, n, result, n);
}

void SquaredDeviations(Input x, int n, Output result)
{
    SlideSpread<Spread::Variance>(x, n, result, 1);
}

void AverageDeviation(Input x, int n, Output result)
{
    FromBarN(x, n, result, [&] {
        Int128 sum = 0;
        for (const Currency value : x.first(n))
            sum += value.Raw();
        for (int i = n; i < Length(x); ++i) {
            sum += Int128(x[i].Raw()) - x[i - n].Raw();
            Int128 deviations = 0;
            for (const Currency value : x.subspan(i - n + 1, n)) {
                const Int128 deviation = Int128(value.Raw()) * n - sum;
                deviations += deviation < 0 ? -deviation : deviation;
            }
            result[i] = StoreQuotient(deviations, n);
        }
    });
}

} // namespace window
