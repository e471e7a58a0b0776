#include "market/formula/window_functions.h"

#include "market/formula/fixed_point.h"
#include "market/formula/value_list.h"

#include <algorithm>
#include <bit>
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

/// Bars that are summed and then divided together, few enough to stay in the nearest cache between the two passes.
constexpr int BLOCK = 512;

/// Up to this size `StoreQuotient` divides in floating point.
constexpr std::uint64_t SMALL = std::uint64_t(1) << 51;

/// No less than the size of a value, less 1: its bits, inverted when it is negative. Several are bounded by their OR.
std::uint64_t Size(Currency value)
{
    return static_cast<std::uint64_t>(value.Raw() ^ (value.Raw() >> 63));
}

std::uint64_t Sizes(Input x)
{
    std::uint64_t sizes = 0;
    for (const Currency value : x)
        sizes |= Size(value);
    return sizes;
}

/// A double whose unit in the last place is 1. An integer of up to 2^51 in size added to its bits gives the double of
/// their sum, and back, without a conversion that would stop the compiler from working on several values at once.
constexpr double WHOLE = 0x1.8p52;
constexpr std::int64_t WHOLE_BITS = std::bit_cast<std::int64_t>(WHOLE);

/// Divides values of up to 2^51 in size in place, rounded as `StoreQuotient` rounds them.
void DivideSmall(Output values, double divisor)
{
    for (Currency& value : values) {
        const double numerator = std::bit_cast<double>(value.Raw() + WHOLE_BITS) - WHOLE;
        value = Currency::FromRaw(std::bit_cast<std::int64_t>(numerator / divisor + WHOLE) - WHOLE_BITS);
    }
}

/// From bar `first` on, stores the sum that `step (carried, bar)` moves to each bar and answers, divided by `divisor`,
/// a block of bars at a time, for as long as every value of `x` is below `limit` in size. Answers the bar at which it
/// stopped, where it leaves `carried`.
template <typename Carried, typename Step>
int DivideSmallSums(Input x, int first, std::uint64_t limit, std::int64_t divisor, Carried& carried, Step step,
                    Output result)
{
    int bar = first;
    if (limit == 0 || Sizes(x.first(first)) >= limit)
        return bar;
    for (int end; bar < Length(x); bar = end) {
        end = std::min(bar + BLOCK, Length(x));
        if (Sizes(x.subspan(bar, end - bar)) >= limit)
            break;
        for (int i = bar; i < end; ++i)
            result[i] = Currency::FromRaw(static_cast<std::int64_t>(step(carried, i)));
        DivideSmall(result.subspan(bar, end - bar), static_cast<double>(divisor));
    }
    return bar;
}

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
    return Sizes(x) < static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() / (n + 1));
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
    if (n < 1)
        return Zero(result);
    Int128 sum = 0;
    int i = 0;
    for (; i < std::min(n, Length(x)); ++i) {
        sum += x[i].Raw();
        result[i] = StoreQuotient(sum, i + 1);
    }

    // The sums of n values of less than SMALL / n stay small, and can be divided several at once.
    struct Sums {
        std::uint64_t sum;
    } carried{static_cast<std::uint64_t>(sum)};
    const auto step = [&](Sums& sums, int bar) {
        return sums.sum += static_cast<std::uint64_t>(x[bar].Raw()) - static_cast<std::uint64_t>(x[bar - n].Raw());
    };
    if (const int stop = DivideSmallSums(x, i, SMALL / n, n, carried, step, result); stop > i) {
        i = stop;
        sum = static_cast<std::int64_t>(carried.sum);
    }

    for (; i < Length(x); ++i) {
        sum += Int128(x[i].Raw()) - x[i - n].Raw();
        result[i] = StoreQuotient(sum, n);
    }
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
    if (x.empty())
        return;
    result[0] = x[0];
    if (n == -1)
        return Zero(result.subspan(1));

    // Each mean waits for the one before it, so the time is that of the step from one to the next, and a division
    // would be most of it. A product with the reciprocal guesses the quotient instead, and the remainder, exact while
    // the numerator is small, tells whether the guess is the nearest integer; a half, or a value too large, is divided
    // exactly. Every mean lies between the values before it, so the numerator is small while they are.
    const double weight = n - 1.0;
    const double divisor = n + 1.0;
    const double reciprocal = 1 / divisor;
    const double limit = n >= 1 ? static_cast<double>(SMALL) / divisor : 0;
    double mean = static_cast<double>(x[0].Raw());
    for (int i = 1; i < Length(x); ++i) {
        const auto value = static_cast<double>(x[i].Raw());
        if (std::fabs(value) < limit && std::fabs(mean) < limit) [[likely]] {
            const double numerator = 2 * value + weight * mean;
            const double guess = numerator * reciprocal + WHOLE - WHOLE;
            if (std::fabs(numerator - guess * divisor) * 2 < divisor) [[likely]] {
                mean = guess;
                result[i] = Currency::FromRaw(static_cast<std::int64_t>(guess));
                continue;
            }
        }
        result[i] = StoreQuotient(Int128(x[i].Raw()) * 2 + Int128(result[i - 1].Raw()) * (n - 1), n + 1);
        mean = static_cast<double>(result[i].Raw());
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

    // A weighted sum of values of less than SMALL / weights(n) stays small, and so does the plain one.
    struct Sums {
        std::uint64_t sum;
        std::uint64_t weighted;
    } carried{static_cast<std::uint64_t>(sum), static_cast<std::uint64_t>(weighted)};
    const auto step = [&](Sums& sums, int bar) {
        const auto value = static_cast<std::uint64_t>(x[bar].Raw());
        sums.weighted += value * n - sums.sum;
        sums.sum += value - static_cast<std::uint64_t>(x[bar - n].Raw());
        return sums.weighted;
    };
    const std::uint64_t limit = SMALL / static_cast<std::uint64_t>(weights(n));
    if (const int stop = DivideSmallSums(x, i, limit, weights(n), carried, step, result); stop > i) {
        i = stop;
        sum = static_cast<std::int64_t>(carried.sum);
        weighted = static_cast<std::int64_t>(carried.weighted);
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
