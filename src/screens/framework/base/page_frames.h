#pragma once

#include "screens/framework/base/frame_container_base.h"
#include "screens/framework/base/page_control.h"

/// Pages with their tabs down the left side. A descendant's constructor adds them with `Page->AddPage`.
class TFramePageBase : public TFrameContainerBase {
    Q_OBJECT

public:
    PageControl* const Page;

protected:
    TFramePageBase();

    void InitFrame() override;

    /// Shows the first page.
    virtual void ResetPages();
};

/// A tabbed screen that loads the page which is shown. A descendant adds its pages with `Page->AddPage` and sets
/// `PageEventsEnabled` at the end of its `InitFrame`.
class TVQPageFrameBase : public TTZPFrameBase {
    Q_OBJECT

public:
    void RefreshFrame() override;

    PageControl* const Page;

protected:
    TVQPageFrameBase();

    void InitFrame() override;

    /// Runs on every refresh, and on a change of tab once `PageEventsEnabled` is set.
    virtual void PageChanged() {}

    bool PageEventsEnabled = false;
};
