#include "market/chart/chart_pane.h"

#include "core/logs/debug_output.h"
#include "market/chart/chart_captions.h"
#include "market/chart/draw_color.h"
#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>

namespace {

constexpr char MARKER[] = "q";
constexpr int MARKER_REACH = 5;
constexpr int HEADER_HEIGHT = 15;
constexpr int MARK_LENGTH = 11;
constexpr int MARK_GAP = 2;

QString Caption(const FormulaOutput& output)
{
    return output.TechTitle + UpperCase(output.TechName);
}

QString HeaderText(const ChartContent& content)
{
    QString period = content.PeriodCaption();
    if (period.isEmpty())
        return content.WareTitle();
    if (content.cqcxKind != ckNormal)
        period +=
            u' '
            + (content.cqcxKind == ckBefore ? MarketCaptions().RecoverPowerBefore : MarketCaptions().RecoverPowerAfter);
    return content.WareTitle() + u'<' + period + u'>';
}

} // namespace

void ChartPane::DrawLine(Canvas& canvas, PaneLayout layout, const ChartView& view)
{
    showTitle_ = showTitle_ || !Caption(formula_.Output()).isEmpty();
    layout.showTitle = showTitle_;
    geometry_ = PaneGeometry(layout, {canvas.Width(), canvas.Height()}, canvas.TextHeight());
    const int bars = formula_.GetDataLen();
    if (layout.timeShare)
        geometry_.ShowTimeShare(formula_.GetCloseCount(), bars);
    else
        geometry_.ShowKLines(view.leftBar, view.spacing, bars);

    markers_.clear();
    drawn_ = false;
    if (layout.timeShare && bars == 0)
        return DebugOut("TTechClass.DrawLine:: GetDataLen = 0");
    if (!geometry_.hasRoom)
        return;
    drawn_ = true;
    entries_ = EntriesToDraw(formula_, layout.isMain);
    geometry_.SetRange(CalcRange(geometry_, formula_, content_));
    ReportMissingPrices();
    FindMarkers(canvas);

    DrawTitle(canvas);
    DrawValueAxis(On(canvas));
    for (const DrawEntry& entry : entries_)
        DrawPlotEntry(On(canvas), entry);
    DrawFrame(canvas);
    if (layout.showBottomAxis)
        DrawTimeAxis(On(canvas));
    if (layout.isMain)
        DrawHeader(canvas);
    if (layout.isMain && !layout.timeShare)
        DrawHighAndLow(canvas);
}

std::optional<int> ChartPane::DrawCursorLayer(Canvas& canvas, const ChartView& view, int cursorY,
                                              std::optional<QPoint> mouse) const
{
    if (!drawn_)
        return std::nullopt;
    const int pointed = view.showCursor && view.cursor != NO_CURSOR ? geometry_.XToIndex(view.cursor.x()) : -1;
    if (geometry_.layout.showTitle)
        DrawTitleValues(canvas,
                        pointed >= geometry_.FirstBar && pointed < geometry_.EndBar ? pointed : geometry_.EndBar - 1);
    DrawMarkers(canvas, mouse);
    DrawTimeLabel(On(canvas), view.cursor.x(), view.cursorBar);
    return DrawValueLabel(On(canvas), cursorY);
}

void ChartPane::DrawReadOut(Canvas& canvas, int cursorBar) const
{
    DrawInfoBox(On(canvas), cursorBar);
}

bool ChartPane::MouseOverMarker(QPoint mouse) const
{
    return std::ranges::any_of(markers_, [&](const Marker& marker) { return marker.hotArea.contains(mouse); });
}

int ChartPane::CloseY(int bar) const
{
    const TValueList* close = formula_.FindSeries("close");
    return close && bar > 0 && bar < close->Count() ? geometry_.ValueToY(close->At(bar)) : -1;
}

void ChartPane::ReportMissingPrices()
{
    for (const DrawEntry& entry : entries_) {
        const QString price = entry.arguments.value(1);
        if ((entry.kind == DrawKind::DrawText || entry.kind == DrawKind::DrawIcon) && !formula_.GetSeries(price))
            formula_.Report("变量名: " + price + " 没有定义!");
    }
}

void ChartPane::FindMarkers(const Canvas& canvas)
{
    const TValueList* dates = formula_.FindSeries("date");
    const bool hasBodies = !geometry_.layout.timeShare && formula_.Output().KStyle == CandleStyle::Bar
                           && std::ranges::count(entries_, DrawKind::DrawKLine, &DrawEntry::kind) > 0;
    if (!dates || !hasBodies || !content_.hasExRights)
        return;
    const QPoint reach(canvas.TextWidth(MARKER) / 2 + MARKER_REACH, canvas.TextHeight() / 2 + MARKER_REACH);
    for (int bar = geometry_.FirstBar; bar < geometry_.EndBar; ++bar) {
        if (!content_.hasExRights(static_cast<int>(dates->At(bar).Round())))
            continue;
        const int x = geometry_.BarCenterX(bar);
        const int y = geometry_.PlotBottom;
        markers_.push_back({x, Bounds(x - reach.x(), y - reach.y(), x + MARKER_REACH, y + MARKER_REACH)});
    }
}

void ChartPane::DrawMarkers(Canvas& canvas, std::optional<QPoint> mouse) const
{
    const QFont usual = canvas.Font();
    const int top = geometry_.PlotBottom - canvas.TextHeight() / 2;
    for (const Marker& marker : markers_) {
        const bool hot = mouse && marker.hotArea.contains(*mouse);
        canvas.SetFont(hot ? ChartFont(13) : usual);
        canvas.Text(marker.x - canvas.TextWidth(MARKER) / 2, hot ? top - 6 : top, MARKER, DrawColor.RiseColor);
    }
    canvas.SetFont(usual);
}

void ChartPane::DrawTitle(Canvas& canvas)
{
    titleX_ = geometry_.PlotLeft;
    const FormulaOutput& output = formula_.Output();
    const QString caption = Caption(output);
    if (caption.isEmpty())
        return;
    canvas.Text(titleX_ + 2, geometry_.TitleTop, caption, DrawColor.TitleColor);
    titleX_ += canvas.TextWidth(caption) + 3;
    if (output.InputParams.empty())
        return;

    QStringList values;
    for (const InputParam& param : output.InputParams)
        values.append(QString::number(param.Value));
    const QString list = u'(' + values.join(u',') + u')';
    canvas.Text(titleX_, geometry_.TitleTop, list, DrawColor.TitleColor);
    titleX_ += canvas.TextWidth(list) + 3;
}

void ChartPane::DrawTitleValues(Canvas& canvas, int bar) const
{
    int x = titleX_;
    for (const DrawEntry& entry : entries_) {
        const std::optional<QColor> color = TitleColorOf(On(canvas), entry);
        QString text = entry.arguments.value(0);
        const TValueList* series = formula_.GetSeries(text);
        if (!color || (!geometry_.layout.timeShare && !series))
            continue;
        if (!geometry_.layout.timeShare)
            text = UpperCase(text) + Format(":%.4f", series->At(bar));
        const int width = canvas.TextWidth(text);
        if (x + 2 + width < geometry_.PlotRight)
            canvas.Text(x + 2, geometry_.TitleTop, text, *color);
        x += width + 5;
    }
}

void ChartPane::DrawFrame(Canvas& canvas) const
{
    canvas.VLine(geometry_.PlotLeft, geometry_.TitleTop, canvas.Height(), DrawColor.FrameColor);
    canvas.VLine(geometry_.PlotRight, geometry_.TitleTop - 1, canvas.Height(), DrawColor.FrameColor);
    canvas.HLine(0, canvas.Width(), geometry_.TitleTop - 1, DrawColor.FrameColor);
}

void ChartPane::DrawHeader(Canvas& canvas) const
{
    canvas.SetFont(CaptionFont(9));
    canvas.CellText({1, 1, canvas.Width(), HEADER_HEIGHT}, Qt::AlignLeft, HeaderText(content_), Qt::white);
    canvas.SetFont(ChartFont());
    canvas.HLine(0, canvas.Width(), 0, DrawColor.FrameColor);
}

void ChartPane::DrawHighAndLow(Canvas& canvas) const
{
    const TValueList* high = formula_.FindSeries("high");
    const TValueList* low = formula_.FindSeries("low");
    if (!high || !low || geometry_.EndBar <= geometry_.FirstBar)
        return;
    int highest = geometry_.FirstBar;
    int lowest = geometry_.FirstBar;
    for (int bar = geometry_.FirstBar; bar < geometry_.EndBar; ++bar) {
        highest = high->At(bar) > high->At(highest) ? bar : highest;
        lowest = low->At(bar) < low->At(lowest) ? bar : lowest;
    }
    DrawMark(canvas, highest, high->At(highest));
    DrawMark(canvas, lowest, low->At(lowest));
}

/// An arrow at the price, with its figure on the right unless only the left has room.
void ChartPane::DrawMark(Canvas& canvas, int bar, Currency price) const
{
    const int x = geometry_.BarCenterX(bar);
    const int y = geometry_.ValueToY(price);
    const QString text = content_.FormatPrice(price);
    const int length = canvas.TextWidth(text) + MARK_LENGTH + MARK_GAP;
    const bool onLeft = geometry_.BarLeftX(geometry_.EndBar) < x + length && x - length > AXIS_WIDTH;
    const int side = onLeft ? -1 : 1;
    canvas.HLine(x, x + side * MARK_LENGTH, y, Qt::white);
    canvas.VLine(x + side * 2, y - 1, y + 2, Qt::white);
    canvas.VLine(x + side * 3, y - 2, y + 3, Qt::white);
    canvas.Text(onLeft ? x - length : x + MARK_LENGTH + MARK_GAP, y - canvas.TextHeight() / 2, text, Qt::white);
}
