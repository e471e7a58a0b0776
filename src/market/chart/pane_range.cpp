/*
 * Decides which entries a pane draws and which range of values its axis covers. CalcRange scans
 * the plotted series on the shown bars for their extremes, replaces these by a range around the
 * previous close for the main time-share pane, and then adjusts the result for sticks, flat data
 * and values near zero. Both public functions ask ShowsPrices whether the price bars belong to the
 * pane, so that the range covers the prices whenever they are drawn.
 */
#include "market/chart/pane_drawing.h"

#include <algorithm>
#include <cmath>

namespace {

// DrawCandles reads its arguments in this order, so it must not change.
constexpr const char* PRICE_SERIES[] = {"high", "low", "open", "close"};
constexpr double MIN_STICK_RANGE = 4;
constexpr int MIN_TREND_STEPS = 6;

struct Extremes {
    Currency low;
    Currency high;
};

bool ShowsPrices(const TTechClass& formula, bool isMain)
{
    // The formula's own setting wins; without one, only the main pane shows prices.
    return formula.Output().DrawK.value_or(isMain);
}

QStringList PricesAtHand(const TTechClass& formula)
{
    QStringList names;
    for (const char* name : PRICE_SERIES) {
        if (formula.FindSeries(name))
            names.append(name);
    }
    return names;
}

/// The arguments that are drawn against the value axis.
QStringList PlottedArguments(const DrawEntry& entry)
{
    switch (entry.kind) {
    case DrawKind::PloyLine:
    case DrawKind::DrawIcon:
    case DrawKind::DrawText:
        // The first argument is the condition or the like and not a height, so it must not stretch
        // the range.
        return entry.arguments.mid(1, 1);
    case DrawKind::StickLine:
        return entry.arguments.mid(0, 2);
    case DrawKind::DrawKLine:
        return entry.arguments.mid(0, 4);
    default:
        return entry.arguments.mid(0, 1);
    }
}

std::optional<Extremes> Scan(const PaneGeometry& geometry, const TTechClass& formula)
{
    QStringList names = ShowsPrices(formula, geometry.layout.isMain) ? PricesAtHand(formula) : QStringList();
    for (const DrawEntry& entry : formula.Output().DrawList)
        names += PlottedArguments(entry);

    std::optional<Extremes> seen;
    for (const QString& name : names) {
        const TValueList* series = formula.GetSeries(name);
        for (int bar = geometry.FirstBar; series && bar < geometry.EndBar; ++bar) {
            // Bars without a value are passed over, or they would distort the range.
            if (const Currency value = series->At(bar); value != NoValue)
                seen =
                    seen ? Extremes{std::min(seen->low, value), std::max(seen->high, value)} : Extremes{value, value};
        }
    }
    return seen;
}

/// The time-share's prices are shown as far above the previous close as below it.
Extremes AroundPreClose(const std::optional<Extremes>& seen, const ChartContent& content)
{
    const Currency preClose = content.PreClose();
    const Currency ceiling = content.RoundPrice(content.trendCeiling);
    const Currency floor = content.RoundPrice(content.trendFloor);
    Currency distance = preClose / 10;
    // Without values, without both limits, or with every value at the previous close, the distance
    // stays a tenth: a close of 10 gives 9 to 11.
    if (seen && ceiling > 0 && floor > 0 && !(seen->high == preClose && seen->low == preClose)) {
        // At least six steps of the last decimal, which is 0.06 with two decimals.
        const Currency least = Store(MIN_TREND_STEPS * std::pow(10.0, -content.decimals) * ONE);
        // The larger distance serves both sides: a close of 10 with extremes of 10.5 and 9.8 gives
        // 9.5 to 10.5.
        distance = std::max(
            {(std::max(ceiling, seen->high) - preClose).Abs(), (std::min(floor, seen->low) - preClose).Abs(), least});
    }
    return {preClose - distance, preClose + distance};
}

bool DrawsFromZero(const DrawEntry& entry)
{
    return entry.kind == DrawKind::VolStick || entry.style.contains("stick,");
}

} // namespace

std::vector<DrawEntry> EntriesToDraw(const TTechClass& formula, bool isMain)
{
    std::vector<DrawEntry> entries = formula.Output().DrawList;
    if (!ShowsPrices(formula, isMain) || !formula.FindSeries("close"))
        return entries;
    const QStringList prices = PricesAtHand(formula);
    const DrawEntry bars{prices.size() == 1 ? DrawKind::SyLine : DrawKind::DrawKLine, prices};
    // One price series is drawn as a line and all four as candles; two or three are not enough for
    // a candle.
    const bool drawable = prices.size() == 1 || prices.size() == std::ssize(PRICE_SERIES);
    // Prices go first so that the rest is drawn over them, and are left out if the formula already
    // begins with them.
    if (drawable && (entries.empty() || entries.front() != bars))
        entries.insert(entries.begin(), bars);
    return entries;
}

ValueRange CalcRange(const PaneGeometry& geometry, const TTechClass& formula, const ChartContent& content)
{
    std::optional<Extremes> seen = Scan(geometry, formula);
    if (seen)
        seen = Extremes{content.RoundPrice(seen->low), content.RoundPrice(seen->high)};
    if (geometry.layout.isMain && geometry.layout.timeShare && content.PreClose() > 0)
        seen = AroundPreClose(seen, content);

    // With nothing to measure, the axis runs from 0 to 100.
    const Extremes values = seen.value_or(Extremes{0, 100});
    ValueRange range{values.low.ToDouble(), values.high.ToDouble(),
                     std::ranges::any_of(formula.Output().DrawList, DrawsFromZero)};
    // Sticks need zero in the range, as they stand on it.
    if (range.hasSticks) {
        range.low = std::min(range.low, 0.0);
        range.high = std::max(range.high, MIN_STICK_RANGE);
    }
    // Opens up a flat range: 50 becomes 49.5 to 50.5.
    if (range.high == range.low) {
        range.high *= 1.01;
        range.low *= 0.99;
    }
    if (std::trunc(range.high * Currency::SCALE) == 0)
        range.high = 0;
    // A hair above zero, so that zero itself gets no grid line.
    if (std::trunc(range.low * Currency::SCALE) == 0)
        range.low = 0.00001;
    return range;
}
