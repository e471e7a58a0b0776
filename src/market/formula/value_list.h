#pragma once

#include "platform/currency.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

/// Marks a bar that has no result.
inline constexpr Currency NoValue = -10000000;

inline constexpr int MAX_SERIES_LENGTH = 50000;

/// A named series: one value for each bar, the oldest first.
struct TValueList {
    QString Name; ///< In lower case.
    std::vector<Currency> Values;
    bool Trimmable = true; ///< It loses values when bars are dropped.

    int Count() const { return static_cast<int>(Values.size()); }

    /// 0 outside the series.
    Currency At(int bar) const { return bar >= 0 && bar < Count() ? Values[bar] : Currency(); }
};

/// Series in the order in which they were made. Names are given in lower case, and a series never moves.
class SeriesList {
public:
    TValueList* Find(const QString& name) const;

    /// A series that is added empty, or with `keepValues` with whatever values the memory that it takes over held.
    TValueList& FindOrAdd(const QString& name, bool keepValues = false);
    void Clear();

    /// Empties the list but keeps the memory for the series that are added next.
    void Recycle() { count_ = 0; }

    std::span<const std::unique_ptr<TValueList>> All() const { return {series_.data(), count_}; }

private:
    std::vector<std::unique_ptr<TValueList>> series_;
    std::size_t count_ = 0;
};
