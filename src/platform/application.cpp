#include "platform/application.h"

#include <QCoreApplication>
#include <QEvent>

void PrepareApplication()
{
    // The web engine is created on first use, long after the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // Wayland ignores window positions, which pickers and the quick order window rely on.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void RunDeferredDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
