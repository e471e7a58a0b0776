/*
 * Turns mouse, wheel and key events into changes of the view and into signals. A press classifies
 * its point in weiStyle_ and button_, and a drag goes on using that result until dragStart_ is
 * reset. Mouse moves and arrow keys both set view_.cursorBar and snap view_.cursor to that bar.
 * The keys also carry the real pointer along and note its target in warps_, so that the move event
 * this causes is not taken for the user's.
 */
#include "market/chart/chart_pane.h"
#include "market/chart/cqcx_menu.h"
#include "market/chart/tech_view_control.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int WHEEL_NOTCH = 120;
constexpr int MAX_KEY_SPACING = 30;
constexpr int BARS_A_REQUEST = 100;
constexpr int TAB_STRIP_HEIGHT = 18;
constexpr int CURSORLESS_STRIP_HEIGHT = 26;

constexpr int BACK = -1;
constexpr int FORWARD = 1;

} // namespace

void TTechViewControl::HitTest(QPoint point)
{
    // Buttons win over the areas beneath them. button_ is written only on a hit and keeps its old
    // value otherwise, so it has a meaning only while weiStyle_ is psBtn.
    const auto button =
        std::ranges::find_if(buttons_, [&](const ChartButton& each) { return each.rect.contains(point); });
    if (button != buttons_.end()) {
        weiStyle_ = psBtn;
        button_ = *button;
        return setCursor(button->cursor);
    }
    weiStyle_ = StyleAt(point);
    setCursor(weiStyle_ == psKSize ? Qt::SplitVCursor : Qt::ArrowCursor);
}

// The first match wins, so the order of the tests matters. With a single pane each point outside
// the board and the toggle is psGS1, axes included, and neither tabs nor a boundary is looked for.
TPointStyle TTechViewControl::StyleAt(QPoint point) const
{
    if (InfoRect().contains(point))
        return psInfo;
    if (InfoToggleButton(ChartWidth()).rect.adjusted(0, -1, 0, 0).contains(point))
        return psInfoIcon;
    if (TechWindows() == 1)
        return psGS1;

    const QRect plots = Bounds(LeftAxisWidth(), 0, ChartWidth() - RightAxisWidth(), height());
    if (plots.contains(point) && point.y() >= height() - TAB_STRIP_HEIGHT)
        return psTab;
    for (int index = 0; index < TechWindows(); ++index) {
        // A pane gives up its first and last row here, so that the pixels where two panes meet
        // fall through to the boundary test below.
        if (PaneRect(index).adjusted(0, 1, -RightAxisWidth(), -1).contains(point))
            return static_cast<TPointStyle>(psGS1 + index);
    }
    return plots.contains(point) && heights_.BoundaryAt(point.y()) ? psKSize : psNone;
}

void TTechViewControl::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    HitTest(point);
    if (ChartStyle() == csKLine && MainPane().MouseOverMarker(point))
        return emit OnShowCqcxInfo();
    if (weiStyle_ == psBtn)
        return PressButton();

    // Another button may open a popup, which would take the release that ends the drag.
    if (event->button() == Qt::LeftButton && ChartStyle() != csContDtl && weiStyle_ != psInfo)
        dragStart_ = point;
    if (weiStyle_ >= psGS1 && weiStyle_ <= psGS10)
        activePane_ = weiStyle_ - psGS1;
}

void TTechViewControl::PressButton()
{
    switch (button_.kind) {
    case ChartButtonKind::PreviousWare:
        return AskForWare(BACK);
    case ChartButtonKind::NextWare:
        return AskForWare(FORWARD);
    case ChartButtonKind::InfoToggle:
        return SetShowInfoWindow(!showInfoWindow_);
    case ChartButtonKind::CqcxSwitch:
        return cqcxMenu_->popup(mapToGlobal(button_.rect.bottomLeft() + QPoint(0, 1)));
    case ChartButtonKind::WareTitle:
    case ChartButtonKind::InfoTicks:
        return;
    }
}

/// This event comes in place of the second press.
void TTechViewControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press on the toggle has moved it away from under the mouse.
    const bool wasOnToggle = weiStyle_ == psBtn && button_.kind == ChartButtonKind::InfoToggle;
    // The full press handling runs again, so a fast second click on the previous or next button
    // asks for another ware.
    mousePressEvent(event);
    if (wasOnToggle || event->button() != Qt::LeftButton)
        return;
    const bool onTitle = button_.kind == ChartButtonKind::WareTitle || button_.kind == ChartButtonKind::CqcxSwitch;
    if (weiStyle_ == psInfo || (weiStyle_ == psBtn && onTitle))
        emit OnDblClick();
    else if (weiStyle_ != psBtn)
        SetShowCursor(!ShowCursor());
    else if (button_.kind == ChartButtonKind::InfoTicks)
        ShowContDtl();
}

void TTechViewControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // A move to a position that FollowWithPointer has set is its own doing. Handling it would work
    // out the bar from the pixel again and could replace the one chosen by key.
    if (ChartStyle() == csContDtl || std::ranges::count(warps_, point) > 0)
        return;
    warps_.clear();
    mouse_ = view_.cursor = point;
    MoveCursorTo(point.x());
    // HitTest is left out during a drag: weiStyle_ must stay what the press found, even when the
    // mouse leaves that area.
    if (dragStart_) {
        Drag(point);
    } else {
        HitTest(point);
        if (point.y() > height() - CURSORLESS_STRIP_HEIGHT)
            view_.cursor = NO_CURSOR;
    }
    UpdateCursorLayer();
}

void TTechViewControl::Drag(QPoint point)
{
    if (weiStyle_ == psKSize) {
        const std::optional<int> pane = heights_.BoundaryAt(dragStart_->y());
        // dragStart_ advances only when the boundary has moved. After a refusal the old start is
        // kept, so the next move looks for the boundary there and is measured from there.
        if (pane && heights_.MoveBoundary(*pane, point.y() - dragStart_->y())) {
            dragStart_ = point;
            Invalidate();
        }
        return;
    }
    // The chart scrolls one bar for each pixel. With leftBar 4, a drag from x 200 to 210 gives -6:
    // the view stops at 0 and 100 bars of history are requested.
    const int leftBar = view_.leftBar + std::exchange(*dragStart_, point).x() - point.x();
    Change(view_.leftBar, std::max(leftBar, 0));
    if (leftBar < 0)
        RequestHistory(BARS_A_REQUEST);
}

void TTechViewControl::mouseReleaseEvent(QMouseEvent*)
{
    dragStart_.reset();
}

void TTechViewControl::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (std::abs(delta) != WHEEL_NOTCH)
        return;
    const int direction = delta > 0 ? BACK : FORWARD;
    if (ChartStyle() == csContDtl)
        TurnPage(direction);
    else
        AskForWare(direction);
}

void TTechViewControl::leaveEvent(QEvent*)
{
    mouse_.reset();
    ForgetCursor();
}

void TTechViewControl::focusOutEvent(QFocusEvent*)
{
    ForgetCursor();
}

void TTechViewControl::ForgetCursor()
{
    view_.cursor = NO_CURSOR;
    dragStart_.reset();
    UpdateCursorLayer();
}

void TTechViewControl::keyPressEvent(QKeyEvent* event)
{
    if (HandleKey(event->key()))
        return;
    event->ignore();
    emit OnKeyDown(event->key(), event->modifiers());
}

/// Whether the key is used up.
bool TTechViewControl::HandleKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        if (view_.spacing >= MAX_KEY_SPACING)
            return false;
        ZoomIn();
        return true;
    case Qt::Key_Down:
        if (view_.spacing <= 1)
            return false;
        ZoomOut();
        return true;
    case Qt::Key_Left:
        StepLeft();
        return true;
    case Qt::Key_Right:
        StepRight();
        return true;
    case Qt::Key_Escape:
        if (ChartStyle() != csContDtl)
            return false;
        SetChartStyle(styleBeforeTicks_);
        emit OnViewChange();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int direction = key == Qt::Key_PageUp ? BACK : FORWARD;
        if (ChartStyle() == csContDtl)
            return TurnPage(direction);
        // The ware is asked for, yet false is returned, so OnKeyDown reports the key as well.
        AskForWare(direction);
        return false;
    }
    default:
        return false;
    }
}

bool TTechViewControl::TurnPage(int pages)
{
    // A stale tick list is drawn before the check, because drawing hands tickPages_ to
    // DrawContDtl. Pages count from 1, so PageUp on page 1 changes nothing.
    ReDraw();
    const int page = tickPages_.current + pages;
    if (page < 1 || page > tickPages_.count)
        return false;
    Change(tickPages_.current, page);
    return true;
}

void TTechViewControl::AskForWare(int direction)
{
    if (direction == BACK)
        emit ONMouseWheelUp();
    else
        emit ONMouseWheelDown();
}

void TTechViewControl::MoveCursorTo(int x)
{
    if (GetDataLen() == 0)
        return;
    const PaneGeometry& main = MainPane().Geometry();
    // XToIndex answers for the pane as it was drawn, so the result is shifted by any scrolling
    // since: index 60 with FirstBar 50 and leftBar 45 is bar 55. An empty series has to return
    // above, as clamp needs a range that is not reversed.
    view_.cursorBar = std::clamp(main.XToIndex(x) - main.FirstBar + view_.leftBar, 0, GetDataLen() - 1);
    PlaceCursorOnBar();
}

/// The view may have been scrolled since the pane was drawn.
void TTechViewControl::PlaceCursorOnBar()
{
    const PaneGeometry& main = MainPane().Geometry();
    view_.cursor.setX(main.BarCenterX(view_.cursorBar - view_.leftBar + main.FirstBar));
    if (const int y = MainPane().CloseY(view_.cursorBar); ChartStyle() == csKLine && y > 0)
        view_.cursor.setY(y);
}

void TTechViewControl::StepLeft()
{
    if (!view_.showCursor)
        return;
    // A cursor left of the view does not step; the view scrolls back to it instead. At bar 0 the
    // step gives -1, which keeps the cursor at 0 and requests history. An empty series takes the
    // same way.
    const int bar = std::min(view_.cursorBar - (view_.cursorBar >= view_.leftBar), GetDataLen() - 1);
    view_.cursorBar = std::max(bar, 0);
    Change(view_.leftBar, std::min(view_.leftBar, view_.cursorBar));
    if (bar < 0)
        RequestHistory(BARS_A_REQUEST);
    else
        FollowWithPointer();
}

void TTechViewControl::StepRight()
{
    if (!view_.showCursor || view_.cursorBar >= GetDataLen() - 1)
        return;
    // Stepping past the last visible bar scrolls by one: with leftBar 100 and 50 visible bars,
    // reaching bar 150 moves leftBar to 101.
    if (++view_.cursorBar - view_.leftBar == view_.visibleBars && ChartStyle() == csKLine)
        Change(view_.leftBar, view_.leftBar + 1);
    FollowWithPointer();
}

void TTechViewControl::FollowWithPointer()
{
    if (ChartStyle() == csContDtl)
        return;
    // Scrolling changes the range, and with it the height of the bar's close.
    ReDraw();
    PlaceCursorOnBar();
    if (rect().contains(view_.cursor)) {
        warps_.push_back(view_.cursor);
        QCursor::setPos(mapToGlobal(view_.cursor));
    }
    UpdateCursorLayer();
}
