#pragma once

// The one routine by which every screen that sends a request changing money, goods, an order, a contract or a
// signing deals with an outcome that cannot be known:
//
//     const SentRequest sent{.function = "PL_Flat", .fields = {{"CONTRACTNO", number}, {"NUM", quantity}},
//                            .caption = MessageText("m2200", number, quantity), .checkIn = "合同查询"};
//     if (!MaySendAgain(sent) || !Confirm(question))
//         return;
//     const RequestResult result = request.Execute(sent.function, body);
//     if (result.IsUnknown())
//         return ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2077", result.Reason()), {this, reread});

#include "core/settings/logs_tactic.h"
#include "core/text/field_list.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

/// A request as the trader sends it.
struct SentRequest {
    QString function; ///< The protocol or the business function.
    FieldList fields; ///< What makes two requests the same one, such as ware, side, price and quantity.
    QString caption;  ///< How the question names it.
    QString checkIn;  ///< Where the trader looks to see what became of it, such as "当日委托".
};

/// What re-reads, in a screen, what a request changed. Whatever it is, the windows that listen re-read what they show
/// as well: the lists of today's orders, holdings, contracts and applications, and the funds.
struct CatchUp {
    QPointer<QObject> screen; ///< Nothing is run for a screen that has gone.
    std::function<void()> reread;
};

/// The requests of this session whose outcome is unknown, each the trader's, and the catch-ups that wait for the
/// connection. Held with the session's data, so that it ends with the session. A re-read that shows the request
/// booked does not end its entry: the next press of the same request would book it again behind the usual question.
class UnknownOutcomes {
public:
    struct Entry {
        QString trader;
        SentRequest request;
        QDateTime time; ///< When its outcome was first lost.
    };

    UnknownOutcomes();
    Q_DISABLE_COPY_MOVE(UnknownOutcomes)

    const Entry* Find(const SentRequest& request) const;
    /// Keeps the time of an entry that it already holds.
    void Remember(const SentRequest& request);
    int Count() const { return static_cast<int>(entries_.size()); }

    /// At once when the trade connection is up, else as soon as it is.
    void Schedule(CatchUp catchUp);
    /// A window that re-reads at every catch-up, for as long as it lives.
    void Listen(QObject* window, std::function<void()> reread);
    /// Runs the catch-ups that wait, when the connection is up.
    void RunWaiting();
    int Waiting() const { return static_cast<int>(waiting_.size()); }

private:
    std::vector<Entry> entries_;
    std::vector<CatchUp> waiting_;
    std::vector<CatchUp> listeners_;
    QTimer poll_; ///< While catch-ups wait: no host is bound to say when a connection comes back.
};

/// The session's.
UnknownOutcomes& GetUnknownOutcomes();

/// True unless the outcome of the same request is still unknown and the trader, asked with its caption and the time
/// its outcome was lost (with the date when that was not today) and where it shows, says no. No is the question's
/// default answer.
[[nodiscard]] bool MaySendAgain(const SentRequest& request);

/// Asks a question before a request whose outcome was lost goes out again, with No as its default answer: order entry
/// is driven by Enter. True is yes.
[[nodiscard]] bool ConfirmSendAgain(const QString& question);

/// Whether a line goes to the work log only while its switch is on, as most do, or always.
enum class LogRule { BySwitch, Always };

/// After an unknown outcome: remembers the request, shows `text` and where to look in a warning box whatever the
/// settings (it is not a failure, so there is no failure tone), writes it to the work log as the screen writes a
/// failure, and catches up.
void ReportUnknownOutcome(const SentRequest& request, LogKind log, const QString& text, CatchUp catchUp = {},
                          LogRule rule = LogRule::BySwitch);

/// The same for a batch: every request is remembered, and one box tells `text` and where to look for the first.
void ReportUnknownOutcomes(const std::vector<SentRequest>& requests, LogKind log, const QString& text,
                           CatchUp catchUp = {}, LogRule rule = LogRule::BySwitch);
