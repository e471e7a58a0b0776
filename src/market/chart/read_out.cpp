/*
 * Gathers the figures of one bar as text rows and draws them in a box below the pane's title.
 * DrawInfoBox limits the cursor to an existing bar, then ReadOutRows has a RowList look up series
 * by name in the pane's formula, and the number of rows found decides the height of the box. A
 * time-share chart gets the minute rows, any other style the K-line rows.
 */
#include "market/chart/chart_captions.h"
#include "market/chart/draw_color.h"
#include "market/chart/pane_drawing.h"
#include "market/formula/bar_time.h"
#include "platform/format.h"

#include <algorithm>

namespace {

constexpr int WAN = 10'000;
constexpr int YI = 100'000'000;
constexpr int SMALLEST_POINTS = 8;

QString Plain(Currency number)
{
    return FormatNumber("0.##", number);
}

QString Quantity(Currency number)
{
    // Exactly 100,000,000 is still written in full here, unlike in Amount; 250,000,000 becomes
    // 2.5亿.
    return number > YI ? FormatNumber("0.##亿", number / YI) : Plain(number);
}

QString Amount(Currency number)
{
    if (number >= YI)
        return FormatNumber("0.##亿", number / YI);
    // The smaller unit starts only at 1,000,000: 1,234,500 becomes 123.45万, while 999,999 is
    // written in full.
    return number >= 100 * WAN ? FormatNumber("0.##万", number / WAN) : Plain(number);
}

// `whole` must not be zero; both callers test that it is positive first. 5 of 200 gives 2.50%.
QString Percent(Currency part, Currency whole)
{
    return FormatNumber("0.00%", part * 100 / whole);
}

/// Gathers the rows of one bar. A figure whose series is missing is left out with its caption.
class RowList {
public:
    RowList(const TTechClass& formula, const ChartContent& content, int bar)
        : formula_(formula)
        , content_(content)
        , bar_(bar)
    {
    }

    void AddKLine();
    void AddMinute();

    std::vector<ReadOutRow> rows;

private:
    // Empty only when the formula has no series of that name. `barsBack` counts towards older
    // bars.
    std::optional<Currency> Value(const QString& name, int barsBack = 0) const
    {
        const TValueList* series = formula_.FindSeries(name);
        return series ? std::optional(series->At(bar_ - barsBack)) : std::nullopt;
    }

    // Adds two rows, the caption and below it the value. The caption row keeps the default colour
    // and side of ReadOutRow.
    void Add(const QString& caption, const QString& text, const QColor& color, Qt::AlignmentFlag side = Qt::AlignRight)
    {
        rows.push_back({caption});
        rows.push_back({text, color, side});
    }

    void AddPrice(const QString& caption, const QString& name, Currency reference)
    {
        if (const std::optional<Currency> price = Value(name))
            Add(caption, content_.FormatPrice(*price), DrawColor.Against(*price, reference));
    }

    void AddVolume(const QString& caption, const QString& name, QString (*format)(Currency))
    {
        if (const std::optional<Currency> number = Value(name))
            Add(caption, format(*number), DrawColor.VolumeColor);
    }

    void AddChange(Currency close, Currency previous);

    const TTechClass& formula_;
    const ChartContent& content_;
    const ChartCaptions& captions_ = MarketCaptions();
    int bar_;
};

void RowList::AddKLine()
{
    // Without a date the bar can't be named, so the list stays empty and DrawInfoBox draws
    // nothing.
    const std::optional<Currency> date = Value("date");
    if (!date)
        return;
    QString when = date->ToString();
    // With a time series the text becomes month, day, hour and minute of two digits each: 15
    // March, 9:35 gives 03150935.
    if (const std::optional<Currency> time = Value("time"))
        when =
            Format("%.2d%.2d%.2d%.2d", BarDate(*date).month(), BarDate(*date).day(), BarHour(*time), BarMinute(*time));
    Add(captions_.KLineDate, when, Qt::white, Qt::AlignHCenter);

    // The four prices are coloured against the close of the bar before. Without a close series the
    // reference is 0.
    const Currency previous = Value("close", 1).value_or(0);
    AddPrice(captions_.KLineOpen, "open", previous);
    AddPrice(captions_.KLineHigh, "high", previous);
    AddPrice(captions_.KLineLow, "low", previous);
    AddPrice(captions_.KLineClose, "close", previous);
    if (Value("vol") && Value("hold").value_or(0) > 0)
        Add(captions_.KLineChnageRate, Percent(*Value("vol"), *Value("hold")), DrawColor.VolumeColor);
    if (const std::optional<Currency> close = Value("close"))
        AddChange(*close, previous);
    AddVolume(captions_.KLineVol, "vol", Quantity);
    AddVolume(captions_.KLineAmount, "amount", Amount);
    AddVolume(captions_.KLineHoldNum, "hold", Plain);
}

// The percentage goes in a third row without a caption of its own. From 10 to 10.5 the rows show
// the difference 0.5 and 5.00%. A previous close that is not positive gives zeros, which also
// avoids dividing by it.
void RowList::AddChange(Currency close, Currency previous)
{
    const QColor color = DrawColor.Against(close, previous);
    Add(captions_.KLineUpRate, previous > 0 ? content_.FormatPrice(close - previous) : "0", color);
    rows.push_back({previous > 0 ? Percent(close - previous, previous) : "0%", color, Qt::AlignRight});
}

void RowList::AddMinute()
{
    const std::optional<Currency> time = Value("time");
    if (!time)
        return;
    // Here the reference is one price for all bars, not the bar before as in AddKLine.
    const Currency preClose = content_.PreClose();
    Add(captions_.MLineTime, FormatBarTime(*time), Qt::white, Qt::AlignHCenter);
    AddPrice(captions_.MLineContPrice, "close", preClose);
    if (const std::optional<Currency> close = Value("close"))
        Add(captions_.MLineUpLose, content_.FormatPrice(*close - preClose), DrawColor.Against(*close, preClose));
    // The second argument is the name of a series, though it comes from the captions. It has to
    // match the name that the formula gives its average line.
    AddPrice(captions_.MLineAvg, captions_.MinLineAvg, preClose);
    AddVolume(captions_.MLineVol, "vol", Plain);
    AddVolume(captions_.MLineHoldNum, "hold", Quantity);
}

} // namespace

std::vector<ReadOutRow> ReadOutRows(const TTechClass& formula, const ChartContent& content, int bar)
{
    RowList list(formula, content, bar);
    content.IsTimeShare() ? list.AddMinute() : list.AddKLine();
    return list.rows;
}

void DrawInfoBox(const PaneDrawing& pane, int cursorBar)
{
    const auto& [canvas, geometry, formula, content] = pane;
    // Must come before the clamp below, whose upper limit would otherwise be under its lower one.
    if (geometry.EndBar < 1)
        return;
    const std::vector<ReadOutRow> rows = ReadOutRows(formula, content, std::clamp(cursorBar, 0, geometry.EndBar - 1));
    if (rows.empty())
        return;

    const int rowHeight = canvas.TextHeight() + 2;
    // One row more than there are leaves space at the bottom: 9 rows of height 16 make a box of 10
    // * 16 + 3 = 163.
    const QRect box = Bounds(0, geometry.TitleHeight, AXIS_WIDTH, static_cast<int>(rows.size() + 1) * rowHeight + 3);
    canvas.Fill(box, DrawColor.BackColor);
    canvas.Frame(box, Qt::white);
    QRect cell(1, box.top() + 2, AXIS_WIDTH - 2, canvas.TextHeight());
    for (const ReadOutRow& row : rows) {
        // The comparison counts as 1 or 0, so left-aligned text moves one pixel away from the
        // frame.
        canvas.FittedText(cell.translated(row.side == Qt::AlignLeft, 0), row.side, row.text, row.color,
                          SMALLEST_POINTS);
        cell.translate(0, rowHeight);
    }
}
