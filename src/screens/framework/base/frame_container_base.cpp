/*
 * Sets up framed work areas, inherited part first: the container frame registers with the host's
 * skin if there is one, then its descendant themes the container.
 */
#include "screens/framework/base/frame_container_base.h"

#include "core/host/host_link.h"
#include "screens/framework/base/skin_handler.h"

TFrameContainerBase::TFrameContainerBase()
    : Q7Container(MakeContainer("Q7Container", DEFAULT_FRAME_WIDTH))
{
    Fill(this, Q7Container);
}

void TFrameContainerBase::InitFrame()
{
    TFrameBase::InitFrame();
    if (HostSkin)
        HostSkin->RegisterControl(this);
}

void TTZPFrameBase::InitFrame()
{
    TFrameContainerBase::InitFrame();
    ApplySkin(Q7Container);
}
