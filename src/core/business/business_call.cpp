#include "core/business/business_call.h"

#include "core/params/params.h"
#include "core/requests/data_base.h"
#include "platform/error.h"

BusinessResult BusinessExecute(const QString& functionCode, const FieldList& fields)
{
    IOrvanePluginService* plugin = GetParams().GetOrvaneService();
    IDataService* service = plugin ? plugin->GetDataService() : nullptr;
    if (!service)
        return {.message = UNKNOWN_ERROR};

    BusinessResult result;
    Guarded(
        [&] {
            fields.CheckSeparators();
            result.done = service->BusinessExecute(functionCode, fields.ToLines(), nullptr, result.message);
        },
        [&](const QString& reason) { result.message = reason; });
    return result;
}
