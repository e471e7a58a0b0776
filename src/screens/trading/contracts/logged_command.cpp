#include "screens/trading/contracts/logged_command.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/settings/self_params.h"

bool LoggedCommand::Send() const
{
    TOperationDataGeneral request;
    if (!request.Execute(protocol, body)) {
        const QString text = failureText(request.GetLastError());
        LogWorkError(log, text);
        ShowError(text);
        return false;
    }
    LogWorkInfo(log, successText);
    ShowInfo(successText);
    return true;
}
