#include "tests/market/formula/formula_fixture.h"

#include "market/formula/fixed_point.h"
#include "market/formula/window_functions.h"

#include <functional>
#include <optional>
#include <random>

namespace {

using Raw = std::vector<std::int64_t>;

/// Each function as its definition reads, on one window at a time.
class Naive {
public:
    Naive(const Raw& x, int n)
        : x_(x)
        , n_(n)
    {
    }

    Int128 Ma(int i) const { return Divide(Sum(i), std::min(n_, i + 1)); }

    Int128 Ema(int i) const
    {
        Int128 mean = x_[0];
        for (int k = 1; k <= i; ++k)
            mean = Divide(Int128(x_[k]) * 2 + mean * (n_ - 1), n_ + 1);
        return mean;
    }
    Int128 Sum(int i) const { return Total(i - n_ + 1, i); }
    Int128 Hhv(int i) const { return i < n_ ? NoValue.Raw() : *std::max_element(&x_[i - n_], &x_[i] + 1); }
    Int128 Llv(int i) const { return i < n_ ? NoValue.Raw() : *std::min_element(&x_[i - n_], &x_[i] + 1); }
    Int128 Var(int i) const { return Divide(Squares(i), Int128(n_) * n_ * (n_ - 1) * Currency::SCALE); }
    Int128 Varp(int i) const { return Divide(Squares(i), Int128(n_) * n_ * n_ * Currency::SCALE); }
    Int128 Devsq(int i) const { return Divide(Squares(i), Int128(n_) * n_ * Currency::SCALE); }
    Int128 Std(int i) const
    {
        return std::llrint(std::sqrt(static_cast<long double>(Squares(i)) / n_ / n_ / (n_ - 1)));
    }
    Int128 Stdp(int i) const { return std::llrint(std::sqrt(static_cast<long double>(Squares(i)) / n_ / n_ / n_)); }

    Int128 Wma(int i) const
    {
        const int bars = std::min(n_, i + 1);
        Int128 sum = 0;
        for (int k = 0; k < bars; ++k)
            sum += Int128(x_[i - k]) * (bars - k);
        return Divide(sum, bars * (bars + 1) / 2);
    }

    Int128 Xma(int i) const
    {
        const int side = n_ - (n_ / 2 + 1);
        const int last = std::min(i + side, static_cast<int>(x_.size()) - 1);
        return Divide(Total(i - side, last), last - std::max(i - side, 0) + 1);
    }

    Int128 Slope(int i) const
    {
        const int h = i < n_ ? (i + 2) / 2 : (n_ + 1) / 2;
        Int128 divisor = 0;
        for (int j = i < n_ ? 0 : 1; j <= std::min(i, n_); ++j)
            divisor += Int128(h - j) * (h - j);
        return Divide(h * (i < n_ ? Total(0, i) : Total(i - n_, i - 1)), divisor);
    }

private:
    static Int128 Divide(Int128 sum, Int128 count) { return DivideHalfEven(sum, count); }

    Int128 Total(int first, int last) const
    {
        return std::accumulate(&x_[std::max(first, 0)], &x_[last] + 1, Int128());
    }

    /// The squared deviations from the mean, times n².
    Int128 Squares(int bar) const
    {
        const int i = std::max(bar, n_);
        const Int128 sum = Sum(i);
        Int128 squares = 0;
        for (int k = i - n_ + 1; k <= i; ++k)
            squares += (Int128(x_[k]) * n_ - sum) * (Int128(x_[k]) * n_ - sum);
        return squares;
    }

    const Raw& x_;
    int n_;
};

constexpr std::pair<const char*, Int128 (Naive::*)(int) const> FUNCTIONS[] = {
    {"MA", &Naive::Ma},   {"SUM", &Naive::Sum},   {"HHV", &Naive::Hhv},     {"LLV", &Naive::Llv},
    {"WMA", &Naive::Wma}, {"XMA", &Naive::Xma},   {"SLOPE", &Naive::Slope}, {"VAR", &Naive::Var},
    {"STD", &Naive::Std}, {"VARP", &Naive::Varp}, {"STDP", &Naive::Stdp},   {"DEVSQ", &Naive::Devsq},
};

/// The series R of one function of X, from the definition.
Series Defined(Int128 (Naive::*function)(int) const, const Raw& x, int n)
{
    const Naive naive(x, n);
    Series values(x.size());
    for (int i = 0; i < std::ssize(x); ++i)
        values[i] = Currency::TryFromRaw((naive.*function)(i)).value_or(0);
    return values;
}

} // namespace

TEST_F(FormulaTest, LongSeriesAgreeExactlyWithTheDefinitions)
{
    // Longer than the stretches that are summed and divided together: prices; prices with an amount too large to divide
    // in floating point far into them; and amounts of either sign, where EMA meets halves that a product with the
    // reciprocal of N + 1 = 196 misses.
    std::mt19937_64 random(11);
    Raw prices(1700);
    for (std::int64_t& price : prices)
        price = 1'000'000 + std::uniform_int_distribution(-5'000, 5'000)(random) * 100;
    Raw jump = prices;
    jump[1300] = 4'000'000'000'000'000'255;
    Raw halves(1700);
    std::ranges::generate(halves, [&] { return std::uniform_int_distribution<std::int64_t>(-1e12, 1e12)(random); });

    constexpr std::pair<const char*, Int128 (Naive::*)(int) const> DEFINITIONS[] = {
        {"MA", &Naive::Ma}, {"EMA", &Naive::Ema}, {"WMA", &Naive::Wma}, {"STD", &Naive::Std}, {"HHV", &Naive::Hhv}};
    const Raw* const SERIES[] = {&prices, &jump, &halves};
    for (int series = 0; series < std::ssize(SERIES); ++series) {
        const Raw& raw = *SERIES[series];
        Series values(raw.size());
        std::ranges::transform(raw, values.begin(), Currency::FromRaw);
        source.Clear();
        source.AppendValues("x", values);
        for (const int n : {2, 20, 195, 250}) {
            for (const auto& [name, definition] : DEFINITIONS) {
                // The root of a spread of such an amount is good to a unit or so, here as in the definition.
                if (&raw == &jump && name == std::string_view("STD"))
                    continue;
                const QString formula = QString("R:=%1(X,%2)").arg(name).arg(n);
                EXPECT_EQ(Run(formula), Defined(definition, raw, n)) << formula << " of series " << series;
            }
        }
    }
}

TEST_F(FormulaTest, SlidingWindowsAgreeExactlyWithRescanning)
{
    // In ten-thousandths: many ties, prices, volumes, amounts of either sign, and large amounts that hardly move.
    const std::pair<std::int64_t, std::int64_t> ranges[] = {{0, 5},
                                                            {90'000, 110'000},
                                                            {0, 10'000'000'000'000},
                                                            {-1'000'000'000'000'000, 1'000'000'000'000'000},
                                                            {9'000'000'000'000'000, 9'000'000'000'100'000}};
    std::mt19937_64 random(7);
    for (const auto& [least, most] : ranges) {
        Raw raw(400);
        std::ranges::generate(
            raw, [&, spread = std::uniform_int_distribution(least, most)]() mutable { return spread(random); });
        Series values(raw.size());
        std::ranges::transform(raw, values.begin(), Currency::FromRaw);
        source.Clear();
        source.AppendValues("x", values);

        for (const int n : {2, 3, 20, 199, 250}) {
            const Naive naive(raw, n);
            for (const auto& [name, function] : FUNCTIONS) {
                for (int i = 0; i < std::ssize(raw); ++i)
                    values[i] = Currency::TryFromRaw((naive.*function)(i)).value_or(0);
                const QString formula = QString("R:=%1(X,%2)").arg(name).arg(n);
                EXPECT_EQ(Run(formula), values) << formula << " up to " << most;
            }
        }
    }
}

TEST_F(FormulaTest, EveryBarIsWrittenWhateverTheCountAndTheLength)
{
    // A run's result takes over the memory of the last run's, whose values no bar may keep: not with N below 1 or
    // beyond the bars, nor where a rule gives no value. N is the first value of a series, which changes between runs.
    const struct {
        const char* function;
        int n;
        const char* expected;
    } cases[] = {
        {"MA", 0, "0 0 0 0 0 0"},       {"MA", 9, "1 2 2 3 3.2 3.5"},
        {"EMA", -1, "1 0 0 0 0 0"},     {"EMA", 9, "1 1.4 1.52 2.416 2.7328 3.1862"},
        {"WMA", -2, "0 0 0 0 0 0"},     {"WMA", 9, "1 2.3333 2.1667 3.7 3.8 4.1429"},
        {"FORECAST", 0, "0 0 0 0 0 0"}, {"SUM", -1, "0 0 0 0 0 0"},
        {"COUNT", -1, "0 0 0 0 0 0"},   {"REF", -2, "2 6 4 5 0 0"},
        {"XMA", 0, "0 0 0 0 0 0"},      {"HHV", -1, "0 0 0 0 0 0"},
        {"LLV", 9, "- - - - - -"},      {"SLOPE", 1, "0 0 0 0 0 0"},
    };
    for (const auto& [function, n, expected] : cases) {
        source.Clear();
        Feed("x", "1 3 2 6 4 5");
        Feed("n", "2 0 0 0 0 0");
        Run(QString("R:=%1(X,N)").arg(function));
        source.Find("n")->Values[0] = n;
        pane.Execute();
        EXPECT_EQ(Result(), Numbers(expected)) << function << " with N = " << n;
    }
}

TEST_F(FormulaTest, TheSpreadOfValuesTooLargeToSumIsStillRight)
{
    Feed("x", "0 900000000000001 900000000000003 900000000000005");
    EXPECT_EQ(Run("R:=STD(X,3)"), Numbers("2 2 2 2"));
    EXPECT_EQ(Run("R:=DEVSQ(X,3)"), Numbers("8 8 8 8"));
}

namespace {

/// Where `actual` first differs from `expected`, for a message that names the bar.
std::optional<std::size_t> FirstDifference(const Series& actual, const Series& expected)
{
    const auto [differs, _] = std::ranges::mismatch(actual, expected);
    return differs == actual.end() && actual.size() == expected.size()
               ? std::nullopt
               : std::optional(static_cast<std::size_t>(differs - actual.begin()));
}

/// `raw` less the least amount that leaves it `residue` modulo `modulus`.
std::int64_t DownTo(std::int64_t raw, Int128 residue, Int128 modulus)
{
    const Int128 excess = ((Int128(raw) - residue) % modulus + modulus) % modulus;
    return static_cast<std::int64_t>(raw - excess);
}

} // namespace

TEST(WindowFunctions, ExponentialMeansAreTheExactQuotientsWhateverTheOperands)
{
    // R[i] = (2 X[i] + (N - 1) R[i-1]) / (N + 1) divided exactly, halves to even, each R stored, for counts that
    // leave a large or a small divisor, none or either sign. The values straddle 2^51 / (N + 1), up to which a
    // quotient is first guessed in floating point; others span the whole range or are prices. Where N + 1 is a
    // multiple of 4 a numerator can be a half, and one series is made of halves and their neighbours.
    constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();
    std::mt19937_64 random(29);
    const auto uniform = [&](std::int64_t least, std::int64_t most) {
        return std::uniform_int_distribution(least, most)(random);
    };
    constexpr int LENGTH = 25'000;
    for (const int n : {1, 2, 3, 4, 7, 19, 20, 195, 196, 250, 1023, 65'535, 999'999, 999'999'999, 1'000'000'000, 0, -2,
                        -3, -1'000'000'000}) {
        const std::int64_t limit = n >= 1 ? (std::int64_t(1) << 51) / (n + 1) : std::int64_t(1) << 51;
        const std::function<std::int64_t(int, Int128)> kinds[] = {
            [&](int, Int128) { return uniform(-limit - 3, limit + 3); },
            [&](int, Int128) { return uniform(-MOST, MOST); },
            [&](int i, Int128) {
                constexpr std::int64_t EDGES[] = {0, 1, -1, MOST, -MOST};
                const std::int64_t edge = EDGES[uniform(0, 4)];
                return i % 3 == 0 ? edge : uniform(0, 1) ? limit - uniform(0, 1) : -limit + uniform(-1, 0);
            },
            [&](int, Int128 mean) {
                // 2 X + (N - 1) R at (N + 1) / 2 modulo N + 1, or a step of 2 beside it.
                const Int128 divisor = n + 1;
                if (n < 1 || divisor % 4 != 0)
                    return 1'000'000 + uniform(-5'000, 5'000) * 100;
                const Int128 wanted = (divisor / 2 - Int128(n - 1) * mean) / 2;
                const std::int64_t near =
                    divisor < limit ? uniform(-limit + n + 1, limit - 1) : uniform(-MOST / 2, MOST / 2);
                return DownTo(near, wanted, divisor / 2) + uniform(-1, 1) * uniform(0, 1);
            },
        };
        for (int kind = 0; kind < std::ssize(kinds); ++kind) {
            Series x(LENGTH);
            Series defined(LENGTH);
            for (int i = 0; i < LENGTH; ++i) {
                x[i] = Currency::FromRaw(kinds[kind](i, i == 0 ? 0 : defined[i - 1].Raw()));
                const Int128 numerator = i == 0 ? 0 : Int128(x[i].Raw()) * 2 + Int128(defined[i - 1].Raw()) * (n - 1);
                defined[i] = i == 0 ? x[0] : StoreExact(DivideHalfEven<Int128>(numerator, n + 1));
            }
            Series computed(LENGTH, Currency::FromRaw(-1));
            window::ExponentialMean(x, n, computed);
            const std::optional<std::size_t> bar = FirstDifference(computed, defined);
            EXPECT_FALSE(bar) << "EMA(X," << n << ") of kind " << kind << " at bar " << *bar << ": X " << x[*bar].Raw()
                              << ", R " << defined[*bar].Raw() << ", computed " << computed[*bar].Raw() << ", R before "
                              << defined[std::max<std::size_t>(*bar, 1) - 1].Raw();
        }
    }
}

TEST(WindowFunctions, MeansOfTheLargestValuesSummedIn64BitsAreExact)
{
    // A sum over N bars of values below 2^51 / N in size (2^51 / (N(N+1)/2) for WMA) is summed in 64 bits and divided
    // in floating point. Values at either end of that range give the largest sums; values beyond it, in the first N
    // bars, at one bar of a later stretch of 512 or at the last bar, send the rest of the series the exact way, as do
    // values just beyond it throughout.
    std::mt19937_64 random(31);
    const auto uniform = [&](std::int64_t least, std::int64_t most) {
        return std::uniform_int_distribution(least, most)(random);
    };
    for (const int n : {1, 2, 3, 4, 7, 20, 250, 511, 512, 513, 4096, 70'000, 0, -1}) {
        const int length = 1700 + std::clamp(n, 0, 5000);
        for (const bool weighted : {false, true}) {
            const std::int64_t bars = std::max(n, 1);
            const std::int64_t limit = (std::int64_t(1) << 51) / (weighted ? bars * (bars + 1) / 2 : bars);
            const std::function<std::int64_t(int)> kinds[] = {
                [&](int) { return limit - 1; },
                [&](int) { return -limit; },
                [&](int) { return uniform(0, 1) ? limit - 1 : -limit; },
                [&](int) { return uniform(-limit, limit - 1); },
                [&](int i) { return i == n + 700 ? limit : uniform(-limit, limit - 1); },
                [&](int i) { return i == length - 1 ? -limit - 1 : limit - 1; },
                [&](int i) { return i < n ? 2 * limit - 1 : uniform(-limit, limit - 1); },
                [&](int) { return -limit - 1; },
                [&](int) { return -limit - uniform(0, 1); },
                [&](int) { return uniform(limit, 2 * limit - 1); },
                [&](int) { return -uniform(limit + 1, 2 * limit); },
            };
            for (int kind = 0; kind < std::ssize(kinds); ++kind) {
                Raw raw(length);
                for (int i = 0; i < length; ++i)
                    raw[i] = kinds[kind](i);
                Series x(length);
                std::ranges::transform(raw, x.begin(), Currency::FromRaw);

                // Sums from the definitions, by totals of X and of i X up to each bar.
                std::vector<Int128> totals(length + 1);
                std::vector<Int128> moments(length + 1);
                for (int i = 0; i < length; ++i) {
                    totals[i + 1] = totals[i] + raw[i];
                    moments[i + 1] = moments[i] + Int128(raw[i]) * i;
                }
                Series defined(length);
                for (int i = 0; i < length && n >= 1; ++i) {
                    const int first = std::max(i - n + 1, 0);
                    const Int128 sum = totals[i + 1] - totals[first];
                    const Int128 count = i - first + 1;
                    // Bar `first` weighs 1, the last bar `count`.
                    const Int128 weightedSum = moments[i + 1] - moments[first] - sum * (first - 1);
                    defined[i] = weighted ? StoreExact(DivideHalfEven(weightedSum, count * (count + 1) / 2))
                                          : StoreExact(DivideHalfEven(sum, count));
                }
                Series computed(length, Currency::FromRaw(-1));
                (weighted ? window::WeightedMean : window::Mean)(x, n, computed);
                const std::optional<std::size_t> bar = FirstDifference(computed, defined);
                EXPECT_FALSE(bar) << (weighted ? "WMA(X," : "MA(X,") << n << ") of kind " << kind << " at bar " << *bar
                                  << ": " << computed[*bar].Raw() << " for " << defined[*bar].Raw();
            }
        }
    }
}

TEST(WindowFunctions, QuotientsDividedInFloatingPointRoundAsTheExactOnes)
{
    // Small numerators are divided in floating point. Around 2^51, 2^52, 2^53 and beyond, of either sign, by divisors
    // great and small, of either sign, at halves and beside them: every quotient is the exact one, halves to even.
    // The listed ones are those that a double quotient rounds the wrong way.
    struct Case {
        Int128 numerator;
        std::int64_t divisor;
    };
    std::vector<Case> cases = {
        {-6'336'880'842'537'139, 619'995'393},  {5'997'648'932'974'782, 554'824'831},
        {-5'506'225'896'286'237, 76'958'325},   {-9'203'955'396'296'622, 1'070'522'699},
        {-11'175'350'477'902'898, 888'194'907}, {-10'292'331'468'455'173, 937'012'345},
    };
    std::mt19937_64 random(37);
    const auto uniform = [&](std::int64_t least, std::int64_t most) {
        return std::uniform_int_distribution(least, most)(random);
    };
    for (const int bits : {51, 52, 53, 62}) {
        for (int i = 0; i < 125'000; ++i) {
            const std::int64_t divisor = uniform(1, std::int64_t(1) << uniform(1, bits)) * (uniform(0, 1) ? 1 : -1);
            const std::int64_t near = (std::int64_t(1) << bits) + uniform(-4096, 4096);
            // The multiple of the divisor nearest that, and a half of the divisor more, less one, or as it falls.
            const Int128 whole = Int128(near) / divisor * divisor;
            const Int128 numerator =
                whole + divisor / 2 + Int128(uniform(-1, 1)) * uniform(0, 1) + Int128(uniform(0, 3)) * uniform(-9, 9);
            cases.push_back({uniform(0, 1) ? numerator : -numerator, divisor});
        }
    }
    for (const auto& [numerator, divisor] : cases) {
        const Currency exact = StoreExact(DivideHalfEven<Int128>(numerator, divisor));
        ASSERT_EQ(StoreQuotient(numerator, divisor), exact) << static_cast<double>(numerator) << " / " << divisor;
    }
}
