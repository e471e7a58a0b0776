#pragma once

#include "fundrail/link/reply.h"

#include <QDateTime>
#include <QHash>

#include <functional>
#include <optional>
#include <vector>

namespace fundrail {

struct RequestKind;
using FieldValues = QHash<QString, QString>; ///< As a request is given them.

/// Asks the trader; true for Yes.
using Asker = std::function<bool(const QString& question)>;

/// A request that moves money or signs a trader up, sent while the library is loaded, of which nobody knew what the
/// bank made: the link failed after it had begun to go out, the answer could not be read as one, or the bank refused
/// it in a reply whose two codes differ.
struct UnknownRequest {
    QString code;
    QString bankId;
    FieldValues identity; ///< The fields that make another request the same one.
    QString tradeDate;    ///< yyyymmdd, as it was sent.
    QString tradeTime;    ///< hhmmss, as it was sent.
    QString memo;
    QString refusal;     ///< The refusal that the trader was shown, when the bank's reply was one.
    bool booked = false; ///< A list has since shown it done.
    QDateTime unseenAt;  ///< When a list that would hold it last did not; invalid while none has.
};

/// The memory of the requests whose outcome was unknown, for every window of the library, until it is unloaded.
///
/// None is forgotten before then. A list that the bank answers with its record marks it done, since the trader who
/// sends the same again, unsure of the first, would have it done twice. A list that holds no record of it proves
/// nothing, since the bank may book a request after the link has given up waiting on it: the time of that list is kept,
/// so that the question before the same request can say what was read and when.
class UnknownRequests {
public:
    static UnknownRequests& Instance();

    /// Whether such a request is remembered when its outcome is unknown.
    static bool IsRemembered(const RequestKind& kind);

    /// What the trader is told of this one, in place of the link's failure; `answered` when a reply came that could not
    /// be read as one answer.
    static QString UnknownText(const RequestKind& kind, const QString& bankId, const FieldValues& values,
                               bool answered = false);

    /// Whether to send the same again, naming the earlier one, its time, and what a list has since shown of it.
    static QString RepeatQuestion(const UnknownRequest& earlier);

    /// The latest one that is the same as this request.
    std::optional<UnknownRequest> Find(const RequestKind& kind, const QString& bankId, const FieldValues& values) const;

    /// `values` as they were sent, TradeDate and TradeTime among them; `refusal` is what the trader was shown of a
    /// refusal that may not be one.
    void Remember(const RequestKind& kind, const QString& bankId, const FieldValues& values,
                  const QString& refusal = {});

    /// Notes that such a request, sent with those values, was accepted: a record of it in a list is not that of an
    /// unknown one.
    void NoteAccepted(const RequestKind& kind, const QString& bankId, const FieldValues& values);

    /// Learns from the rows of a list that the bank has answered to the request of that kind and those values, read
    /// now.
    void Settle(const RequestKind& kind, const QString& bankId, const FieldValues& values, const DataSet& rows,
                const FieldLists& lists);

    /// Learns from a refusal of that request, read now.
    void SettleRefusal(const RequestKind& kind, const FieldValues& values, const QString& returnCode);

    const std::vector<UnknownRequest>& All() const { return requests_; }
    void Clear()
    {
        requests_.clear();
        accepted_.clear();
    }

private:
    std::vector<UnknownRequest> requests_;
    std::vector<UnknownRequest> accepted_; ///< Of the same kinds, accepted, which a list also shows.
};

} // namespace fundrail
