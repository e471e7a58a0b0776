#include "platform/box_placement.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>

namespace {

/// What a window manager's title bar keeps beside the title: an icon, three buttons and their margins.
constexpr int TITLE_BAR_ROOM = 120;

/// The width and height that a window manager's frame adds to a window, as the windows already shown have it.
QSize FrameExtent(const QWidget* owner)
{
    const auto extent = [](const QWidget* window) {
        return window->frameGeometry().size() - window->geometry().size();
    };
    if (owner && !extent(owner).isNull())
        return extent(owner);
    QSize widest;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            widest = widest.expandedTo(extent(window));
    }
    return widest;
}

/// Where windows may stand on `screen`. A window manager can report its work area as empty, or leave a stale one, and
/// Qt keeps what it last read for the rest of the run; the whole screen stands in for a work area that holds nothing.
QRect Room(const QScreen* screen)
{
    if (!screen)
        return {};
    const QRect available = screen->availableGeometry();
    return available.isEmpty() ? screen->geometry() : available;
}

} // namespace

QWidget* BoxOwner(QWidget* named)
{
    QWidget* owner = named ? named : QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    // A popup asks nothing itself: the window it drops from does.
    while (owner && owner->window()->windowType() == Qt::Popup && owner->window()->parentWidget())
        owner = owner->window()->parentWidget();
    return owner ? owner->window() : nullptr;
}

QPoint PlaceOver(const QSize& frameSize, const QWidget* owner)
{
    const QWidget* window = owner ? owner->window() : nullptr;
    const QRect room = Room(window ? window->screen() : QGuiApplication::primaryScreen());
    // Its frame as Qt last heard of it from the window manager. A window's position within its own frame can still
    // read as the screen's corner just after the window manager placed it, and centring on that puts a box there.
    const QPoint centre = window && window->isVisible() ? window->frameGeometry().center() : room.center();

    QRect placed({}, frameSize);
    placed.moveCenter(centre);
    if (room.isValid()) {
        placed.moveRight(std::min(placed.right(), room.right()));
        placed.moveBottom(std::min(placed.bottom(), room.bottom()));
        placed.moveLeft(std::max(placed.left(), room.left()));
        placed.moveTop(std::max(placed.top(), room.top()));
    }
    return placed.topLeft();
}

OwnedMessageBox::OwnedMessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(icon, title, text, NoButton, parent)
    , owner_(BoxOwner(parent))
{
}

void OwnedMessageBox::showEvent(QShowEvent* event)
{
    // The box takes its size here, and is not yet on the screen.
    QMessageBox::showEvent(event);
    FitAndPlace();
}

bool OwnedMessageBox::event(QEvent* event)
{
    // A box works its size out again at every layout request, which a font or a text set later can cause.
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible())
        FitAndPlace();
    return handled;
}

void OwnedMessageBox::FitAndPlace()
{
    // Qt's own width for a box comes from its screen's work area, and is a sliver where that reads as empty. A box is
    // as wide as its longest line and its title need, up to the screen, where the text wraps.
    auto* label = findChild<QLabel*>("qt_msgbox_label");
    QLayout* boxLayout = layout();
    QSize fittedSize = size();
    if (label && boxLayout) {
        QFont titleFont = font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + TITLE_BAR_ROOM;
        const QRect room = Room(owner_ ? owner_->screen() : screen());
        const int widest =
            room.isEmpty() ? QWIDGETSIZE_MAX : std::max(room.width() - FrameExtent(owner_).width(), titleWidth);

        label->setWordWrap(false);
        boxLayout->activate();
        int fitted = std::max(boxLayout->totalMinimumSize().width(), titleWidth);
        if (fitted > widest) {
            label->setWordWrap(true);
            boxLayout->activate();
            fitted = widest;
        }
        const int height = boxLayout->hasHeightForWidth() ? boxLayout->totalHeightForWidth(fitted)
                                                          : boxLayout->totalMinimumSize().height();
        fittedSize = QSize(fitted, height);
        setFixedSize(fittedSize);
        // The label's wrapping asks for a layout again, which would come back here without end.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
    // A window manager takes a shown window's new size in its own time, so `size()` can still be the old one here:
    // the box is placed for the size it has just been given.
    if (fittedSize != placedSize_) {
        placedSize_ = fittedSize;
        move(PlaceOver(fittedSize + FrameExtent(owner_), owner_));
    }
}
