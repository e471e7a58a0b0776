/*
 * Prepares theme colours, an error reporter and an active window for each test, and puts one
 * screen at a time into that window's panel.
 */
#include "tests/screens/support/screen_test.h"

#include "controls/input/handlers.h"
#include "controls/theme/theme.h"
#include "core/host/host_link.h"
#include "platform/application.h"

ScreenTest::ScreenTest()
    : panel(std::make_unique<QWidget>())
{
    LoadUIColors(*Host().GetSkin());
    SetHandlerErrorReporter(HostShowError);
    panel->resize(960, 360);
    panel->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(panel.get()));
}

ScreenTest::~ScreenTest()
{
    // The panel goes first, while the colours and the reporter that its screens may still use are
    // in place.
    panel.reset();
    RunDeferredDeletions();
    SetHandlerErrorReporter({});
    ResetUIColors();
}

TFrameBase* ScreenTest::Open(const QString& className, int param)
{
    const FrameClass frameClass = FindFrameClass(className);
    if (!frameClass)
        throw std::runtime_error("No screen is registered as " + className.toStdString());
    return Show(frameClass(), param);
}

TFrameBase* ScreenTest::Show(TFrameBase* frame, int param)
{
    // The screen before is gone, deferred deletions included, before the next one opens in the
    // same panel.
    FreeAndClear(shown_);
    RunDeferredDeletions();
    shown_ = frame;
    frame->Open(panel.get(), param);
    frame->ReloadFrame(param);
    QCoreApplication::processEvents();
    return frame;
}
