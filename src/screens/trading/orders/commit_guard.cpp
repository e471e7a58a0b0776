#include "screens/trading/orders/commit_guard.h"

#include "platform/environment.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace {

/// Releases pass, so that nothing is left pressed.
class PressSink : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A box that opens meanwhile could otherwise never be answered.
        if (QApplication::activeModalWidget() != modalAtStart_)
            return false;
        const QEvent::Type type = event->type();
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress
               || type == QEvent::Shortcut;
    }

private:
    const QWidget* modalAtStart_ = QApplication::activeModalWidget();
};

/// A waited request runs no event loop, so what the trader did during it is still queued.
void DropQueuedPresses()
{
    PressSink sink;
    qApp->installEventFilter(&sink);
    QCoreApplication::processEvents();
}

} // namespace

void CommitGuard::Run(const std::function<void()>& commit)
{
    const std::shared_ptr<State> state = state_;
    const std::int64_t now = TickCount();
    if (state->running || now - state->lastStart < PAUSE_MS)
        return;
    state->lastStart = now;
    const QScopedValueRollback running(state->running, true);
    commit();
    DropQueuedPresses();
}
