#include "screens/trading/orders/parked_orders.h"

#include "core/host/host_link.h"
#include "core/params/texts.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"
#include "screens/trading/orders/order_routine.h"

namespace {

constexpr char NOT_SENT[] = "A";
constexpr char SENT[] = "B";

OrderResult SendParked(const FieldList& row)
{
    const std::optional<Currency> price = Currency::Parse(row.Text("PRICE"));
    OrderTicket ticket = SpotTicket({.wareId = row.Text("WAREID"),
                                     .side = SideOfCode(row.Text("BUYORSAL")),
                                     .atMarket = price == 0,
                                     .price = row.Text("PRICE"),
                                     .quantity = row.Text("NUM")});
    ticket.body.Remove("FLAT");
    return price ? SendOrder(ticket) : OrderResult{.text = ticket.failureText(MessageText("m2006"))};
}

void NoteAttempt(const QString& key, bool accepted, const QString& memo)
{
    TMemPrepData& parked = GetPrepData();
    if (accepted && IsShortcutOn(Shortcut::DelSendOverPrepBillFlag))
        return parked.Delete(key);
    parked.AddRow(parked.GetRow(key).Set("STATUS", SENT).Set("Memo", memo));
}

bool ConfirmSending(const QStringList& keys)
{
    const int most = GetSelfParams().ConfigEx.PrepMaxCount;
    if (keys.isEmpty())
        ShowError(MessageText("m2075"));
    else if (most > 0 && keys.size() > most)
        ShowError(MessageText("m2096", most));
    else
        return Confirm(MessageText("m2076"));
    return false;
}

} // namespace

void ParkOrder(const Order& order)
{
    TMemPrepData& parked = GetPrepData();
    parked.AddRow({{"CHECK", 0},
                   {"WATERID", parked.NewKey()},
                   {"WAREID", order.wareId},
                   {"WARENAME", order.wareName},
                   {"BUYORSAL", SideCode(order.side)},
                   {"PRICE", order.price},
                   {"NUM", order.quantity},
                   {"STATUS", NOT_SENT},
                   {"TIME", TParams::GetServerTime().toString("hh:mm:ss")}});
}

QStringList SendParkedOrders(const QStringList& keys)
{
    if (!ConfirmSending(keys))
        return {};

    QStringList lines;
    for (const QString& key : keys) {
        if (!GetPrepData().Exists(key))
            continue;
        HostApp->ShowProgress(MessageText("m2077", key));
        // Should the program end before the answer comes, the next run must not offer the row as one that is waiting.
        Guarded([&] { NoteAttempt(key, false, ValueText("v2054")); });
        const OrderResult result = SendParked(GetPrepData().GetRow(key));
        const QString text = StripMarkup(result.text);
        lines << Format("%s : %s", key, text);
        if (!IsShortcutOn(Shortcut::OrderOpenWorkLogsFlag))
            HostNotify(lines.last());
        // The order has gone out, so a list that cannot be saved must not hide its result.
        Guarded([&] { NoteAttempt(key, result.accepted, text); },
                [](const QString& reason) { HostNotify(reason, NoticeKind::RequestFailed); });
    }
    HostApp->CloseProgress();
    return lines;
}

bool DeleteParkedOrders(const QStringList& keys)
{
    if (keys.isEmpty()) {
        ShowError(MessageText("m2073"));
        return false;
    }
    if (!Confirm(MessageText("m2074")))
        return false;
    for (const QString& key : keys)
        GetPrepData().Delete(key);
    return true;
}
