/*
 * Reads order rows by their status letter: two predicates sort a row into open or finished, and
 * the announcer turns a report into a tip and a log line. They share one status comparison, so a
 * row whose status is none of the four letters counts as neither open nor finished.
 */
#include "screens/trading/orders/order_reports.h"

#include "core/host/host_link.h"
#include "core/params/texts.h"
#include "core/settings/self_params.h"

namespace {

constexpr char OPEN[] = "A";
constexpr char PARTLY_FILLED[] = "B";
constexpr char FILLED[] = "C";
constexpr char CANCELLED[] = "D";

bool HasStatus(const FieldList& order, const char* one, const char* other)
{
    const QString status = order.Text("STATUS");
    return status == one || status == other;
}

} // namespace

bool IsOpenOrder(const FieldList& order)
{
    return HasStatus(order, OPEN, PARTLY_FILLED);
}

bool IsFinishedOrder(const FieldList& order)
{
    return HasStatus(order, FILLED, CANCELLED);
}

void AnnounceOrderReport(const FieldList& report)
{
    // A status of B or C means a deal; a report of a cancelled order, D, thus gets no tip and
    // takes the log text "v2035".
    const bool dealt = HasStatus(report, PARTLY_FILLED, FILLED);
    const QString serial = report.Text("SERIALNO");
    const QString state = CodeText("OrderState", report.Text("STATUS"));
    const QString dealPrice = report.Text("CURPRC");
    const QString dealQuantity = report.Text("CURNUM");

    if (dealt && GetSelfParams().ConfigEx.ContAutoBackTips)
        HostApp->ShowTip(ValueText("v2034", serial, state, dealPrice, dealQuantity));
    // The text without a deal has no place for the last two.
    LogWorkInfo(LogKind::AutoBack, ValueText(dealt ? "v2036" : "v2035", serial, report.Text("WAREID"),
                                             CodeText("BSFlag", report.Text("BUYORSAL")), report.Text("PRICE"),
                                             report.Text("NUM"), state, dealPrice, dealQuantity));
}
