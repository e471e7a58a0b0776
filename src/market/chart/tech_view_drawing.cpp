// The chart keeps a picture of its panes and its quote board. What follows the mouse is a layer over a copy of that
// picture, so a cursor move redraws only that layer and shows only the pixels that it has touched.

#include "core/logs/debug_output.h"
#include "market/chart/chart_pane.h"
#include "market/chart/draw_color.h"
#include "market/chart/tech_view_control.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QBuffer>
#include <QPaintEvent>

namespace {

constexpr int MIN_CHART_WIDTH = 10;
constexpr int TIME_AXIS_HEIGHT = 16;

void CopyPixels(const QImage& from, QImage& to, std::span<const QRect> areas)
{
    QPainter painter(&to);
    for (const QRect& area : areas)
        painter.drawImage(area.topLeft(), from, area);
}

} // namespace

int TTechViewControl::ChartWidth() const
{
    return width() - (showInfoWindow_ ? INFO_WINDOW_WIDTH : 0);
}

QRect TTechViewControl::InfoRect() const
{
    return Bounds(ChartWidth(), 0, width(), height());
}

QRect TTechViewControl::PaneRect(int pane) const
{
    return {0, heights_.Top(pane), ChartWidth(), heights_.Height(pane)};
}

int TTechViewControl::LeftAxisWidth() const
{
    return showLeft_ ? AXIS_WIDTH : 0;
}

int TTechViewControl::RightAxisWidth() const
{
    return rightAxis_ ? AXIS_WIDTH : 0;
}

void TTechViewControl::resizeEvent(QResizeEvent*)
{
    heights_.Resize(height());
    Invalidate();
}

void TTechViewControl::paintEvent(QPaintEvent* event)
{
    Guarded([this] { ReDraw(); });
    QPainter painter(this);
    for (const QRect& area : event->region() - frame_.rect())
        painter.fillRect(area, DrawColor.BackColor);
    // Under a clip of one rectangle Qt copies rows of pixels; under the whole region it blends, ten times slower.
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        painter.drawImage(0, 0, frame_);
    }
}

/// Brings `frame_` up to date, or leaves it as it is when nothing can be drawn.
void TTechViewControl::ReDraw()
{
    if (updateCount_ > 0)
        return DebugOut("TTechViewControl.ReDraw::FLock=True");
    if (ChartWidth() < MIN_CHART_WIDTH || height() < 1) {
        buttons_.clear();
        return DebugOut("TTechViewControl.ReDraw::WW2<10");
    }
    // Feeders that answer a request make the picture stale again, so that the next drawing can ask for more.
    const bool whole = std::exchange(pictureStale_, false);
    const bool board = std::exchange(boardStale_, false) && showInfoWindow_;
    if (ChartStyle() == csContDtl) {
        if (whole)
            DrawTickList();
    } else if (whole) {
        SettleView();
        DrawPanes();
        DrawBoard();
        cursorLayer_ = {rect()};
        DrawCursorLayer();
        ShowFormulaMessages();
    } else if (board) {
        DrawBoard();
        cursorLayer_.push_back(InfoRect());
        DrawCursorLayer();
    }
}

void TTechViewControl::FitImages()
{
    if (picture_.size() == size())
        return;
    picture_ = QImage(size(), QImage::Format_RGB32);
    frame_ = QImage(size(), QImage::Format_RGB32);
    frame_.fill(DrawColor.BackColor);
}

void TTechViewControl::DrawTickList()
{
    buttons_.clear();
    if (width() < MIN_TICK_LIST_WIDTH)
        return;
    FitImages();
    Canvas canvas(frame_, rect());
    DrawContDtl(canvas, content_, tickPages_);
}

/// The feeders may change the series here, which is why no pane has been drawn yet.
void TTechViewControl::SettleView()
{
    if (heights_.Top(TechWindows()) != height())
        heights_.Resize(height());
    if (ChartStyle() != csKLine) {
        view_.leftBar = 0;
        return;
    }
    view_.Fit(MainPane().Geometry().PlotLeft, ChartWidth() - LeftAxisWidth() - RightAxisWidth(), GetDataLen());
    if (GetDataLen() < view_.visibleBars) {
        RequestHistory(view_.visibleBars - GetDataLen());
        view_.KeepWithin(GetDataLen());
    }
}

void TTechViewControl::DrawPanes()
{
    FitImages();
    picture_.fill(DrawColor.BackColor);
    for (int index = 0; index < TechWindows(); ++index) {
        const PaneLayout layout{.isMain = index == 0,
                                .timeShare = content_.IsTimeShare(),
                                .showLeftAxis = showLeft_,
                                .showRightAxis = rightAxis_,
                                .showBottomAxis = showBottom_ && index == TechWindows() - 1};
        Canvas canvas(picture_, PaneRect(index));
        panes_[index]->DrawLine(canvas, layout, view_);
    }
}

/// Draws the quote board when it is shown, and registers the buttons, of which most are the board's.
void TTechViewControl::DrawBoard()
{
    buttons_.clear();
    if (showInfoWindow_) {
        Canvas canvas(picture_, InfoRect());
        buttons_ = DrawInfoWindow(canvas, content_);
        for (ChartButton& button : buttons_)
            button.rect.translate(InfoRect().topLeft());
    }
    buttons_.push_back(InfoToggleButton(ChartWidth()));
    if (ChartStyle() == csKLine)
        buttons_.push_back(CqcxSwitchButton(ChartWidth()));
}

/// Replaces the cursor layer in `frame_`, and gives the pixels that may have changed.
QRegion TTechViewControl::DrawCursorLayer()
{
    const std::vector<QRect> former = std::exchange(cursorLayer_, {});
    CopyPixels(picture_, frame_, former);
    if (view_.cursor.x() < LeftAxisWidth() || view_.cursor.x() > ChartWidth() - RightAxisWidth())
        view_.cursor = NO_CURSOR;

    int crossEnd = MainPane().Geometry().PlotRight - 1;
    for (int index = 0; index < TechWindows(); ++index) {
        const QRect area = PaneRect(index);
        Canvas canvas(frame_, area, &cursorLayer_);
        const int y = view_.cursor.y() > area.top() ? view_.cursor.y() - area.top() : -1;
        const auto labelLeft = panes_[index]->DrawCursorLayer(canvas, view_, y, index == 0 ? mouse_ : std::nullopt);
        crossEnd = std::min(crossEnd, labelLeft.value_or(crossEnd));
    }

    Canvas canvas(frame_, rect(), &cursorLayer_);
    if (view_.showCursor) {
        MainPane().DrawReadOut(canvas, view_.cursorBar);
        DrawCross(canvas, crossEnd);
    }
    for (const ChartButton& button : buttons_)
        DrawButton(canvas, button, mouse_ && button.rect.contains(*mouse_), cqcxKind() != ckNormal);

    QRegion changed;
    for (const auto& layer : {std::span(former), std::span<const QRect>(cursorLayer_)}) {
        for (const QRect& area : layer)
            changed += area;
    }
    return changed;
}

void TTechViewControl::DrawCross(Canvas& canvas, int right) const
{
    const PaneGeometry& main = MainPane().Geometry();
    const int y = view_.cursor.y();
    if (view_.cursorBar < 0 || y < main.PlotTop)
        return;
    const int x = main.BarCenterX(view_.cursorBar);
    canvas.Invert(Bounds(main.PlotLeft, y, right, y + 1));
    canvas.Invert(Bounds(x, main.PlotTop, x + 1, height() - (showBottom_ ? TIME_AXIS_HEIGHT : 0)));
}

void TTechViewControl::UpdateCursorLayer()
{
    // A stale picture is about to be drawn with its layer.
    if (!pictureStale_ && updateCount_ == 0 && ChartStyle() != csContDtl && frame_.size() == size())
        update(DrawCursorLayer());
}

bool TTechViewControl::SavePicture(const QString& fileName, QString* error)
{
    view_.cursor = NO_CURSOR;
    Invalidate();
    ReDraw();
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(DrawColor.BackColor);
    QPainter(&picture).drawImage(0, 0, frame_);

    QBuffer file;
    if (picture.save(&file, "BMP"))
        return WriteFile(fileName, file.data(), error);
    if (error)
        *error = "没有可以保存的图片!";
    return false;
}
