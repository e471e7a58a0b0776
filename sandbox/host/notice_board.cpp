/*
 * Stacks short-lived labels in a layout and keeps the board sized and placed to fit them. Adding
 * and removing both end in Place, which hides the board once it is empty.
 */
#include "sandbox/host/notice_board.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int MOST_NOTICES = 3;
constexpr int WIDTH = 340;
constexpr QPoint CORNER_GAP(24, 48);
constexpr std::chrono::seconds LIFETIME(6);

} // namespace

NoticeBoard::NoticeBoard(QWidget* parent)
    : QWidget(parent)
    , layout_(new QVBoxLayout(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    layout_->setContentsMargins({});
    hide();
}

void NoticeBoard::Add(const QString& text, bool isFailure)
{
    // The oldest notice is first in the layout, so a fourth one pushes it out.
    if (layout_->count() == MOST_NOTICES)
        Remove(layout_->itemAt(0)->widget());

    auto* notice = new QLabel(this);
    notice->setTextFormat(Qt::PlainText);
    notice->setText(text);
    notice->setWordWrap(true);
    notice->setMargin(10);
    notice->setFrameShape(QFrame::Box);
    notice->setAutoFillBackground(true);
    QPalette colors;
    colors.setColor(QPalette::Window, isFailure ? QColor(0xFD, 0xED, 0xEC) : QColor(0xEA, 0xF3, 0xFC));
    colors.setColor(QPalette::WindowText, isFailure ? QColor(0xB0, 0x24, 0x1A) : QColor(0x17, 0x4E, 0x86));
    notice->setPalette(colors);
    layout_->addWidget(notice);
    notice->show();
    // With the notice as context, the timer's call is dropped if the notice was deleted earlier.
    QTimer::singleShot(LIFETIME, notice, [this, notice] { Remove(notice); });

    Place();
    repaint();
}

void NoticeBoard::Place()
{
    setVisible(layout_->count() > 0);
    resize(WIDTH, std::max(0, layout_->totalHeightForWidth(WIDTH)));
    // In a 1000 by 700 parent, a board 60 high lands at (636, 592), leaving 24 to the right and 48
    // below.
    move(parentWidget()->rect().bottomRight() - rect().bottomRight() - CORNER_GAP);
    layout_->activate();
    raise();
}

void NoticeBoard::Remove(QWidget* notice)
{
    // Leaves the layout at once, since the count decides room and visibility; the deletion itself
    // waits for the event loop.
    layout_->removeWidget(notice);
    notice->hide();
    notice->deleteLater();
    Place();
}
