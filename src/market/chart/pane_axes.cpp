#include "market/chart/draw_color.h"
#include "market/chart/pane_drawing.h"
#include "market/formula/bar_time.h"
#include "platform/format.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int GRID_DISTANCE = 36;
constexpr int LABEL_GAP = 10;
constexpr int MIN_LABEL_POINTS = 6;
constexpr int MIN_BARS_BETWEEN_RULES = 11;
constexpr int BARS_BETWEEN_TIMES = 30;
constexpr double LARGE_VALUE = 100;
constexpr double HUGE_VALUE = 100000;

bool HasGridLine(const PaneGeometry& geometry, int y)
{
    return y >= geometry.PlotTop && y < geometry.PlotBottom - 3;
}

bool IsHalfHour(Currency time)
{
    return BarMinute(time) % 30 == 0;
}

void DrawLeftLabel(const PaneDrawing& pane, int top, const QString& text, const QColor& color)
{
    if (pane.geometry.layout.showLeftAxis)
        pane.canvas.FittedText({0, top, pane.geometry.PlotLeft - 1, pane.canvas.TextHeight()}, Qt::AlignRight, text,
                               color, MIN_LABEL_POINTS);
}

/// The smallest of 0.01, 0.02, 0.05, 0.1 and so on that is greater than `least`.
std::optional<double> GridStep(double least)
{
    for (int exponent = 0; exponent <= 21; ++exponent) {
        for (const int hundredths : {1, 2, 5}) {
            if (const double step = hundredths * std::pow(10.0, exponent) / 100; step > least)
                return step;
        }
    }
    return std::nullopt;
}

void DrawKLineValues(const PaneDrawing& pane)
{
    const PaneGeometry& geometry = pane.geometry;
    const double low = geometry.range.low;
    const double high = geometry.range.high;
    const int plotHeight = geometry.PlotBottom - geometry.PlotTop;
    const std::optional<double> step =
        GridStep((high - low) / (plotHeight / GRID_DISTANCE + 1)); // NOLINT(bugprone-integer-division): whole lines
    if (high == low || plotHeight <= 1 || !step)
        return;

    const bool staysCentred = high >= LARGE_VALUE && high < HUGE_VALUE;
    const int textHeight = pane.canvas.TextHeight();
    for (std::int64_t index = Nearest(std::floor(low / *step)) + 1; index <= Nearest(std::trunc(high / *step));
         ++index) {
        const Currency value = Store(index * *step * ONE);
        const int y = geometry.ValueToY(value);
        if (y < geometry.PlotTop)
            break;
        if (HasGridLine(geometry, y))
            pane.canvas.DottedLine(geometry.PlotLeft, geometry.PlotRight + 1, y);
        const int top = y - textHeight / 2;
        DrawLeftLabel(pane, staysCentred ? top : std::min(top, geometry.PlotBottom - textHeight),
                      GridLabel(value, *step, geometry.range), Qt::white);
    }
}

/// The change against the previous close, or in a lower pane the share of the highest value.
QString PercentLabel(const PaneDrawing& pane, Currency value)
{
    if (!pane.geometry.layout.isMain)
        return Format("%.f", value.ToDouble() / pane.geometry.range.high * 100) + u'%';
    const Currency preClose = pane.content.PreClose();
    if (preClose <= 0)
        return {};
    const QString change = Format("%.2f", (value - preClose) * 100 / preClose) + u'%';
    return change.startsWith(u'-') ? change : u'+' + change;
}

void DrawTimeShareValues(const PaneDrawing& pane)
{
    const PaneGeometry& geometry = pane.geometry;
    const auto [low, high, hasSticks] = geometry.range;
    const int plotHeight = geometry.PlotBottom - geometry.PlotTop;
    const int room = std::min(plotHeight / GRID_DISTANCE, hasSticks ? ToPixel(high - low) : plotHeight);
    // An even number of bands puts a line on the previous close.
    const int bands = std::max(room / 2 * 2, 1);
    for (int line = 0; line <= bands; ++line) {
        const int y = geometry.PlotTop + plotHeight * line / bands;
        if (!HasGridLine(geometry, y))
            continue;
        pane.canvas.HLine(geometry.PlotLeft, geometry.PlotRight + 1, y, DrawColor.DotColor);
        if (high <= 0)
            continue;
        const Currency value =
            Store((low + (high - low) / bands * (bands - line)) * ONE).RoundTo(pane.content.decimals);
        const QColor color = hasSticks ? Qt::yellow : DrawColor.Against(value, pane.content.PreClose());
        const int top = y - pane.canvas.TextHeight() / 2;
        DrawLeftLabel(pane, top, Format(hasSticks ? "%.f" : pane.content.priceFormat, value), color);
        pane.canvas.Text(geometry.PlotRight + 2, top, PercentLabel(pane, value), color);
    }
}

void DrawHalfHourRules(const PaneDrawing& pane, const TValueList& times)
{
    const PaneGeometry& geometry = pane.geometry;
    for (int bar = 0; bar < times.Count(); ++bar) {
        const int x = geometry.BarCenterX(bar);
        if (IsHalfHour(times.At(bar)) && x > geometry.PlotLeft + LABEL_GAP && x < geometry.PlotRight - LABEL_GAP) {
            pane.canvas.VLine(x, geometry.PlotTop, geometry.PlotBottom + 1, DrawColor.DotColor);
            bar += MIN_BARS_BETWEEN_RULES - 1;
        }
    }
}

int AxisTextTop(const PaneDrawing& pane)
{
    return (pane.geometry.PlotBottom + pane.canvas.Height() - pane.canvas.TextHeight()) / 2;
}

void DrawTimes(const PaneDrawing& pane, const TValueList& times)
{
    const auto& [canvas, geometry, formula, content] = pane;
    canvas.Fill(Bounds(0, geometry.PlotBottom, canvas.Width(), canvas.Height()), DrawColor.BackColor);
    canvas.HLine(0, canvas.Width(), geometry.PlotBottom, DrawColor.FrameColor);

    const int limit = geometry.PlotRight + (geometry.layout.showRightAxis ? AXIS_WIDTH : 0);
    std::optional<int> previousEnd;
    for (int bar = geometry.FirstBar; bar < times.Count(); ++bar) {
        if (!IsHalfHour(times.At(bar)))
            continue;
        const QString label = FormatBarTime(times.At(bar));
        const int width = canvas.TextWidth(label);
        int x = std::max(geometry.BarLeftX(bar) - width / 2, 0);
        if (x + width > limit)
            x = geometry.PlotRight - 1 - width;
        if (previousEnd && x <= *previousEnd + LABEL_GAP)
            continue;
        canvas.Text(x, AxisTextTop(pane), label, Qt::white);
        previousEnd = x + width;
        bar += BARS_BETWEEN_TIMES - 1;
    }
}

/// Month and day for minute bars, else year and month; the larger unit only when it has changed. Empty when neither
/// has.
QString DateLabel(QDate date, QDate labelled, bool minuteBars)
{
    const auto units = [&](QDate day) {
        return minuteBars ? std::pair(day.month(), day.day()) : std::pair(day.year(), day.month());
    };
    const auto [large, small] = units(date);
    if (large != units(labelled).first)
        return Format("%.02d%.02d", large, small);
    return small != units(labelled).second ? Format("%.02d", small) : QString();
}

void DrawDates(const PaneDrawing& pane, const TValueList& dates)
{
    const auto& [canvas, geometry, formula, content] = pane;
    canvas.HLine(0, canvas.Width(), geometry.PlotBottom + 1, DrawColor.FrameColor);
    const int top = AxisTextTop(pane) + 1;
    DrawLeftLabel(pane, top, content.PeriodCaption(), Qt::white);

    QDate labelled;
    int freeFrom = 0;
    for (int bar = geometry.FirstBar; bar < geometry.EndBar; ++bar) {
        const int x = geometry.BarLeftX(bar) + 1;
        const QDate date = BarDate(dates.At(bar));
        const QString label = x < freeFrom ? QString() : DateLabel(date, labelled, IsMinutePeriod(content.period));
        if (label.isEmpty())
            continue;
        canvas.Text(x, top, label, Qt::white);
        labelled = date;
        freeFrom = x + canvas.TextWidth(label) + LABEL_GAP + 1;
    }
}

} // namespace

QString GridLabel(Currency value, double step, const ValueRange& range)
{
    const bool whole = step >= 1 && (range.high >= LARGE_VALUE || range.hasSticks);
    return Format(whole ? "%.f" : "%.2f", value);
}

void DrawValueAxis(const PaneDrawing& pane)
{
    if (!pane.geometry.layout.timeShare)
        return DrawKLineValues(pane);
    DrawTimeShareValues(pane);
    if (const TValueList* times = pane.formula.FindSeries("time"))
        DrawHalfHourRules(pane, *times);
}

void DrawTimeAxis(const PaneDrawing& pane)
{
    const bool timeShare = pane.geometry.layout.timeShare;
    if (const TValueList* series = pane.formula.FindSeries(timeShare ? "time" : "date"))
        timeShare ? DrawTimes(pane, *series) : DrawDates(pane, *series);
    pane.canvas.HLine(0, pane.canvas.Width(), pane.canvas.Height() - 1, DrawColor.FrameColor);
}
