/*
 * Keeps named series of bar values and finds them for formulas. Pushed bars and trade times go
 * into a source list, computed series into a results list of each store, and a lookup tries the
 * source first, so a source series hides a result of the same name. A part of "date" or "time" is
 * computed at its first use and from then on found like other results.
 */
#include "market/formula/series_store.h"

#include "market/formula/bar_time.h"
#include "market/formula/formula_text.h"
#include "platform/text.h"

#include <algorithm>

namespace {

constexpr std::size_t MAX_TRADE_TIMES = 2001;
constexpr int OPENING_MINUTE = 9 * 60 + 30;

struct DerivedSeries {
    const char* name;
    const char* source;
    std::int64_t (*value)(Currency);
};

// Each rule maps one source value to one result, so both series have the same length. Sunday is
// day 7 in Qt, so "week" gives 7 % 7 + 1 = 1 for it and 7 for Saturday. For 9:31 "fromopen" gives
// 9 * 60 + 31 - 570 = 1, and before 9:30 it is negative.
constexpr DerivedSeries DERIVED_SERIES[] = {
    {"datetoday", "date", [](Currency date) -> std::int64_t { return QDate(1990, 12, 19).daysTo(BarDate(date)); }},
    {"year", "date", [](Currency date) -> std::int64_t { return BarDate(date).year(); }},
    {"month", "date", [](Currency date) -> std::int64_t { return BarDate(date).month(); }},
    {"day", "date", [](Currency date) -> std::int64_t { return BarDate(date).day(); }},
    {"week", "date", [](Currency date) -> std::int64_t { return BarDate(date).dayOfWeek() % 7 + 1; }},
    {"hour", "time", BarHour},
    {"minute", "time", BarMinute},
    {"fromopen", "time", [](Currency time) { return BarHour(time) * 60 + BarMinute(time) - OPENING_MINUTE; }},
};

QTime ParseClockTime(const QString& text)
{
    // Text that does not fit the format gives an invalid time, for which `TradeTimes` skips the
    // section.
    return QTime::fromString(Trim(text), text.count(u':') == 2 ? "h:m:s" : "h:m");
}

std::vector<Currency> TradeTimes(const QString& sections)
{
    // "09:30-11:30,13:00-15:00" gives 121 values from 930 to 1130 and then 120 from 1301 to 1500,
    // 241 in all.
    std::vector<Currency> times;
    for (const QString& section : GetFields(sections, u',')) {
        const QTime start = ParseClockTime(section.section(u'-', 0, 0));
        const QTime end = ParseClockTime(section.section(u'-', 1, 1));
        if (!start.isValid() || !end.isValid())
            continue;
        // The minute in which a break ends is not a bar.
        for (int minute = times.empty() ? 0 : 1; minute <= start.secsTo(end) / 60; ++minute) {
            const QTime time = start.addSecs(minute * 60);
            if (times.size() < MAX_TRADE_TIMES)
                times.push_back(time.hour() * 100 + time.minute());
        }
    }
    return times;
}

} // namespace

bool BarSource::AppendValues(const QString& name, std::span<const Currency> values)
{
    return Add(name, values, false);
}

bool BarSource::InsertValues(const QString& name, std::span<const Currency> values)
{
    return Add(name, values, true);
}

bool BarSource::Add(const QString& name, std::span<const Currency> values, bool inFront)
{
    const QString key = LowerCase(name);
    const TValueList* existing = Find(key);
    // Checked before `FindOrAdd`, so that a refused call does not leave an empty series behind.
    if ((existing ? existing->Values.size() : 0) + values.size() > MAX_SERIES_LENGTH)
        return false;
    std::vector<Currency>& stored = series_.FindOrAdd(key).Values;
    // The block keeps its own order in front too, so it must come oldest first.
    stored.insert(inFront ? stored.begin() : stored.end(), values.begin(), values.end());
    return true;
}

void BarSource::DropLastBars(int count)
{
    for (const auto& series : series_.All()) {
        // The axis made by `SetTradeTimes` keeps its full day. A count above the length empties a
        // series, and a negative one changes nothing.
        if (series->Trimmable)
            series->Values.resize(series->Count() - std::clamp(count, 0, series->Count()));
    }
}

void BarSource::DropFirstBars(int count)
{
    for (const auto& series : series_.All()) {
        if (series->Trimmable)
            series->Values.erase(series->Values.begin(),
                                 series->Values.begin() + std::clamp(count, 0, series->Count()));
    }
}

void BarSource::SetTradeTimes(const QString& sections)
{
    TValueList& times = series_.FindOrAdd("time");
    times.Values = TradeTimes(sections);
    // Set after `FindOrAdd`, which marks a newly added series as trimmable.
    times.Trimmable = false;
}

int BarSource::BarCount() const
{
    if (series_.All().empty())
        return 0;
    const TValueList* axis = timeShare ? Find("time") : series_.All().front().get();
    return axis ? axis->Count() : 0;
}

TValueList* SeriesStore::Find(const QString& lowerName) const
{
    TValueList* series = source_.Find(lowerName);
    return series ? series : results_.Find(lowerName);
}

const TValueList* SeriesStore::FindSeries(const QString& name) const
{
    return Find(LowerCase(name));
}

TValueList* SeriesStore::Resolve(const QString& name) const
{
    const QString written = LowerCase(name);
    // The name as written goes before its alias, so a series that really has that name wins.
    if (TValueList* series = Find(written))
        return series;
    const QString meant = ResolveAlias(written);
    if (TValueList* series = Find(meant))
        return series;
    return meant == u"high" || meant == u"low" || meant == u"open" ? Find("close") : Derive(meant);
}

TValueList* SeriesStore::Derive(const QString& lowerName) const
{
    for (const DerivedSeries& rule : DERIVED_SERIES) {
        const TValueList* source = lowerName == QLatin1String(rule.name) ? Find(rule.source) : nullptr;
        if (!source)
            continue;
        // `Resolve` has found no series of this name, so this one starts empty. It does not follow
        // later changes of its source; `ForgetResults` or `FreeResults` makes the next use compute
        // it again.
        TValueList& series = results_.FindOrAdd(lowerName);
        std::ranges::transform(source->Values, std::back_inserter(series.Values), rule.value);
        return &series;
    }
    return nullptr;
}

TValueList& SeriesStore::NewSeries(const QString& name, int count, int written)
{
    if (TValueList* existing = Resolve(name)) {
        existing->Values.resize(count);
        return *existing;
    }
    TValueList& series = results_.FindOrAdd(LowerCase(name), written > 0);
    // Taken before the resize, which hides how many values are left over from an earlier run.
    const int held = std::min(series.Count(), count);
    series.Values.resize(count);
    // Clears the leftovers that the caller will not write. With 300 old values, `count` 250 and
    // `written` 240, bars 240 to 249 become 0. With 100 old values the resize has already zeroed
    // the rest, and the range is empty.
    std::fill(series.Values.begin() + std::clamp(written, 0, held), series.Values.begin() + held, Currency());
    return series;
}

int SeriesStore::GetDataLen(const QString& name) const
{
    if (name.isEmpty())
        return source_.BarCount();
    // Neither aliases nor derivation apply here, so a derived series that nobody has used yet has
    // length 0.
    const TValueList* series = FindSeries(name);
    return series ? series->Count() : 0;
}

int SeriesStore::GetCloseCount() const
{
    return GetDataLen("close");
}

int SeriesStore::IndexOfValue(const QString& name, Currency value) const
{
    const TValueList* series = FindSeries(name);
    if (!series)
        return -1;
    const auto found = std::ranges::find(series->Values, value);
    return found == series->Values.end() ? -1 : static_cast<int>(found - series->Values.begin());
}

Currency SeriesStore::GetFirstValue(const QString& name) const
{
    const TValueList* series = GetSeries(name);
    return series && series->Count() > 0 ? series->Values.front() : NoValue;
}

Currency SeriesStore::GetLastValue(const QString& name) const
{
    const TValueList* series = GetSeries(name);
    return series && series->Count() > 0 ? series->Values.back() : NoValue;
}
