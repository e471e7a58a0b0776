/*
 * Connects the module to its host application and gives out the interface version.
 */
#include "hostapi/entry_points.h"

#include "controls/input/handlers.h"
#include "core/host/host_link.h"
#include "core/settings/self_params.h"
#include "platform/error.h"
#include "quillon/quillon_frame.h"

#include <QString>

void InterfaceVersion(QString* version)
{
    *version = INTERFACE_VERSION;
}

void InitModule(IHostApplication* host, int)
{
    ReleaseHostLink();
    HostApp = host;
    SetHandlerErrorReporter(HostShowError);
    if (host) {
        // Guarded apart, so that a failed registration does not keep the parameters from being
        // fetched.
        Guarded([host] { host->RegisterModule(&GetModuleFrame()); });
        Guarded(PrefetchSelfParams);
    }
}
