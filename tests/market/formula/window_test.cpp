#include "tests/market/formula/formula_fixture.h"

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

} // namespace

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

TEST_F(FormulaTest, TheSpreadOfValuesTooLargeToSumIsStillRight)
{
    Feed("x", "0 900000000000001 900000000000003 900000000000005");
    EXPECT_EQ(Run("R:=STD(X,3)"), Numbers("2 2 2 2"));
    EXPECT_EQ(Run("R:=DEVSQ(X,3)"), Numbers("8 8 8 8"));
}
