#include "core/requests/unknown_outcomes.h"

#include "core/host/host_link.h"
#include "core/params/params.h"
#include "core/params/texts.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "platform/currency.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

constexpr std::chrono::milliseconds CONNECTION_LOOK(500);

/// "100" and "100.00" in a price are the same price.
bool SameValue(const QString& left, const QString& right)
{
    const QString a = Trim(left);
    const QString b = Trim(right);
    if (a == b)
        return true;
    const std::optional<Currency> x = Currency::Parse(a);
    const std::optional<Currency> y = Currency::Parse(b);
    return x && y && *x == *y;
}

bool SameFields(const FieldList& left, const FieldList& right)
{
    if (left.Count() != right.Count())
        return false;
    for (int index = 0; index < left.Count(); ++index) {
        const FieldItem a = left.At(index);
        const FieldItem b = right.At(index);
        if (!SameText(a.name, b.name) || !SameValue(a.value, b.value))
            return false;
    }
    return true;
}

bool Same(const UnknownOutcomes::Entry& entry, const SentRequest& request)
{
    return entry.trader == GetParams().User.TraderID && SameText(entry.request.function, request.function)
           && SameFields(entry.request.fields, request.fields);
}

/// The memory outlasts midnight, so a time of another day says its date.
QString LostAt(const QDateTime& time, const QDateTime& now)
{
    return time.toString(time.date() == now.date() ? "hh:mm:ss" : "yyyy-MM-dd hh:mm:ss");
}

bool Connected()
{
    return TradeService && TradeService->IsConnected();
}

} // namespace

UnknownOutcomes::UnknownOutcomes()
{
    poll_.setInterval(CONNECTION_LOOK);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { RunWaiting(); });
}

const UnknownOutcomes::Entry* UnknownOutcomes::Find(const SentRequest& request) const
{
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return Same(entry, request); });
    return found != entries_.end() ? &*found : nullptr;
}

void UnknownOutcomes::Remember(const SentRequest& request)
{
    if (!Find(request))
        entries_.push_back({GetParams().User.TraderID, request, TParams::GetServerTime()});
}

void UnknownOutcomes::Schedule(CatchUp catchUp)
{
    waiting_.push_back(std::move(catchUp));
    RunWaiting();
}

void UnknownOutcomes::RunWaiting()
{
    if (waiting_.empty() || !Connected()) {
        if (waiting_.empty())
            poll_.stop();
        else if (!poll_.isActive())
            poll_.start();
        return;
    }
    poll_.stop();
    // Taken first: a re-read waits for its answer, and its boxes run the event loop.
    const std::vector<CatchUp> due = std::exchange(waiting_, {});
    std::erase_if(listeners_, [](const CatchUp& listener) { return !listener.screen; });
    std::vector<CatchUp> rereads = listeners_;
    rereads.insert(rereads.end(), due.begin(), due.end());
    for (const CatchUp& catchUp : rereads) {
        // Checked each time: a re-read's box runs the event loop, in which any screen may go.
        if (catchUp.screen && catchUp.reread)
            Guarded(catchUp.reread);
    }
    // Lost again on the way: what was due is re-read once more when the connection is back.
    if (!Connected()) {
        waiting_.insert(waiting_.begin(), due.begin(), due.end());
        if (waiting_.empty())
            waiting_.emplace_back(); // Of no screen, for the listening windows' sake.
        poll_.start();
    }
}

void UnknownOutcomes::Listen(QObject* window, std::function<void()> reread)
{
    // Screens come and go as the function tree is used: those that have gone are dropped here too.
    std::erase_if(listeners_, [](const CatchUp& listener) { return !listener.screen; });
    listeners_.push_back({window, std::move(reread)});
}

bool MaySendAgain(const SentRequest& request)
{
    const UnknownOutcomes::Entry* earlier = GetUnknownOutcomes().Find(request);
    if (!earlier)
        return true;
    // Read into values before the question, whose event loop may change the memory.
    const QString caption = earlier->request.caption;
    const QString time = LostAt(earlier->time, TParams::GetServerTime());
    // Where the earlier one shows: it may have gone by another screen's road, such as a batch.
    const QString checkIn = earlier->request.checkIn.isEmpty() ? request.checkIn : earlier->request.checkIn;
    return ConfirmSendAgain(MessageText("m2152", caption, time, checkIn));
}

bool ConfirmSendAgain(const QString& question)
{
    return TMessBoxClass::Ask(question, IHostApplication::ASK_DEFAULT_NO) == IHostApplication::ANSWER_YES;
}

void ReportUnknownOutcome(const SentRequest& request, LogKind log, const QString& text, CatchUp catchUp, LogRule rule)
{
    ReportUnknownOutcomes({request}, log, text, std::move(catchUp), rule);
}

void ReportUnknownOutcomes(const std::vector<SentRequest>& requests, LogKind log, const QString& text, CatchUp catchUp,
                           LogRule rule)
{
    if (requests.empty())
        return;
    for (const SentRequest& request : requests)
        GetUnknownOutcomes().Remember(request);
    if (rule == LogRule::Always)
        GetSelfParams().LogsTactic.WriteError(text, log);
    else
        LogWorkError(log, text);
    PlaySound(SoundKind::Warning);
    ShowWarning(text + "<BR><BR>" + MessageText("m2153", requests.front().checkIn));
    GetUnknownOutcomes().Schedule(std::move(catchUp));
}
