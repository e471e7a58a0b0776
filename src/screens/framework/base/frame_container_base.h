#pragma once

#include "screens/framework/base/frame_base.h"

/// A frame whose work area is a framed container, registered with the host's skin.
class TFrameContainerBase : public TFrameBase {
    Q_OBJECT

public:
    /// Has no layout yet: `Fill` it, or give it one.
    TQ7Container* const Q7Container;

protected:
    TFrameContainerBase();

    void InitFrame() override;
};

/// The module's frame: what its constructor has put into `Q7Container` is themed at set-up.
class TTZPFrameBase : public TFrameContainerBase {
    Q_OBJECT

protected:
    void InitFrame() override;
};
