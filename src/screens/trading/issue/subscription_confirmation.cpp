/*
 * Confirms the subscription in one row of a list, for either of two screens. The request is built
 * from the row, sent after the checks and the trader's consent, and the row is deleted only on
 * acceptance. The screen value changes the texts, the lookup of the unit and the detail in the
 * success log, but not the request itself.
 */
#include "screens/trading/issue/subscription_confirmation.h"

#include "core/business/business_call.h"
#include "core/params/texts.h"
#include "core/requests/unknown_outcomes.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "screens/framework/query/query_frame_base.h"

namespace {

constexpr char CONFIRM_SUBSCRIPTION[] = "150001";

} // namespace

void ConfirmSubscription(TFrameQueryBase& list, const GridRow& row, ConfirmingScreen screen)
{
    const bool onIssue = screen == ConfirmingScreen::Issue;
    const QString wareId = row.Text("REQWAREID");
    const QString unit = onIssue ? GetReqWareField(wareId, "PRICE_UNIT") : GetWareUnit(wareId);
    const auto describe = [&](const char* key) {
        return MessageText(key, wareId, row.Text("REQWARENAME"), row.Text("NUM"), unit);
    };
    const FieldList fields{
        {"KEYID", row.Text("KEYID")}, {"REQWAREID", wareId}, {"TYPE", row.Text("RGTYPE")}, {"STATE", "Y"}};
    const SentRequest sent{.function = CONFIRM_SUBSCRIPTION,
                           .fields = fields,
                           .caption = MessageText("m2219", describe("m2138")),
                           .checkIn = ReplaceWords(onIssue ? "认购已确认" : "已确认")};
    // Suspension is tested first, so a suspended list asks nothing. Unlike the order dialogs'
    // question, this one has no shortcut that turns it off.
    if (list.Suspended() || !MaySendAgain(sent) || !Confirm(describe(onIssue ? "m2044" : "m2037")))
        return;

    if (const auto result = BusinessExecute(CONFIRM_SUBSCRIPTION, fields); !result) {
        // Both failure paths return before DeleteRow, so the row stays in the list.
        if (result.IsUnknown())
            return ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2091", result.Reason()));
        const QString text = ValueText(onIssue ? "v2019" : "v1012", result.Reason());
        LogWorkError(LogKind::Order, text);
        return ShowError(text);
    }
    const QString text = ValueText("v1011");
    LogWorkInfo(LogKind::Order, onIssue ? text + u' ' + describe("m2138") : text);
    list.DeleteRow(row);
    ShowInfo(text);
}
