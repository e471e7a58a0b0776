#include "fundrail/base/message_status.h"

#include "platform/color.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <algorithm>

namespace fundrail {

namespace {

constexpr int BOX_WIDTH = 270;
constexpr int SIDE_MARGIN = 13;
constexpr int TEXT_MARGIN = 20;
constexpr int TEXT_WIDTH = BOX_WIDTH - 2 * SIDE_MARGIN;
constexpr int TEXT_FLAGS = Qt::TextWordWrap;
constexpr QRect BAR(SIDE_MARGIN, 17, TEXT_WIDTH, 18);
constexpr int BAR_SEGMENTS = 30;
constexpr int FRAME_WIDTH = 2;
constexpr double OPACITY = 0.9;
constexpr int EXPOSURE_MILLISECONDS = 200;

constexpr Color BACK_COLOR = 0xEFEFEF;
constexpr Color FRAME_COLOR = 0x009AFF;
constexpr Color BAR_COLOR = 0xC08000;
constexpr Color BAR_BORDER_COLOR = 0x804000;

} // namespace

TMessageStatus::TMessageStatus()
    : DraggableWindow(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("MessageDialogForm");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(OPACITY);
}

void TMessageStatus::ShowStatus(const QString& text, int position, bool closeAtEnd, int total)
{
    if (total > 0 && position >= total && closeAtEnd) {
        close();
        return;
    }
    text_ = SplitLines(text).join(u'\n');
    if (total > 0 && position > 0) {
        total_ = total;
        position_ = std::min(position, total);
    }
    Relayout();
    if (isHidden()) {
        move(screen()->availableGeometry().center() - rect().center());
        show();
        AwaitExposure();
    }
    repaint();
}

void TMessageStatus::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(FRAME_COLOR));
    painter.fillRect(rect().adjusted(FRAME_WIDTH, FRAME_WIDTH, -FRAME_WIDTH, -FRAME_WIDTH), ToQColor(BACK_COLOR));
    if (total_ > 0)
        DrawBar(painter);
    painter.drawText(QRect(SIDE_MARGIN, height() - TextHeight() - TEXT_MARGIN, TEXT_WIDTH, TextHeight()), TEXT_FLAGS,
                     text_);
}

int TMessageStatus::TextHeight() const
{
    return std::max(fontMetrics().boundingRect(QRect(0, 0, TEXT_WIDTH, 0), TEXT_FLAGS, text_).height(),
                    fontMetrics().height());
}

void TMessageStatus::Relayout()
{
    setFixedSize(BOX_WIDTH, (total_ > 0 ? BAR.height() : 0) + TextHeight() + 2 * TEXT_MARGIN);
}

/// Nothing painted reaches the screen before the window system has mapped the window.
void TMessageStatus::AwaitExposure()
{
    for (const QDeadlineTimer limit(EXPOSURE_MILLISECONDS); !windowHandle()->isExposed() && !limit.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        QThread::msleep(1);
    }
}

void TMessageStatus::DrawBar(QPainter& painter) const
{
    const QRect frame = BAR.adjusted(0, 0, 0, -6);
    painter.fillRect(frame, ToQColor(BAR_BORDER_COLOR));
    painter.fillRect(frame.adjusted(1, 1, -1, -1), Qt::white);

    const QRect inside = frame.adjusted(2, 2, -1, -2);
    const int pitch = inside.width() / BAR_SEGMENTS;
    for (int segment = 0; segment < qint64(position_) * BAR_SEGMENTS / total_; ++segment)
        painter.fillRect(inside.x() + segment * pitch, inside.y(), pitch - 1, inside.height(), ToQColor(BAR_COLOR));
}

} // namespace fundrail
