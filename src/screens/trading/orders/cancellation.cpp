#include "screens/trading/orders/cancellation.h"

#include "core/host/host_link.h"
#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"

namespace {

struct CancelResult {
    bool cancelled;
    QString text;
    RequestOutcome outcome;
};

CancelResult SendCancel(const CancelRoute& route, const FieldList& order)
{
    const QString serial = order.Text("SERIALNO");
    TOperationDataGeneral request;
    if (request.Execute(
            route.singleProtocol,
            {{"WAREID", order.Text("WAREID")}, {"ORDERDATE", order.Text(route.dateField)}, {"ORDERNO", serial}}))
        return {true, ValueText("v1003", serial), RequestOutcome::Done};
    const RequestOutcome outcome = request.GetLastOutcome();
    return {false, ValueText(outcome == RequestOutcome::Unknown ? "v2071" : "v1004", serial, request.GetLastError()),
            outcome};
}

void LogCancel(const CancelResult& result)
{
    (result.cancelled ? LogWorkInfo : LogWorkError)(LogKind::Cancel, result.text);
}

bool ConfirmCancel(const FieldList& order)
{
    const QString question = MessageText("m2012", order.Text("SERIALNO"), order.Text("WAREID"), order.Text("WARENAME"),
                                         order.Text("PRICE"), order.Text("NUM"));
    if (GetSelfParams().ConfigEx.CancelMsgBoxFlag && !Confirm(question))
        return false;
    return !IsShortcutOn(Shortcut::CancelMsgBox2Flag) || Confirm(MessageText("m2048"));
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
    if (!ConfirmCancel(order))
        return false;
    const CancelResult result = SendCancel(route, order);
    LogCancel(result);
    (result.cancelled ? ShowInfo : ShowError)(result.text);
    PlaySound(result.cancelled ? SoundKind::RemoveSucceed : SoundKind::RemoveUnSucceed);
    return result.cancelled;
}

bool CancelOrders(const CancelRoute& route, CancelGroup group, const QString& wareId)
{
    FieldList body{{"FLAG", static_cast<int>(group)}};
    if (group == CancelGroup::OneWare)
        body.Add("WAREID", wareId);
    if (!Confirm(GroupQuestion(group, wareId)))
        return false;

    TOperationDataGeneral request;
    if (!request.Execute(route.groupProtocol, body)) {
        ShowError(ValueText("v2021", request.GetLastError()));
        return false;
    }
    ShowInfo(ValueText("v2020"));
    return true;
}

QStringList CancelEach(const CancelRoute& route, const std::vector<FieldList>& orders,
                       const std::function<void(const FieldList&)>& cancelled)
{
    if (orders.empty()) {
        ShowError(MessageText("m2049"));
        return {};
    }
    if (!Confirm(MessageText("m2050")))
        return {};

    QStringList lines;
    for (std::size_t index = 0; index < orders.size(); ++index) {
        const FieldList& order = orders[index];
        HostApp->ShowProgress(MessageText("m2051", order.Text("SERIALNO")));
        CancelResult result = SendCancel(route, order);
        // With the connection down, nothing has gone out, and the rest would only fail in turn.
        if (result.outcome == RequestOutcome::Unsent) {
            lines << ValueText("v2061", static_cast<int>(orders.size() - index));
            break;
        }
        result.text = StripMarkup(result.text);
        LogCancel(result);
        lines << result.text;
        if (result.cancelled)
            cancelled(order);
        if (result.outcome == RequestOutcome::Unknown) {
            if (index + 1 < orders.size())
                lines << ValueText("v2061", static_cast<int>(orders.size() - index - 1));
            break;
        }
    }
    HostApp->CloseProgress();
    return lines;
}
