/*
 * Searches the first `count_` series by exact name; those behind them are spare objects left by
 * `Recycle`, which the next additions take over.
 */
#include "market/formula/value_list.h"

TValueList* SeriesList::Find(const QString& name) const
{
    for (const auto& series : All()) {
        if (series->Name == name)
            return series.get();
    }
    return nullptr;
}

TValueList& SeriesList::FindOrAdd(const QString& name, bool keepValues)
{
    if (TValueList* found = Find(name))
        return *found;
    // Memory is allocated only when no spare is left.
    if (count_ == series_.size())
        series_.push_back(std::make_unique<TValueList>());
    TValueList& series = *series_[count_++];
    series.Name = name;
    if (!keepValues)
        series.Values.clear();
    series.Trimmable = true;
    return series;
}

void SeriesList::Clear()
{
    series_.clear();
    count_ = 0;
}
