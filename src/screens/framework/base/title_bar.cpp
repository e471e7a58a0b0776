/*
 * A window's title bar with an icon, a caption and buttons that it paints itself. Clicks and
 * double clicks go out as signals, and the bar does not maximise or close the window; SetMaximized
 * tells it the outcome, which swaps the two size buttons and blocks dragging. A drag is kept as
 * the pointer's offset within the window from press to release, and each move places the window by
 * it.
 */
#include "screens/framework/base/title_bar.h"

#include "platform/environment.h"
#include "platform/font.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int BAR_HEIGHT = 26;
constexpr int ICON_SIZE = 16;
constexpr int BUTTON_SIZE = 18;
constexpr Color GRADIENT_STOP = 0xC1C1C1;
/// The second press of a double click must not start a drag of the window that it has just restored.
constexpr int DRAG_PAUSE_MS = 200;

enum class Symbol { Close, Maximize, Restore };

class TitleButton : public QAbstractButton {
public:
    TitleButton(const char* name, Symbol symbol)
        : symbol_(symbol)
    {
        setObjectName(name);
        setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
        // A click on the bar's buttons leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
        // Repaints the button when the pointer enters or leaves, which the painting below relies
        // on for its highlight.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Under the pointer the close button turns red with a white cross, and the others get a
        // faint dark veil.
        const bool warns = underMouse() && symbol_ == Symbol::Close;
        if (underMouse())
            painter.fillRect(rect(), warns ? QColor(0xE0, 0x43, 0x43) : QColor(0, 0, 0, 40));
        painter.setPen(warns ? Qt::white : palette().color(QPalette::WindowText));
        if (symbol_ == Symbol::Maximize) {
            // A one-pixel pen covers pixels 4 to 13, which leaves 4 free on every side of the
            // 18-pixel button.
            painter.drawRect(4, 4, 9, 9);
        } else if (symbol_ == Symbol::Restore) {
            painter.drawRect(4, 6, 7, 7);
            // The rear window's outline breaks off where the front square, from 4 to 11 across and
            // 6 to 13 down, would hide it.
            painter.drawPolyline(QPolygon({{6, 6}, {6, 4}, {13, 4}, {13, 11}, {11, 11}}));
        } else {
            painter.setRenderHint(QPainter::Antialiasing);
            // Keeps the colour chosen above and changes the width alone.
            painter.setPen(QPen(painter.pen().color(), 1.4));
            painter.drawLines({QLineF(4.5, 4.5, 13.5, 13.5), QLineF(13.5, 4.5, 4.5, 13.5)});
        }
    }

private:
    Symbol symbol_;
};

} // namespace

TitleBar::TitleBar(QWidget* parent)
    : TQ7Panel(parent)
    , icon_(MakeLabel("img_AppIcon", {}))
    , title_(MakeLabel({}, {}))
    , restore_(new TitleButton("bt_Max", Symbol::Restore))
    , maximize_(new TitleButton("bt_Max2", Symbol::Maximize))
{
    setFixedHeight(BAR_HEIGHT);
    setFont(MakeFont("宋体", 9, {.bold = true}));
    SetBevelOuter(bvNone);
    SetVisualStyle(vsGradient);
    SetGradientColorStop(GRADIENT_STOP);
    // A long title must not widen the window: its own width is ignored, and the stretch in the row
    // gives it what the others leave.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* close = new TitleButton("bt_Close", Symbol::Close);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 4, 0);
    row->setSpacing(6);
    row->addWidget(icon_);
    row->addWidget(title_, 1);
    for (QAbstractButton* button : {restore_, maximize_}) {
        row->addWidget(button);
        // Both size buttons send the same signal, so the receiver has to know the present state.
        connect(button, &QAbstractButton::clicked, this, &TitleBar::MaximizeToggled);
    }
    row->addWidget(close);
    connect(close, &QAbstractButton::clicked, this, &TitleBar::CloseClicked);
}

void TitleBar::SetIconVisible(bool visible)
{
    const QIcon icon = QApplication::windowIcon();
    icon_->setPixmap(icon.pixmap(ICON_SIZE));
    // Without an application icon the label stays hidden even when asked for, and takes no room in
    // the row.
    icon_->setVisible(visible && !icon.isNull());
}

void TitleBar::SetCanMaximize(bool can)
{
    // Puts the bar into the look of a window that is not maximised; a call of SetMaximized
    // afterwards decides anew which button shows.
    restore_->hide();
    maximize_->setVisible(can);
}

void TitleBar::SetMaximized(bool maximized)
{
    maximized_ = maximized;
    // Starts the pause in which a press begins no drag.
    lastMaxToggle_ = TickCount();
    restore_->setVisible(maximized);
    maximize_->setVisible(!maximized);
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    // After a toggle at tick 1000, a press at 1150 is ignored and one at 1200 starts a drag. With
    // the pointer at (500, 310) and the window at (400, 300), the offset kept is (100, 10).
    if (!maximized_ && TickCount() - lastMaxToggle_ >= DRAG_PAUSE_MS)
        grabbedAt_ = event->globalPosition().toPoint() - window()->pos();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // With that offset, a pointer at (520, 330) puts the window at (420, 320). Nothing moves when
    // the press was not accepted.
    if (grabbedAt_)
        window()->move(event->globalPosition().toPoint() - *grabbedAt_);
}

void TitleBar::mouseReleaseEvent(QMouseEvent*)
{
    grabbedAt_.reset();
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent*)
{
    // Sent even while both size buttons are hidden, so the receiver decides whether the window may
    // change. Not calling the inherited handler keeps this event from acting as another press.
    emit MaximizeToggled();
}
