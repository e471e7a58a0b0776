#include "hostapi/entry_points.h"

#include <QString>

void InterfaceVersion(QString* version)
{
    *version = INTERFACE_VERSION;
}

void InitModule(IHostApplication*, int) {}
