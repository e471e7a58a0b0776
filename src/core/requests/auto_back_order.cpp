#include "core/requests/auto_back_order.h"

#include "core/messages/module_messages.h"
#include "core/params/words.h"
#include "core/requests/analyze_format_string.h"
#include "core/settings/self_params.h"
#include "platform/code_page.h"

TAutoBackOrder::TAutoBackOrder()
{
    SubscribeCodes({PUSH_ORDER_REPORT, PUSH_ORDER_REPORT_EX});
}

QString TAutoBackOrder::GetCaption()
{
    return ReplaceWords("主动回报");
}

void TAutoBackOrder::AnswerArrived()
{
    // A receiver may run the event loop and let the next push in, so this one is read into locals.
    const int code = AnswerPacket().GetCode();
    TAnalyzeFormatString reports;
    reports.Load(FromCodePage(AnswerPacket().GetBodyText()));

    PlaySound(SoundKind::DataChanging);
    for (int row = 0; row < reports.GetCount(); ++row)
        SendNotification(GetOwnerWindow(), code, reports.GetRowText(row));
    SendNotification(OrderEntryWindow, code);
}
