/*
 * Draws the two boxes that label a position on a pane: the value at a row, just right of the plot,
 * and the date or time of a bar, at the bottom edge. Each function first leaves when the position
 * is outside its area, then turns it into text, and hands that to DrawLabelBox, which moves the
 * box to where it fits. The geometry must already have its bars and range, since both the checks
 * and the value are worked out from them.
 */
#include "market/chart/chart_captions.h"
#include "market/chart/pane_drawing.h"
#include "market/formula/bar_time.h"
#include "platform/format.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor LABEL_COLOR(0, 97, 255);
constexpr int VALUE_LABEL_WIDTH = 52;
constexpr int TOO_MANY_DIGITS = 13;

struct ValueFormat {
    QString format;
    double divisor = 1;
};

/// How to show `value` with about `digits` digits.
ValueFormat MakeValueFormat(int digits, double value)
{
    // The length includes a minus sign, so negative values reach each limit one digit sooner.
    const int length = static_cast<int>(Format("%.f", value).size());
    if (length >= TOO_MANY_DIGITS)
        return {"%8.2f"};
    // With 7 digits, 123.4 has length 3 and becomes "%3.2f".
    if (length < digits - 1)
        return {Format("%%%d.%df", length, std::min(digits - length, 2))};
    // With 7 digits, 123456789 has length 9, so it is divided by 100 to fit.
    return {Format("%%%d.0f", digits), std::pow(10.0, std::max(length - digits, 0))};
}

/// Right of and above the point, where there is room for that. Gives the box's left edge.
int DrawLabelBox(Canvas& canvas, int x, int y, const QString& text)
{
    QRect box(x, y, canvas.TextWidth(text) + 5, canvas.TextHeight() + 2);
    if (x + box.width() > canvas.Width())
        box.translate(-box.width(), 0);
    // DrawTimeLabel passes the canvas height as `y` and relies on this step to bring its box up
    // into view.
    if (y >= box.height())
        box.translate(0, -box.height());
    canvas.Fill(box, LABEL_COLOR);
    canvas.Frame(box, Qt::white);
    canvas.Text(box.left() + 2, box.top() + 1, text, Qt::white);
    return box.left();
}

QString TimeLabel(const TTechClass& formula, int bar)
{
    const TValueList* dates = formula.FindSeries("date");
    const TValueList* times = formula.FindSeries("time");
    const QDate date = dates ? BarDate(dates->At(bar)) : QDate();
    if (!date.isValid())
        return times ? FormatBarTime(times->At(bar)) : QString();
    if (times)
        return Format("%.02d-%.02d-%.02d ", date.year() % 100, date.month(), date.day())
               + FormatBarTime(times->At(bar));
    // Qt counts weekdays from 1 for Monday, so Week begins with Monday.
    return Format("%.04d-%.02d-%.02d(%s)", date.year(), date.month(), date.day(),
                  MarketCaptions().Week.at(date.dayOfWeek() - 1));
}

} // namespace

std::optional<int> DrawValueLabel(const PaneDrawing& pane, int y)
{
    const auto& [canvas, geometry, formula, content] = pane;
    if (!geometry.layout.timeShare || y < geometry.PlotTop || y > canvas.Height())
        return std::nullopt;
    // The reverse of ValueToY, without its rounding: with a high of 20 and 10 pixels a unit, 50
    // rows below PlotTop is 15.
    const double value = geometry.range.high - (y - geometry.PlotTop) / geometry.Scale;
    const auto [format, divisor] = MakeValueFormat(VALUE_LABEL_WIDTH / std::max(canvas.TextWidth("8"), 1) - 1, value);
    const QString text = Format(format, Store(value / divisor * ONE).RoundTo(content.decimals));
    return DrawLabelBox(canvas, geometry.PlotRight + 1, y + 1, text);
}

void DrawTimeLabel(const PaneDrawing& pane, int x, int bar)
{
    const auto& [canvas, geometry, formula, content] = pane;
    if (x < geometry.PlotLeft || bar >= std::min(geometry.barCount, geometry.EndBar)
        || geometry.BottomHeight < canvas.TextHeight())
        return;
    if (const QString text = TimeLabel(formula, bar); !text.isEmpty())
        DrawLabelBox(canvas, x, canvas.Height(), text);
}
