#include "core/business/business_call.h"

#include "core/params/params.h"
#include "core/requests/data_base.h"
#include "platform/error.h"

RequestResult BusinessExecute(const QString& functionCode, const FieldList& fields)
{
    IOrvanePluginService* plugin = GetParams().GetOrvaneService();
    IDataService* service = plugin ? plugin->GetDataService() : nullptr;
    if (!service)
        return RequestResult::Unsent(UNKNOWN_ERROR);

    RequestResult result = RequestResult::Refused({});
    bool called = false;
    Guarded(
        [&] {
            fields.CheckSeparators();
            QString message;
            called = true;
            if (auto* outcomes = dynamic_cast<IDataServiceOutcome*>(service)) {
                const RequestOutcome outcome =
                    OutcomeOfHost(outcomes->BusinessOutcome(functionCode, fields.ToLines(), nullptr, message));
                result = {outcome, outcome == RequestOutcome::Accepted ? QString() : message};
            } else if (service->BusinessExecute(functionCode, fields.ToLines(), nullptr, message)) {
                result = RequestResult::Accepted();
            } else {
                result = {message.contains(OUTCOME_UNKNOWN_MARK) ? RequestOutcome::Unknown : RequestOutcome::Refused,
                          message};
            }
        },
        [&](const QString& reason) {
            // Fields that cannot travel never leave; a host that fails inside the call may have sent it.
            result = {called ? RequestOutcome::Unknown : RequestOutcome::Refused, reason};
        });
    return result;
}
