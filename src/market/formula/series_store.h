#pragma once

#include "market/formula/value_list.h"

/// What the panes of a chart compute from: the bars pushed in by the market side, and the ware's quote.
class BarSource {
public:
    // Names may be in any case. A series that would pass `MAX_SERIES_LENGTH` stays as it is, and the answer is false.
    bool AppendValues(const QString& name, std::span<const Currency> values);
    bool InsertValues(const QString& name, std::span<const Currency> values); ///< In front.

    void DropLastBars(int count);
    void DropFirstBars(int count);
    void Clear() { series_.Clear(); }

    /// Builds the time-share's axis, the series "time", from sections such as "09:30-11:30,13:00-15:00".
    void SetTradeTimes(const QString& sections);

    TValueList* Find(const QString& lowerName) const { return series_.Find(lowerName); }

    /// The length of the first series; in the time-share that of "time", which covers the whole day.
    int BarCount() const;

    bool timeShare = false;
    Currency PreClose = NoValue;
    std::span<const Currency> DynaInfo; ///< The quote values; not owned.

private:
    bool Add(const QString& name, std::span<const Currency> values, bool inFront);

    SeriesList series_;
};

/// The series that one pane's formula sees: the shared source series, and then its own results.
class SeriesStore {
public:
    explicit SeriesStore(BarSource& source)
        : source_(source)
    {
    }

    const BarSource& Source() const { return source_; }

    /// Names may be in any case.
    const TValueList* FindSeries(const QString& name) const;

    /// Also knows the aliases, lets "close" stand in for missing prices, and derives the parts of "date" and "time".
    const TValueList* GetSeries(const QString& name) const { return Resolve(name); }

    /// The series of that name with `count` values, a source series too; new values are 0. The caller writes the
    /// first `written`, which in a series made anew are left as its memory held them.
    TValueList& NewSeries(const QString& name, int count, int written = 0);

    int GetDataLen(const QString& name = {}) const; ///< Without a name, the number of bars.
    int GetCloseCount() const;
    int IndexOfValue(const QString& name, Currency value) const; ///< -1 when there is none.
    Currency GetFirstValue(const QString& name) const;           ///< `NoValue` when there is none.
    Currency GetLastValue(const QString& name) const;

protected:
    void FreeResults() { results_.Clear(); }
    void ForgetResults() { results_.Recycle(); }

private:
    TValueList* Find(const QString& lowerName) const;
    TValueList* Resolve(const QString& name) const;
    TValueList* Derive(const QString& lowerName) const;

    BarSource& source_;
    mutable SeriesList results_; ///< Derived series join at their first use.
};
