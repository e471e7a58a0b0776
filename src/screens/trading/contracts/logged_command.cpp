#include "screens/trading/contracts/logged_command.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/settings/self_params.h"

SentRequest LoggedCommand::Sent() const
{
    return {
        .function = protocol, .fields = identity.IsEmpty() ? body : identity, .caption = caption, .checkIn = checkIn};
}

bool LoggedCommand::Send() const
{
    const SentRequest sent = Sent();
    if (!MaySendAgain(sent) || (!question.isEmpty() && !Confirm(question)))
        return false;
    TOperationDataGeneral request;
    if (const RequestResult result = request.Execute(protocol, body); !result) {
        if (result.IsUnknown()) {
            ReportUnknownOutcome(sent, log, unknownText(result.Reason()), catchUp);
            return false;
        }
        const QString text = failureText(result.Reason());
        LogWorkError(log, text);
        ShowError(text);
        return false;
    }
    LogWorkInfo(log, successText);
    ShowInfo(successText);
    return true;
}
