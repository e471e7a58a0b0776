/*
 * Cancels orders one at a time, as a group or one after another, over the protocols that a
 * CancelRoute names. CancelOrder and CancelEach share SentCancel and SendCancel, while
 * CancelOrders sends a single request for the whole group. All three check for a repeat, ask the
 * trader and keep a lost outcome apart from a refusal: it is reported with the description of its
 * request and does not count as cancelled.
 */
#include "screens/trading/orders/cancellation.h"

#include "core/host/host_link.h"
#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/requests/unknown_outcomes.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"

namespace {

// Pairs the answer with its text, so that each caller can choose how to log and show it.
struct CancelResult {
    RequestResult request;
    QString text;

    // False for a refused, an unsent and an unknown request alike, so callers test for the unknown
    // case before they rely on it.
    bool IsCancelled() const { return request.IsAccepted(); }
};

// CancelOrder and CancelEach both describe an order through this function, so the same order gives
// the same description on either path.
SentRequest SentCancel(const CancelRoute& route, const FieldList& order)
{
    return {.function = route.singleProtocol,
            .fields = {{"WAREID", order.Text("WAREID")}, {"ORDERNO", order.Text("SERIALNO")}},
            .caption = MessageText("m2204", order.Text("SERIALNO")),
            .checkIn = "当日委托"};
}

CancelResult SendCancel(const CancelRoute& route, const FieldList& order)
{
    const QString serial = order.Text("SERIALNO");
    TOperationDataGeneral request;
    // The route names the column that holds the date: with SPOT_CANCELS, ORDERDATE is filled from
    // the order's DATE.
    RequestResult result = request.Execute(
        route.singleProtocol,
        {{"WAREID", order.Text("WAREID")}, {"ORDERDATE", order.Text(route.dateField)}, {"ORDERNO", serial}});
    // Built before the return below moves the result away.
    QString text = result ? ValueText("v1003", serial)
                          : ValueText(result.IsUnknown() ? "v2071" : "v1004", serial, result.Reason());
    return {std::move(result), std::move(text)};
}

void LogCancel(const CancelResult& result)
{
    (result.IsCancelled() ? LogWorkInfo : LogWorkError)(LogKind::Cancel, result.text);
}

bool ConfirmCancel(const FieldList& order)
{
    const QString question = MessageText("m2012", order.Text("SERIALNO"), order.Text("WAREID"), order.Text("WARENAME"),
                                         order.Text("PRICE"), order.Text("NUM"));
    // The two settings work independently: with both on the trader is asked twice, with both off
    // the function returns true without a question.
    if (GetSelfParams().ConfigEx.CancelMsgBoxFlag && !Confirm(question))
        return false;
    return !IsShortcutOn(Shortcut::CancelMsgBox2Flag) || Confirm(MessageText("m2048"));
}

QString GroupCaption(CancelGroup group, const QString& wareId)
{
    switch (group) {
    case CancelGroup::Buys:
        return MessageText("m2206");
    case CancelGroup::Sales:
        return MessageText("m2207");
    case CancelGroup::Last:
        return MessageText("m2208");
    case CancelGroup::OneWare:
        return MessageText("m2209", wareId);
    case CancelGroup::All:
        // Leaves the switch for the common return below. As there is no default label, a compiler
        // can warn when a new group is not handled.
        break;
    }
    return MessageText("m2205");
}

QString GroupQuestion(CancelGroup group, const QString& wareId)
{
    switch (group) {
    case CancelGroup::Buys:
        return ValueText("v2027");
    case CancelGroup::Sales:
        return ValueText("v2028");
    case CancelGroup::Last:
        return ValueText("v2029");
    case CancelGroup::OneWare:
        return ValueText("v2033", wareId);
    case CancelGroup::All:
        break;
    }
    return ValueText("v2026");
}

} // namespace

bool CancelOrder(const CancelRoute& route, const FieldList& order)
{
    const SentRequest sent = SentCancel(route, order);
    if (!MaySendAgain(sent) || !ConfirmCancel(order))
        return false;
    const CancelResult result = SendCancel(route, order);
    // Handled before the log and the sound, which both know only success and failure.
    if (result.request.IsUnknown()) {
        ReportUnknownOutcome(sent, LogKind::Cancel, result.text);
        return false;
    }
    LogCancel(result);
    (result.IsCancelled() ? ShowInfo : ShowError)(result.text);
    PlaySound(result.IsCancelled() ? SoundKind::RemoveSucceed : SoundKind::RemoveUnSucceed);
    return result.IsCancelled();
}

bool CancelOrders(const CancelRoute& route, CancelGroup group, const QString& wareId)
{
    // The enumerator's number is what goes out: All is 1, Buys 2, Sales 3, Last 4 and OneWare 5.
    // Reordering the enum would therefore change the request. The ware is added for OneWare only.
    FieldList body{{"FLAG", static_cast<int>(group)}};
    if (group == CancelGroup::OneWare)
        body.Add("WAREID", wareId);
    const SentRequest sent{
        .function = route.groupProtocol, .fields = body, .caption = GroupCaption(group, wareId), .checkIn = "当日委托"};
    if (!MaySendAgain(sent) || !Confirm(GroupQuestion(group, wareId)))
        return false;

    TOperationDataGeneral request;
    if (const RequestResult result = request.Execute(route.groupProtocol, body); !result) {
        if (result.IsUnknown())
            ReportUnknownOutcome(sent, LogKind::Cancel, ValueText("v2074", result.Reason()));
        else
            ShowError(ValueText("v2021", result.Reason()));
        return false;
    }
    ShowInfo(ValueText("v2020"));
    return true;
}

QStringList CancelEach(const CancelRoute& route, const std::vector<FieldList>& orders,
                       const std::function<void(const FieldList&)>& cancelled, CatchUp catchUp)
{
    // An empty selection is told to the trader and ends before the question.
    if (orders.empty()) {
        ShowError(MessageText("m2049"));
        return {};
    }
    if (!Confirm(MessageText("m2050")))
        return {};

    QStringList lines;
    for (std::size_t index = 0; index < orders.size(); ++index) {
        const FieldList& order = orders[index];
        const SentRequest sent = SentCancel(route, order);
        // Passes over this order only; the loop goes on with the next one.
        if (!MaySendAgain(sent))
            continue;
        HostApp->ShowProgress(MessageText("m2051", order.Text("SERIALNO")));
        CancelResult result = SendCancel(route, order);
        // With the connection down, nothing has gone out, and the rest would only fail in turn.
        if (result.request.IsUnsent()) {
            // This order counts among the rest, as it was not sent either. With five orders and
            // the break at index 2, the line says 5 - 2 = 3.
            lines << ValueText("v2061", static_cast<int>(orders.size() - index));
            break;
        }
        // The stripped text serves both the returned line and the log.
        result.text = StripMarkup(result.text);
        lines << result.text;
        if (result.request.IsUnknown()) {
            // This order already has its own line, so only those after it count: with five orders
            // and index 2, 5 - 2 - 1 = 2. After the last order there is nothing to add.
            if (index + 1 < orders.size())
                lines << ValueText("v2061", static_cast<int>(orders.size() - index - 1));
            // This path returns from inside the loop, so it has to close the progress display
            // itself, before the report appears.
            HostApp->CloseProgress();
            // Logged there, and told whatever the settings say of the lines.
            ReportUnknownOutcome(sent, LogKind::Cancel, result.text, std::move(catchUp));
            // Leaving here also means that catchUp is moved from at most once.
            return lines;
        }
        LogCancel(result);
        // The callback runs only for an accepted cancellation; a refused one is logged and the
        // loop goes on.
        if (result.IsCancelled())
            cancelled(order);
    }
    HostApp->CloseProgress();
    return lines;
}
