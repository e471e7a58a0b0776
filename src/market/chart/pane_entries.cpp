/*
 * Draws a formula's entries into the plot, and turns its colour and style words into colours and
 * pens. DrawPlotEntry makes an EntryPainter for one entry and picks the drawing method by the
 * entry's kind. The methods find their series through the entry's arguments and place them with
 * the pane's geometry, whose shown bars and range must be set by then. Some kinds take their
 * colours from arguments and others from the style list; TitleColorOf follows the same split, so
 * that a title's colour agrees with what is drawn.
 */
#include "market/chart/chart_captions.h"
#include "market/chart/draw_color.h"
#include "market/chart/pane_drawing.h"
#include "platform/color.h"
#include "platform/text.h"

#include <algorithm>
#include <array>

namespace {

// The LIGHT names are the darker colours, and formulas in use rely on that.
constexpr std::pair<const char*, Color> NAMED_COLORS[] = {
    {"COLORBLACK", clBlack},      {"COLORBLUE", clBlue},
    {"COLORGREEN", clLime},       {"COLORCYAN", clAqua},
    {"COLORRED", clRed},          {"COLORMAGENTA", clFuchsia},
    {"COLORBROWN", clMaroon},     {"COLORLIGHTGRAY", clSilver},
    {"COLORGRAY", clGray},        {"COLORLIGHTBLUE", clNavy},
    {"COLORLIGHTGREEN", clGreen}, {"COLORLIGHTCYAN", clTeal},
    {"COLORLIGHTRED", clMaroon},  {"COLORLIGHTMAGENTA", clPurple},
    {"COLORYELLOW", clYellow},    {"COLORWHITE", clWhite},
};

/// A word that begins with several of these has the last one's style.
constexpr std::pair<const char*, Qt::PenStyle> LINE_STYLES[] = {{"linedash", Qt::DashLine},
                                                                {"linedot", Qt::DotLine},
                                                                {"linedashdot", Qt::DashDotLine},
                                                                {"linedashdotdot", Qt::DashDotDotLine}};

constexpr int HEX_COLOR_DIGITS = 6;
// Bodies of this width or less get no ticks for open and close, just the line from high to low.
constexpr int MIN_TICKED_BODY = 4;

/// One entry on its way into the plot. It draws nothing when a series of its is missing.
class EntryPainter {
public:
    EntryPainter(const PaneDrawing& pane, const DrawEntry& entry)
        : pane_(pane)
        , canvas_(pane.canvas)
        , geometry_(pane.geometry)
        , entry_(entry)
    {
    }

    void DrawLine();
    void DrawColorSticks();
    void DrawVolumeSticks();
    void DrawStickLines();
    void DrawPartLine();
    void DrawCandles();
    void DrawTexts();
    void DrawIcons();

private:
    /// Calls `draw(bar, values...)` for each shown bar with the values of the first `Count` arguments.
    template <int Count, typename Draw>
    void ForEachBar(Draw draw) const
    {
        std::array<const TValueList*, Count> series;
        for (int index = 0; index < Count; ++index)
            series[index] = Series(index);
        if (std::ranges::count(series, nullptr) > 0)
            return;
        // Each series gives one value, passed in the order of the arguments, so `draw` must take
        // exactly `Count` values after the bar.
        for (int bar = geometry_.FirstBar; bar < geometry_.EndBar; ++bar)
            std::apply([&](auto*... each) { draw(bar, each->At(bar)...); }, series);
    }

    // An argument that the entry lacks is looked up as an empty string, so a short list causes no
    // access out of range.
    const TValueList* Series(int index) const { return pane_.formula.GetSeries(entry_.arguments.value(index)); }
    QColor ColorOf(int index) const { return ParseColor(entry_.arguments.value(index), pane_.formula.Output()); }
    QPen Pen() const { return ApplyStyle(entry_.style, pane_.formula.Output()); }
    QPoint PointOf(int bar, Currency value) const { return {geometry_.BarCenterX(bar), geometry_.ValueToY(value)}; }
    QRect Body(int bar, int y1, int y2) const;
    int FirstBarOfLine() const;

    // These are references, so a painter must not outlive the pane and entry it was made for.
    const PaneDrawing& pane_;
    Canvas& canvas_;
    const PaneGeometry& geometry_;
    const DrawEntry& entry_;
};

// The two rows may come in either order. Equal rows give a height of zero, so callers that need
// something visible must keep them apart.
QRect EntryPainter::Body(int bar, int y1, int y2) const
{
    return {geometry_.BarLeftX(bar), std::min(y1, y2), ToPixel(geometry_.BodyWidth), std::abs(y1 - y2)};
}

/// There is no average price before the day's first trade.
int EntryPainter::FirstBarOfLine() const
{
    int bar = geometry_.FirstBar;
    const TValueList* volumes = pane_.formula.FindSeries("vol");
    if (volumes && geometry_.layout.timeShare && geometry_.layout.isMain
        && SameText(entry_.arguments.first(), MarketCaptions().MinLineAvg)) {
        // With volumes 0, 0, 500 from bar 0 the line starts at bar 2. Without any trade this ends
        // at EndBar, and the line has no points.
        while (bar < geometry_.EndBar && volumes->At(bar) <= 0)
            ++bar;
    }
    return bar;
}

// An argument that names a series gives a line through its values. One that has a single value
// instead gives a level line, which runs on past the plot to the canvas's right edge.
void EntryPainter::DrawLine()
{
    QPolygon points;
    if (const TValueList* series = Series(0)) {
        for (int bar = FirstBarOfLine(); bar < geometry_.EndBar; ++bar)
            points.append(PointOf(bar, series->At(bar)));
    } else if (const std::optional<Scaled> level = pane_.formula.GetValue(entry_.arguments.first())) {
        const int y = geometry_.ValueToY(Store(*level));
        points = {{geometry_.PlotLeft, y}, {canvas_.Width(), y}};
    }
    canvas_.Polyline(points, Pen());
}

void EntryPainter::DrawColorSticks()
{
    // ValueToY stops at the plot's bottom, so when the range begins above zero the sticks stand on
    // the bottom instead.
    const int zero = geometry_.ValueToY(0.0);
    // ForEachBar checks the series only for the sticks, so the zero line needs its own check.
    if (Series(0))
        canvas_.HLine(geometry_.PlotLeft, geometry_.PlotRight, zero, ColorOf(3));
    ForEachBar<1>([&, up = ColorOf(1), down = ColorOf(2)](int bar, Currency value) {
        // A value of exactly zero takes the `down` colour.
        canvas_.VLine(geometry_.BarCenterX(bar), geometry_.ValueToY(value), zero, value > 0 ? up : down);
    });
}

void EntryPainter::DrawVolumeSticks()
{
    const int base = geometry_.BaseLine();
    ForEachBar<3>([&, up = ColorOf(3), down = ColorOf(4)](int bar, Currency volume, Currency open, Currency close) {
        if (volume <= 0)
            return;
        // Keeps even the smallest volume one row high: with the base at 200, a top that comes out
        // at 200 or 201 becomes 199.
        const int top = std::min(geometry_.ValueToY(volume), base - 1);
        if (geometry_.layout.timeShare)
            canvas_.VLine(geometry_.BarCenterX(bar), top, base, Qt::yellow);
        else if (open > close)
            canvas_.Fill(Body(bar, top, base), down);
        else
            canvas_.Frame(Body(bar, top, base), up);
    });
}

void EntryPainter::DrawStickLines()
{
    // Unlike ValueToY this measures from the base line, adds no half pixel and has no lower limit,
    // so a value below the range goes beneath the base line.
    const auto y = [&](Currency value) {
        return geometry_.BaseLine() - ToPixel((value.ToDouble() - geometry_.range.low) * geometry_.Scale);
    };
    // The `down` colour comes before the `up` colour here, the reverse of the order in
    // DrawColorSticks and DrawPartLine.
    ForEachBar<2>([&, down = ColorOf(2), up = ColorOf(3)](int bar, Currency from, Currency to) {
        canvas_.VLine(geometry_.BarLeftX(bar) + ToPixel(geometry_.BodyWidth / 2), y(from), y(to),
                      to >= from ? up : down);
    });
}

void EntryPainter::DrawPartLine()
{
    // Points lie in the middle of the bar's whole spacing, gap included, and not in the middle of
    // its body.
    const auto point = [&](int bar, Currency value) {
        return QPoint(geometry_.BarLeftX(bar) + ToPixel(geometry_.Spacing / 2), geometry_.ValueToY(value));
    };
    Currency previous;
    ForEachBar<1>([&, up = ColorOf(1), down = ColorOf(2)](int bar, Currency value) {
        if (bar > geometry_.FirstBar)
            canvas_.Polyline({point(bar - 1, previous), point(bar, value)}, value > previous ? up : down);
        // Must come after the drawing, which needs the value of the bar before. The first shown
        // bar only stores its value, so n bars give n - 1 segments, each coloured by its own
        // change; no change counts as `down`.
        previous = value;
    });
}

void EntryPainter::DrawCandles()
{
    if (geometry_.layout.timeShare || !pane_.formula.FindSeries("date"))
        return;
    const bool ticked = pane_.formula.Output().KStyle == CandleStyle::Usa;
    ForEachBar<4>([&](int bar, Currency high, Currency low, Currency open, Currency close) {
        const QColor color = close > open ? DrawColor.RiseBarColor : close < open ? DrawColor.FallBarColor : Qt::white;
        const int x = geometry_.BarCenterX(bar);
        const int yOpen = geometry_.ValueToY(open);
        // Adds one row when open and close share one: with both at 120 the close moves to 121, and
        // the body is one row high instead of none.
        const int yClose = geometry_.ValueToY(close) + (geometry_.ValueToY(close) == yOpen);
        const QRect body = Body(bar, yOpen, yClose);
        // The body is painted over this line, which hides the part inside a rising candle.
        canvas_.VLine(x, geometry_.ValueToY(high), geometry_.ValueToY(low), color);
        if (!ticked && body.width() > 1) {
            // A rising candle is filled twice, the second time one pixel smaller in the background
            // colour, which leaves a hollow box with a thin outline.
            canvas_.Fill(body, color);
            if (close > open)
                canvas_.Fill(body.adjusted(1, 1, -1, -1), DrawColor.BackColor);
        } else if (ticked && body.width() > MIN_TICKED_BODY) {
            // The opening price is a tick to the left of the line, the closing price one to the
            // right.
            canvas_.HLine(body.left() + 1, x, yOpen, color);
            canvas_.HLine(x, body.right() + 1, yClose, color);
        }
    });
}

void EntryPainter::DrawTexts()
{
    const QString text = entry_.arguments.value(2).remove(u'\'');
    ForEachBar<2>([&, color = Pen().color()](int bar, Currency condition, Currency price) {
        // Only a condition of exactly 1 marks a bar; other values that are not zero draw nothing.
        if (condition == 1)
            canvas_.Text(geometry_.BarCenterX(bar), geometry_.ValueToY(price), text, color);
    });
}

void EntryPainter::DrawIcons()
{
    // Loaded once from the program's resources, before the loop, and then drawn at every marked
    // bar.
    const QImage icon(":/IC" + entry_.arguments.value(2));
    ForEachBar<2>([&](int bar, Currency condition, Currency price) {
        if (condition == 1)
            canvas_.Picture(PointOf(bar, price), icon);
    });
}

} // namespace

QColor ParseColor(const QString& word, const FormulaOutput& output)
{
    // A word without "COLOR" is taken as the name of a constant, looked up in lower case. A
    // constant that does not exist gives an empty text, which matches no colour and ends as white.
    const QString text = UpperCase(ContainsText(word, "COLOR") ? word : output.Constants.value(LowerCase(word)));
    for (const auto& [name, color] : NAMED_COLORS) {
        if (text == QLatin1String(name))
            return ToQColor(color);
    }
    // Exactly six digits must follow "COLOR". "COLOR0000FF" gives the digits "0000FF", read as
    // 255. For "COLORABC" the last six characters are "LORABC", the comparison fails, and the
    // result is white.
    const QString digits = text.right(HEX_COLOR_DIGITS);
    const std::optional<int> color = text == "COLOR" + digits ? ParseInt(u'$' + digits) : std::nullopt;
    return ToQColor(color.value_or(clWhite));
}

QPen ApplyStyle(const QString& style, const FormulaOutput& output)
{
    QPen pen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QLatin1String thick("linethick");
    for (const QString& word : style.split(u',')) {
        for (const auto& [start, lineStyle] : LINE_STYLES) {
            // The search goes on after a match: "linedashdotdot" matches three of the words and
            // must end with the last, so longer words have to stay behind their beginnings in
            // LINE_STYLES.
            if (word.startsWith(QLatin1String(start)))
                pen.setStyle(lineStyle);
        }
        // Case matters in this test, so style words are expected in lower case. Of several colour
        // words the last one counts.
        if (word.startsWith(u"color"))
            pen.setColor(ParseColor(word, output));
        // Reads a single digit: "linethick3" gives 3, "linethick12" gives 1. A missing digit or a
        // zero leaves the width at 1.
        if (const int width = word.startsWith(thick) ? ParseInt(word.mid(thick.size(), 1)).value_or(0) : 0)
            pen.setWidth(width);
    }
    return pen;
}

void DrawPlotEntry(const PaneDrawing& pane, const DrawEntry& entry)
{
    EntryPainter painter(pane, entry);
    switch (entry.kind) {
    case DrawKind::SyLine:
        return painter.DrawLine();
    case DrawKind::ColorStick:
        return painter.DrawColorSticks();
    case DrawKind::VolStick:
        return painter.DrawVolumeSticks();
    case DrawKind::StickLine:
        return painter.DrawStickLines();
    case DrawKind::PartLine:
        return painter.DrawPartLine();
    case DrawKind::DrawKLine:
        return painter.DrawCandles();
    case DrawKind::DrawText:
        return painter.DrawTexts();
    case DrawKind::DrawIcon:
        return painter.DrawIcons();
    case DrawKind::PloyLine:
    case DrawKind::Twr:
    case DrawKind::Btx:
        return;
    }
}

std::optional<QColor> TitleColorOf(const PaneDrawing& pane, const DrawEntry& entry)
{
    const FormulaOutput& output = pane.formula.Output();
    switch (entry.kind) {
    case DrawKind::ColorStick:
    case DrawKind::VolStick:
        return std::nullopt;
    case DrawKind::DrawKLine:
        return pane.geometry.layout.timeShare ? std::optional<QColor>(Qt::white) : std::nullopt;
    case DrawKind::StickLine:
        // The colour that DrawStickLines uses for a rise.
        return ParseColor(entry.arguments.value(3), output);
    case DrawKind::PartLine:
        // The colour that DrawPartLine uses for a rise.
        return ParseColor(entry.arguments.value(1), output);
    default:
        return ApplyStyle(entry.style, output).color();
    }
}
