#pragma once

#include "hostapi/interface_module.h"

/// Turns the codes of the host's message bus into messages for the module's windows. The main window owns it.
class TModuleMesseage : public TInterfaceModule {
public:
    /// Subscribes its hidden window on the host's bus.
    void Subscribe();

protected:
    void HandleHostMessage(const WindowMessage& message) override;
};
