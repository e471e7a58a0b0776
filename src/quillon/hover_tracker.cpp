/*
 * Remembers the control under the mouse and sends leave and enter events when it changes.
 */
#include "quillon/hover_tracker.h"

#include "platform/error.h"

#include <QCoreApplication>
#include <QEnterEvent>

void HoverTracker::MoveTo(QWidget* control, const QWidget* capture)
{
    if (control == hovered_)
        return;
    const auto listens = [capture](const QWidget* widget) { return widget && (!capture || capture == widget); };

    if (const QPointer<QWidget> left = std::exchange(hovered_, control); listens(left)) {
        QEvent leave(QEvent::Leave);
        Guarded([&] { QCoreApplication::sendEvent(left, &leave); });
    }
    // Looked at afresh, since a handler of the leave event may have deleted the control, which
    // clears the pointer.
    if (listens(hovered_)) {
        const QPoint cursor = QCursor::pos();
        QEnterEvent enter(hovered_->mapFromGlobal(cursor), hovered_->window()->mapFromGlobal(cursor), cursor);
        // Forgotten after a failure, so the next call tries the enter again.
        if (!Guarded([&] { QCoreApplication::sendEvent(hovered_, &enter); }))
            hovered_ = nullptr;
    }
}
