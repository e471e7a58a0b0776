#include "screens/trading/orders/parked_orders.h"

#include "core/host/host_link.h"
#include "core/params/texts.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"
#include "platform/error.h"
#include "screens/trading/orders/order_routine.h"

namespace {

constexpr char NOT_SENT[] = "A";
constexpr char SENT[] = "B";
constexpr char OUTCOME_UNKNOWN[] = "C"; ///< It went out, and no answer came: the exchange may have it.

OrderTicket ParkedTicket(const FieldList& row)
{
    const std::optional<Currency> price = Currency::Parse(row.Text("PRICE"));
    OrderTicket ticket = SpotTicket({.wareId = row.Text("WAREID"),
                                     .wareName = row.Text("WARENAME"),
                                     .side = SideOfCode(row.Text("BUYORSAL")),
                                     .atMarket = price == 0,
                                     .price = row.Text("PRICE"),
                                     .quantity = row.Text("NUM")});
    ticket.body.Remove("FLAT");
    return ticket;
}

OrderResult SendParked(const FieldList& row)
{
    const OrderTicket ticket = ParkedTicket(row);
    if (Currency::Parse(row.Text("PRICE")))
        return SendOrder(ticket);
    const QString reason = MessageText("m2006");
    return {.request = RequestResult::Refused(reason), .text = ticket.failureText(reason)};
}

void Mark(const QString& key, const char* status, const QString& memo)
{
    TMemPrepData& parked = GetPrepData();
    parked.AddRow(parked.GetRow(key).Set("STATUS", status).Set("Memo", memo));
}

void NoteResult(const QString& key, const OrderResult& result, const QString& memo)
{
    if (result.IsAccepted() && IsShortcutOn(Shortcut::DelSendOverPrepBillFlag))
        return GetPrepData().Delete(key);
    Mark(key, result.request.IsUnknown() ? OUTCOME_UNKNOWN : SENT, memo);
}

/// A row that may have reached the exchange goes out again only when the trader says so, and so does one whose order
/// went out by another road with its outcome unknown. The row's own mark outlives the session.
bool MaySendRow(const QString& key, const FieldList& row)
{
    if (row.Text("STATUS") == OUTCOME_UNKNOWN)
        return ConfirmSendAgain(MessageText("m2150", key, row.Text("WAREID"),
                                            SideWord(SideOfCode(row.Text("BUYORSAL"))), row.Text("PRICE"),
                                            row.Text("NUM")));
    return MaySendAgain(SentOrder(ParkedTicket(row)));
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
    const auto report = [&lines](const QString& line) {
        lines << line;
        if (!IsShortcutOn(Shortcut::OrderOpenWorkLogsFlag))
            HostNotify(line);
    };
    const auto showFailure = [](const QString& reason) { HostNotify(reason, NoticeKind::RequestFailed); };
    for (qsizetype index = 0; index < keys.size(); ++index) {
        const QString& key = keys[index];
        if (!GetPrepData().Exists(key))
            continue;
        // Read before the question, whose event loop may let the list change.
        const FieldList row = GetPrepData().GetRow(key);
        if (!MaySendRow(key, row))
            continue;
        HostApp->ShowProgress(MessageText("m2077", key));
        // Should the program end before the answer comes, the next run must not offer the row as one that is waiting.
        Guarded([&] { Mark(key, OUTCOME_UNKNOWN, ValueText("v2054")); });
        const OrderResult result = SendParked(row);
        if (result.request.IsUnsent()) {
            // Nothing went out, so the row stays as it was, and so do those after it.
            Guarded([&] { GetPrepData().AddRow(row); }, showFailure);
            report(ValueText("v2060", static_cast<int>(keys.size() - index)));
            break;
        }
        const QString text = StripMarkup(result.text);
        report(Format("%s : %s", key, text));
        // The order has gone out, so a list that cannot be saved must not hide its result.
        Guarded([&] { NoteResult(key, result, text); }, showFailure);
        // Whatever was lost with the answer, the rows after it must not go out behind it.
        if (result.request.IsUnknown()) {
            if (index + 1 < keys.size())
                report(ValueText("v2060", static_cast<int>(keys.size() - index - 1)));
            HostApp->CloseProgress();
            // Told whatever the settings say of the lines, and the order windows catch up.
            ReportUnknownOutcome(SentOrder(ParkedTicket(row)), LogKind::Order, text);
            return lines;
        }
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
