// The chart's data and settings. Its drawing is in tech_view_drawing.cpp, its keys and mouse in tech_view_input.cpp.

#include "market/chart/tech_view_control.h"

#include "core/host/host_link.h"
#include "market/chart/chart_pane.h"
#include "market/chart/cqcx_menu.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ini_file.h"
#include "platform/library.h"

#include <QMetaMethod>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int DEFAULT_PANES = 3;
constexpr int MAX_MARKET_LEVEL = 10;
constexpr int MAX_DECIMALS = 15;

TcqcxKind ConfiguredCqcxKind()
{
    const int kind = IniFile(LibraryFolder() + "Config.ini").ReadInteger("Config", "cqcx");
    // A number in the file that is neither of the two adjusted kinds falls back to the unadjusted
    // one, so the cast can't yield an unknown kind.
    return kind == ckBefore || kind == ckAfter ? static_cast<TcqcxKind>(kind) : ckNormal;
}

} // namespace

TTechViewControl::TTechViewControl(QWidget* parent)
    : QWidget(parent)
{
    // Qt then no longer clears the background, so painting has to cover every pixel of the exposed
    // area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    source_.DynaInfo = content_.quote;
    // Every pane exists from the start, shown or not. So SetFormula can fill a hidden pane, and
    // changing the number of panes creates and destroys none.
    for (int index = 0; index < MAX_PANES; ++index)
        panes_.push_back(std::make_unique<ChartPane>(source_, content_));
    heights_.Reset(DEFAULT_PANES, 0);
    content_.cqcxKind = ConfiguredCqcxKind();
    cqcxMenu_ = new TCqcxMenu(*this);
}

// Defined here because the header only declares ChartPane, and destroying a unique_ptr needs the
// complete type.
TTechViewControl::~TTechViewControl() = default;

bool TTechViewControl::event(QEvent* event)
{
    // Remains the answer if the handler is left by an exception before it returns one.
    bool handled = true;
    Guarded([&] { handled = QWidget::event(event); });
    return handled;
}

bool TTechViewControl::BeginUpdate()
{
    return ++updateCount_ > 0;
}

void TTechViewControl::EndUpdate()
{
    // A surplus call leaves the count at 0 instead of making it negative, which would hold back
    // later updates.
    updateCount_ = std::max(updateCount_ - 1, 0);
    // While an outer bracket is still open, RunFormulas just sets the mark again and returns, so
    // the work waits for the last one.
    if (formulasStale_)
        RunFormulas();
    Invalidate();
}

void TTechViewControl::Invalidate()
{
    // Marked even inside a bracket, where no repaint is requested; EndUpdate comes back here to
    // ask for it.
    pictureStale_ = true;
    if (updateCount_ == 0)
        update();
}

void TTechViewControl::RunFormulas()
{
    formulasStale_ = updateCount_ > 0;
    if (formulasStale_)
        return;
    // Hidden panes are skipped to save work, so SetTechWindows has to run the formulas again when
    // it shows more.
    for (int index = 0; index < TechWindows(); ++index)
        panes_[index]->Formula().Execute();
    ShowFormulaMessages();
    Invalidate();
}

/// A box runs the event loop, so it waits until the run or the drawing that gave its text has returned.
void TTechViewControl::ShowFormulaMessages()
{
    QStringList messages;
    for (const auto& pane : panes_)
        messages += pane->Formula().TakeMessages();
    // The chart is the timer's context, so a box still waiting is dropped if the chart is
    // destroyed first. The text is captured by value because the list is gone by then.
    for (const QString& message : messages)
        QTimer::singleShot(0, this, [message] { HostShowError(message); });
}

void TTechViewControl::NoteOverflow(bool stored)
{
    if (!stored)
        MainPane().Formula().SetErrorText("数据长度大于 15000 溢出!");
}

void TTechViewControl::AppendSeries(const QString& name, std::span<const Currency> values, bool refresh)
{
    NoteOverflow(source_.AppendValues(name, values));
    if (!refresh)
        return;
    // Equal lengths mean that the series was empty before, so this is a first load and the view
    // goes to the newest bars: 500 values with 120 visible bars start at bar 380.
    if (GetDataLen(name) == std::ssize(values))
        view_.leftBar = std::max(GetDataLen(name) - view_.visibleBars, 0);
    if (ChartStyle() == csKLine)
        view_.ShiftCursor(0, MainPane().Geometry().PlotLeft, GetDataLen());
    RunFormulas();
}

void TTechViewControl::PrependSeries(const QString& name, std::span<const Currency> values, bool refresh)
{
    NoteOverflow(source_.InsertValues(name, values));
    if (!refresh)
        return;
    const int added = static_cast<int>(values.size());
    // At the left edge there are two cases. If the series was empty, the view goes to its end as
    // in AppendSeries. Otherwise older bars came in front: after 200 of them the view starts at
    // 199, one bar before the old first one.
    if (view_.leftBar <= 0)
        view_.leftBar = std::max(GetDataLen(name) == added ? added - view_.visibleBars : added - 1, 0);
    else if (ChartStyle() == csKLine)
        view_.ShiftCursor(added, MainPane().Geometry().PlotLeft, GetDataLen());
    view_.cursorBar = view_.leftBar;
    RunFormulas();
}

void TTechViewControl::DropLastBars(int count)
{
    source_.DropLastBars(count);
    RunFormulas();
}

void TTechViewControl::DropFirstBars(int count)
{
    source_.DropFirstBars(count);
    RunFormulas();
}

void TTechViewControl::SetTradeTimes(const QString& sections)
{
    source_.SetTradeTimes(sections);
    RunFormulas();
}

int TTechViewControl::GetDataLen(const QString& name) const
{
    return Pane(0).GetDataLen(name);
}

int TTechViewControl::IndexOfValue(const QString& name, Currency value) const
{
    return Pane(0).IndexOfValue(name, value);
}

Currency TTechViewControl::GetFirstValue(const QString& name) const
{
    return Pane(0).GetFirstValue(name);
}

Currency TTechViewControl::GetLastValue(const QString& name) const
{
    return Pane(0).GetLastValue(name);
}

void TTechViewControl::SetQuote(std::span<const Currency> values)
{
    // A shorter list leaves the remaining slots at their old values, and surplus values are
    // ignored.
    std::copy_n(values.begin(), std::min(values.size(), content_.quote.size()), content_.quote.begin());
    InvalidateBoard();
}

void TTechViewControl::SetPreClose(Currency price)
{
    content_.preClose = price;
    // The formulas get the price as `content_` gives it, which depends on the number of decimals,
    // and not the raw argument.
    source_.PreClose = content_.PreClose();
    Invalidate();
}

void TTechViewControl::SetTrendCeiling(Currency price)
{
    Change(content_.trendCeiling, price);
}

void TTechViewControl::SetTrendFloor(Currency price)
{
    Change(content_.trendFloor, price);
}

void TTechViewControl::AddInfoTick(const ChartTick& tick)
{
    content_.infoTicks.push_back(tick);
    InvalidateBoard();
}

void TTechViewControl::AddDetailTick(const ChartTick& tick)
{
    content_.detailTicks.push_back(tick);
    // Behind another style the ticks are only stored; their list is drawn when it is entered.
    if (ChartStyle() == csContDtl)
        Invalidate();
}

void TTechViewControl::InvalidateBoard()
{
    // Only the board is marked, so a new quote or tick leaves the panes' picture as it is.
    boardStale_ = true;
    if (updateCount_ == 0)
        update(InfoRect());
}

void TTechViewControl::ShowLastTickPage()
{
    Change(tickPages_.current, -1);
}

void TTechViewControl::SetWare(TWareClass* ware, std::function<bool(int date)> hasExRights)
{
    ware_ = ware;
    content_.hasExRights = std::move(hasExRights);
    Invalidate();
}

void TTechViewControl::RequestHistory(int bars)
{
    // With nothing connected the permission is not used up, so a feeder that connects later still
    // gets its request.
    if (!allowRequest_ || !isSignalConnected(QMetaMethod::fromSignal(&TTechViewControl::OnApplyData)))
        return;
    history_.barsWanted = bars;
    // Wish and lock are set before the signal, because a directly connected slot runs inside
    // `emit`: it reads the wish from `History` and may allow the next request itself.
    allowRequest_ = false;
    emit OnApplyData();
}

// Clear, ResetData and CqcxChanged form a chain in which each one calls the next and drops less
// itself.
void TTechViewControl::Clear()
{
    content_.quote = {};
    content_.wareName.clear();
    content_.wareID.clear();
    content_.periodText.clear();
    content_.trendCeiling = content_.trendFloor = NoValue;
    SetPreClose(NoValue);
    ResetData();
}

void TTechViewControl::ResetData()
{
    content_.infoTicks.clear();
    content_.detailTicks.clear();
    CqcxChanged();
}

void TTechViewControl::CqcxChanged()
{
    source_.Clear();
    for (const auto& pane : panes_)
        pane->Formula().ClearData();
    view_.leftBar = 0;
    view_.fittedSpacing = view_.spacing;
    activePane_ = 1;
    history_ = {};
    // The series are gone, so the feeder may be asked again.
    allowRequest_ = true;
    Invalidate();
}

bool TTechViewControl::SetFormula(int pane, const QString& text)
{
    if (pane < 0 || pane >= MAX_PANES)
        return false;
    const bool compiled = panes_[pane]->Formula().Compile(text);
    ShowFormulaMessages();
    Invalidate();
    return compiled;
}

const TTechClass& TTechViewControl::Pane(int index) const
{
    // Unlike SetFormula, which answers false, `at` throws for an index out of range.
    return panes_.at(index)->Formula();
}

void TTechViewControl::SetDigitNum(int decimals)
{
    content_.decimals = std::clamp(decimals, 0, MAX_DECIMALS);
    // The doubled sign yields a literal one: 3 decimals give the format "%.3f".
    content_.priceFormat = Format("%%.%df", content_.decimals);
    // Sets the same price again so that the formulas receive it with the new number of decimals.
    SetPreClose(content_.preClose);
}

void TTechViewControl::SetMarketLevel(int levels)
{
    Change(content_.marketLevel, std::clamp(levels, 0, MAX_MARKET_LEVEL));
}

void TTechViewControl::SetChartStyle(TChartStyle style)
{
    if (style == ChartStyle())
        return;
    Change(content_.style, style);
    // Behind the tick list the bars stay those of the view to return to.
    if (style != csContDtl)
        source_.timeShare = style == csMinLine;
    // Entering the tick list leaves the right axis alone.
    if (style == csKLine || style == csMinLine)
        SetShowRight(style == csMinLine);
}

void TTechViewControl::ShowContDtl()
{
    if (ChartStyle() == csContDtl)
        return;
    // Has to be stored before the switch, which overwrites the current style.
    styleBeforeTicks_ = ChartStyle();
    SetChartStyle(csContDtl);
    ShowLastTickPage();
    emit OnViewChange();
}

void TTechViewControl::SetcqcxKind(TcqcxKind kind)
{
    // `exchange` gives the old value, so setting the same kind again does not throw away the
    // loaded bars.
    if (std::exchange(content_.cqcxKind, kind) != kind)
        CqcxChanged();
}

void TTechViewControl::SetcqcxNum(bool adjusted)
{
    if (std::exchange(cqcxNum_, adjusted) != adjusted)
        CqcxChanged();
}

void TTechViewControl::SetLeftBar(int bar)
{
    if (bar > 0 && bar < GetDataLen())
        Change(view_.leftBar, bar);
}

void TTechViewControl::SetScale(int spacing)
{
    if (spacing > 1)
        Change(view_.spacing, spacing);
}

void TTechViewControl::SetTechWindows(int count)
{
    if (count < 1 || count > MAX_PANES || count == TechWindows())
        return;
    heights_.Reset(count, height());
    // Keeps the active pane among those shown: with pane 4 active and 3 panes left, it becomes 2.
    activePane_ = std::min(activePane_, count - 1);
    RunFormulas();
}

void TTechViewControl::SetShowCursor(bool show)
{
    if (show)
        MoveCursorTo(view_.cursor.x());
    else
        view_.cursor = NO_CURSOR;
    Change(view_.showCursor, show);
}

void TTechViewControl::SetShowTop(bool show)
{
    showTop_ = show;
    MainPane().SetShowTitle(show);
    Invalidate();
}

void TTechViewControl::SetShowRight(bool show)
{
    showRight_ = show;
    // Compared with `rightAxis_` and not `showRight_`: they start out as false and true, so the
    // first call with true still redraws.
    Change(rightAxis_, show);
}
