#pragma once

#include "fundrail/link/bank_link.h"
#include "fundrail/link/bank_messages.h"
#include "fundrail/link/bank_paras.h"
#include "fundrail/link/unknown_requests.h"
#include "hostapi/window_message.h"
#include "platform/data_set.h"
#include "platform/request_result.h"

#include <QHash>

#include <vector>

namespace fundrail {

/// One function of the server.
struct RequestKind {
    enum Flags {
        FORMATTED = 1,       ///< The reply's money, date and time columns are rewritten for display.
        REPORTS_SUCCESS = 2, ///< Not only a failure is reported.
        RAW = 4,             ///< The reply is also read as a stream of bytes.
    };

    const char* code;
    int optionKind; ///< Which of the display names is its own, or -1.
    int flags;
    const char* fields; ///< In order, separated by blanks. "Name=value" has a default.
    const char* subCode = "";
};

/// Values by the names of their fields. TradeDate, TradeTime and IP are filled in when the request is sent.
using FieldValues = QHash<QString, QString>;

/// The base of all requests: it sends one, waits for the whole reply, keeps its rows and reports the outcome.
///
/// A report is handled by the owner window before the request returns, and may open a box there.
class TBankTransfer : private ILinkListener {
public:
    ~TBankTransfer() override;
    Q_DISABLE_COPY_MOVE(TBankTransfer)

    WindowHandle ownerWindow; ///< Gets `WM_BANK_LOG` and `WM_BANK_NOTICE`.
    TBankParas paras = TBankParas::Load();
    QString bankId;
    bool reportOn = true;

    const QString& DisplayName() const { return displayName_; }

    /// The rows of the last reply that succeeded, all as texts. It has no fields when the reply had no names.
    const DataSet& Rows() const { return rows_; }

    // The outcome of the last request.
    const QString& Message() const { return message_; }
    const QString& ReturnCode() const { return returnCode_; }
    const QString& ReturnText() const { return returnText_; }

protected:
    explicit TBankTransfer(const RequestKind& kind);

    /// Accepted when the last frame of the reply has arrived without an error; unknown when the link failed after the
    /// request had begun to go out, since the server may have carried it out. The reason is `Message`. Nothing is ever
    /// sent a second time. `login` names a new server; without it the request goes to that of the last login.
    RequestResult Send(const RequestKind& kind, const FieldValues& values, const TLoginInfo* login = nullptr);

    /// Sends a request that moves money or signs a trader up. While the same one's outcome is unknown, `ask` is asked
    /// first whether to send it again; on No nothing goes out and there is no result. An unknown outcome is
    /// remembered, and told to the owner window as such.
    std::optional<RequestResult> SendOnce(const RequestKind& kind, const FieldValues& values, const Asker& ask);

    /// What the last request of a `RAW` kind received; empty after a failure.
    const QByteArray& RawReply() const { return rawReply_; }

private:
    using Reply = std::vector<ReplyFrame>;

    void DoConnected() override;
    void DoDisconnected() override;

    QByteArray BuildPayload(const RequestKind& kind, const FieldValues& values, const QDateTime& now) const;
    bool Connect(const TLoginInfo* login);
    /// False when some of its rows could not be stored.
    bool Accept(const RequestKind& kind, const Reply& reply);
    bool StoreRows(const Reply& reply, const FieldLists& lists);
    FieldLists RowLists(const RequestKind& kind) const;
    /// The outcome of a whole reply; `sent` holds the values as they went. A `doubtful` refusal is also remembered.
    RequestResult Conclude(const RequestKind& kind, const Reply& reply, const FieldValues& values,
                           const FieldValues& sent, bool doubtful);
    void ReportRefusal(const ReplyFrame& frame);
    /// An `unknownText` is the notice in place of the report.
    void ReportLinkError(const QString& reason, const QString& unknownText = {});
    void ReportServer(const QString& key, ReportLevel level);
    void Report(const QString& text, ReportLevel level, const QString& unknownText = {});

    QString displayName_;
    DataSet rows_;
    QByteArray rawReply_;
    QString message_;
    QString returnCode_;
    QString returnText_;
};

} // namespace fundrail
