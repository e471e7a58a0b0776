/*
 * Takes a quantity for one ware and applies for it through a business call. PrepareForm puts the
 * cursor in the quantity box; Submit then checks for a repeat, asks if the order shortcut is on,
 * sends and reports. It returns true only when the request was accepted, so a "no", a refusal and
 * a lost outcome all give false.
 */
#include "screens/trading/issue/subscribe_dialog.h"

#include "core/business/business_call.h"
#include "core/params/texts.h"
#include "core/requests/unknown_outcomes.h"
#include "core/settings/self_params.h"

namespace {

constexpr char SUBSCRIBE[] = "150003";

} // namespace

TfrmVQSubscribeDialog::TfrmVQSubscribeDialog(const GridRow& ware)
    : IssueDialog("认购", "认购", ware)
{
    AddValueRow("lbgNum", "认购量上限", "0", lblUnit1);
    AddRow("lbgBuyNum", "认购数量", {edtBuyNum, lblUnit2});
    AddValueRow("lbgSum", "最小认购单位", "0");
}

void TfrmVQSubscribeDialog::PrepareForm()
{
    IssueDialog::PrepareForm();
    edtBuyNum->setFocus();
}

bool TfrmVQSubscribeDialog::Submit()
{
    const QString wareId = WareID();
    const QString quantity = edtBuyNum->GetText();
    const auto describe = [&](const char* key) {
        return MessageText(key, wareId, cmbWareName->GetText(), quantity, lblUnit2->text());
    };
    // Used for the description and for the call alike, so both speak of the same request.
    const FieldList fields{{"REQWAREID", wareId}, {"REQNUM", quantity}};
    const SentRequest sent{.function = SUBSCRIBE,
                           .fields = fields,
                           .caption = MessageText("m2218", describe("m2137")),
                           .checkIn = ReplaceWords("认购查询")};
    if (!MaySendAgain(sent) || (IsShortcutOn(Shortcut::OrderMsgBoxFlag) && !Confirm(describe("m2136"))))
        return false;

    if (const auto result = BusinessExecute(SUBSCRIBE, fields); !result) {
        // The application may have arrived, so a lost outcome is reported with its description and
        // not as a failure.
        if (result.IsUnknown())
            ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2090", result.Reason()));
        else
            ReportFailure(ValueText("v2052", result.Reason()));
        return false;
    }
    const QString text = ValueText("v2051");
    LogWorkInfo(LogKind::Order, text + u' ' + describe("m2137"));
    ShowInfo(text);
    return true;
}
