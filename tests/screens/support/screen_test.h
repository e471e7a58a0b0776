#pragma once

#include "screens/framework/base/screen_registry.h"
#include "tests/core/support/session_test.h"
#include "tests/screens/support/screen_driver.h"

/// A logged-in session with the theme loaded, and a shown window whose panel takes the screens under test.
class ScreenTest : public SessionTest {
public:
    ScreenTest();
    ~ScreenTest() override;

    /// Replaces the screen in the panel as the navigation tree would: set up, reloaded and shown.
    template <std::derived_from<TFrameBase> Frame>
    Frame* Open(int param = 0)
    {
        return static_cast<Frame*>(Show(DesignFrame<Frame>({}), param));
    }

    /// The same for a registered class.
    TFrameBase* Open(const QString& className, int param = 0);

    std::unique_ptr<QWidget> panel;

private:
    TFrameBase* Show(TFrameBase* frame, int param);

    QPointer<TFrameBase> shown_;
};
