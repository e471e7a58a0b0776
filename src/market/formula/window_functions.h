#pragma once

// The functions that look at a window of `n` bars. `x` and `result` have the same length and do not overlap, and a bar
// that a function does not write keeps its value. All but `AverageDeviation` take the same time for every `n`.

#include "platform/currency.h"

#include <span>

namespace window {

using Input = std::span<const Currency>;
using Output = std::span<Currency>;

void Mean(Input x, int n, Output result);
void Sum(Input x, int n, Output result);
void CountPositive(Input x, int n, Output result);
void SumIsPositive(Input x, int n, Output result);
void Earlier(Input x, int n, Output result);
void ExponentialMean(Input x, int n, Output result);
void WeightedMean(Input x, int n, Output result);
void Forecast(Input x, int n, Output result);
void CenteredMean(Input x, int n, Output result);
void Highest(Input x, int n, Output result);
void Lowest(Input x, int n, Output result);
void Slope(Input x, int n, Output result);
void BackSet(Input x, int n, Output result);
void Filter(Input x, int n, Output result);

// These start at bar `n`, whose value the bars before it take too.
void SampleDeviation(Input x, int n, Output result);
void PopulationDeviation(Input x, int n, Output result);
void SampleVariance(Input x, int n, Output result);
void PopulationVariance(Input x, int n, Output result);
void SquaredDeviations(Input x, int n, Output result);
void AverageDeviation(Input x, int n, Output result);

} // namespace window
