// Paints an empty window and ends.

#include <QApplication>
#include <QWidget>

#include <cstdlib>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        // Queued, so that the process ends from the event loop after this paint has returned.
        // _Exit then skips destructors and exit handlers, which keeps teardown out of the time.
        QMetaObject::invokeMethod(
            this, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    Window window;
    window.resize(1366, 768);
    window.show();
    return QApplication::exec();
}
