#include "screens/trading/contracts/logged_command.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/settings/self_params.h"

bool LoggedCommand::Send() const
{
    TOperationDataGeneral request;
    if (const RequestResult result = request.Execute(protocol, body); !result) {
        const QString text = (result.IsUnknown() ? unknownText : failureText)(result.Reason());
        LogWorkError(log, text);
        ShowError(text);
        return false;
    }
    LogWorkInfo(log, successText);
    ShowInfo(successText);
    return true;
}
