/*
 * Two bases for screens made of pages. One has its tabs on the left and goes to the first page at
 * set-up; the other calls PageChanged on a refresh and on a change of tab.
 */
#include "screens/framework/base/page_frames.h"

#include "controls/theme/theme.h"
#include "platform/font.h"

namespace {

constexpr QSize SIDE_TAB_SIZE(150, 30);

} // namespace

TFramePageBase::TFramePageBase()
    : Page(MakeControl<PageControl>("Page"))
{
    Page->SetTabsOnLeft(SIDE_TAB_SIZE);
    Page->SetColors({.unselectedTab = clWhite});
    Fill(Q7Container, Page);
}

void TFramePageBase::InitFrame()
{
    TFrameContainerBase::InitFrame();
    ResetPages();
}

void TFramePageBase::ResetPages()
{
    Page->setCurrentIndex(0);
}

TVQPageFrameBase::TVQPageFrameBase()
    : Page(MakeControl<PageControl>("Page"))
{
    Q7Container->SetFrameWidth(0);
    // The theme stops at this tag and skips the pages too, so InitFrame sets the tab font itself.
    SetTag(Page, TAG_NO_THEME);
    Fill(Q7Container, Page);
    connect(Page, &PageControl::OnChange, this, [this] {
        if (Initialized() && PageEventsEnabled)
            PageChanged();
    });
}

void TVQPageFrameBase::RefreshFrame()
{
    TTZPFrameBase::RefreshFrame();
    PageChanged();
}

void TVQPageFrameBase::InitFrame()
{
    TTZPFrameBase::InitFrame();
    // Keeps the return to the first page below from loading anything.
    PageEventsEnabled = false;
    Page->setFont(MakeFont(Theme().UI_FONT_DEFAULT_NAME));
    Page->setCurrentIndex(0);
}
