#pragma once

#include <benchmark/benchmark.h>

#include <functional>

/// A measured value that must stay at or below its bound. Define one at namespace scope:
///
///     const Figure lookup("core: lookup, 10,000 rows / 100 rows", 1.5, "x", [] { return Seconds(a) / Seconds(b); });
struct Figure {
    Figure(const char* name, double bound, const char* unit, std::function<double()> measure);

    const char* name;
    double bound;
    const char* unit;
    std::function<double()> measure;
};

/// The wall time of one iteration of `body`'s state loop: the best of several runs.
double Seconds(const std::function<void(benchmark::State&)>& body);

/// The same for a body of well under a millisecond, on a machine that other work shares: the best of many short runs,
/// since a long one takes in whatever else ran.
double BestSeconds(const std::function<void(benchmark::State&)>& body);
