/*
 * Keeps the prepared transfers and sends them one at a time. A row starts as NOT_SENT, is stored
 * as OUTCOME_UNKNOWN before its request leaves, and gets its final state from RecordResult.
 * Callers must therefore call SendApplication first and RecordResult after it with the same key.
 */
#include "screens/trading/transfers/send_table.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

constexpr char NOT_SENT[] = "A";
constexpr char SENT[] = "B";
constexpr char OUTCOME_UNKNOWN[] = "C"; ///< It went out, and no answer came: the exchange may have it.

// Takes the row by value, so the caller's own copy keeps its old status and can be put back.
FieldList AsSent(FieldList row, const QString& memo, const char* status = SENT)
{
    row.Set("STATUS", status).Set("MEMO", memo);
    return row;
}

/// Should the program end before the answer comes, the next run must not offer the row as one that is waiting.
void SaveAsUnanswered(const FieldList& row)
{
    TMemGHSendData& table = GetGHSendData();
    try {
        table.AddRow(AsSent(row, ValueText("v2053"), OUTCOME_UNKNOWN));
    } catch (const Error&) {
        // It is not going out after all.
        Guarded([&] { table.AddRow(row); });
        // Passed on so that SendApplication ends before it sends anything.
        throw;
    }
}

} // namespace

bool IsSoundReceiver(const QString& receiver)
{
    const auto separates = [](QChar character) {
        return character == u'|' || character.category() == QChar::Other_Control;
    };
    // A text of 120 characters passes and one of 121 does not; a '|', a tab or a line break inside
    // it is refused too.
    return receiver.size() <= MOST_FIELD_CHARACTERS && !IsBlank(receiver)
           && std::none_of(receiver.begin(), receiver.end(), separates);
}

void AddApplications(const std::vector<TransferApplication>& applications)
{
    TMemGHSendData& table = GetGHSendData();
    // Date and time are read once, so all rows of one call carry the same stamp.
    const QString date = TParams::GetCountDate();
    const QString time = TParams::GetServerTime().toString("hhmmss");
    std::vector<FieldList> rows;
    rows.reserve(applications.size());
    for (const TransferApplication& application : applications) {
        // The keys are drawn before any of these rows is in the table, so NewKey has to give a
        // different one at each call.
        rows.push_back({{"CHECK", 0},
                        {"WATERID", table.NewKey()},
                        {"WAREID", application.wareId},
                        {"WARENAME", application.wareName},
                        {"BFIRMID", application.receiver},
                        {"PRICE", application.price},
                        {"NUM", application.quantity},
                        {"STATUS", NOT_SENT},
                        {"FDATE", date},
                        {"TIME", time}});
    }
    table.AddRows(rows);
}

SentRequest SentTransfer(const QString& receiver, const QString& wareId, const QString& quantity,
                         const QString& checkIn)
{
    // One name for both roads: the business function and the trade command file the same kind of application.
    return {.function = "非交易过户",
            .fields = {{"BFIRMID", Trim(receiver)}, {"WAREID", Trim(wareId)}, {"NUM", Trim(quantity)}},
            .caption = MessageText("m2216", Trim(receiver), Trim(wareId), Trim(quantity)),
            .checkIn = checkIn};
}

bool IsOutcomeUnknown(const QString& key)
{
    return GetGHSendData().GetRow(key).Text("STATUS") == OUTCOME_UNKNOWN;
}

SendResult SendApplication(const QString& key)
{
    // Read before the mark is set: this copy still has the old status and is what goes back if
    // nothing is sent.
    const FieldList row = GetGHSendData().GetRow(key);
    SaveAsUnanswered(row);
    TOperationDataGeneral request;
    RequestResult sent = request.Execute("PL_GH_APPLY", {{"WAREID", row.Text("WAREID")},
                                                         {"TOFIRM", row.Text("BFIRMID")},
                                                         {"PRICE", row.Text("PRICE")},
                                                         {"NUM", row.Text("NUM")}});
    const QString text = sent               ? ValueText("v2023", request.GetString("WATERID"))
                         : sent.IsUnknown() ? ValueText("v2072", sent.Reason())
                                            : ValueText("v2024", sent.Reason());
    // `sent` is moved away here, so the text had to be built first, and the test below asks
    // `result`.
    SendResult result{std::move(sent), StripMarkup(text)};
    // Nothing went out.
    if (result.request.IsUnsent())
        GetGHSendData().AddRow(row);
    return result;
}

void RecordResult(const QString& key, const SendResult& result)
{
    TMemGHSendData& table = GetGHSendData();
    // A refused row becomes SENT with the reason as its memo, and a lost answer keeps
    // OUTCOME_UNKNOWN. An unsent row needs nothing here, as SendApplication has already restored
    // it.
    if (result.IsAccepted() && IsShortcutOn(Shortcut::DelSendOverGHBillFlag))
        table.Delete(key);
    else if (!result.request.IsUnsent())
        table.AddRow(AsSent(table.GetRow(key), result.text, result.request.IsUnknown() ? OUTCOME_UNKNOWN : SENT));
}
