#include "fundrail/link/bank_transfer.h"

#include "fundrail/link/bank_ini.h"
#include "fundrail/link/local_address.h"
#include "fundrail/link/logs.h"
#include "fundrail/link/unknown_requests.h"
#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>

namespace fundrail {

namespace {

// The keys of the section [Values].
constexpr char CONNECT_FAILED[] = "hn0001";
constexpr char CONNECTED[] = "hn0002";
constexpr char DISCONNECTED[] = "hn0003";
constexpr char STORING_FAILED[] = "hn0004";
constexpr char TIME_CAPTION[] = "hn0005";
constexpr char USER_CAPTION[] = "hn0006";
constexpr char CONTENT_CAPTION[] = "hn0007";
constexpr char SUCCEEDED[] = "hn0008";
constexpr char LINK_FAILED[] = "hn0009";

/// Its reply is a data packet, whose pieces are no rows.
constexpr char SERVER_QUERY_CODE[] = "80003";

/// Far above the longest list or data packet that a server sends, and far below what the memory holds: a server that
/// never says that its reply is complete is stopped there.
constexpr qsizetype MAX_REPLY_LENGTH = 16 << 20;
/// The rows of a reply, and their values, have a bound of their own, since a row can be a single byte: far above the
/// longest list that a bank sends, and what the grids hold and sort in well under a second.
constexpr qsizetype MAX_REPLY_ROWS = 100'000;
constexpr qsizetype MAX_REPLY_VALUES = 1'000'000;

QString GetValueText(const QString& key)
{
    return BankIni().ReadString("Values", key);
}

QString GetReturnCodeText(const QString& code)
{
    return BankIni().ReadString("ReturnCode", code);
}

QString DisplayNameOf(const RequestKind& kind, const TBankParas& paras)
{
    return kind.optionKind < 0 ? QString() : paras.optionKind.at(kind.optionKind);
}

QString ReportBlock(const QString& title, const QString& user, QString text)
{
    const QString rule(27, u'=');
    const QStringList lines{
        rule + "【" + title + "】" + rule, GetValueText(TIME_CAPTION) + Now().toString("yyyy-MM-dd HH:mm:ss"),
        GetValueText(USER_CAPTION) + user, GetValueText(CONTENT_CAPTION) + text.replace("\r\n", " ")};
    return lines.join("\r\n") + "\r\n";
}

enum RefusalField { REFUSAL_CODE, REFUSAL_TEXT };

QString GetRefusalField(const ReplyFrame& frame, RefusalField field)
{
    constexpr int FIRST_VALUES_ROW = 2;
    return GetReplyField(frame.body, FIRST_VALUES_ROW, frame.ColumnCount(), field);
}

/// A frame that is neither a success nor a refusal with a reason says nothing of what became of the request. The code
/// of a refusal is the one that its body gives: a server may put a general code in the header ("99999") or write the
/// two codes differently ("00007" and "7").
void RequireVerdict(const ReplyFrame& frame)
{
    if (frame.Succeeded())
        return;
    if (IsBlank(GetRefusalField(frame, REFUSAL_CODE)) && IsBlank(GetRefusalField(frame, REFUSAL_TEXT)))
        throw Error("应答不完整");
}

/// "0", "00000" and the like.
bool IsSuccessCode(const QString& code)
{
    return !code.isEmpty() && std::ranges::all_of(code, [](QChar c) { return c == u'0'; });
}

/// Whether two return codes are the same number, as "00007" and "7" are.
bool SameCode(const QString& one, const QString& other)
{
    const auto number = [](const QString& code) { return ParseInt64(Trim(code)); };
    return number(one) && number(other) ? *number(one) == *number(other) : Trim(one) == Trim(other);
}

/// A success's "00000" with one byte changed, as one fault on the wire makes it: under it a body that does not give
/// the same code may be a success's, whatever its first value is.
bool OneByteFromSuccess(const QByteArray& code)
{
    constexpr qsizetype LENGTH = sizeof(RETURN_CODE_OK) - 1;
    if (code.size() != LENGTH)
        return false;
    qsizetype changed = 0;
    for (qsizetype at = 0; at < LENGTH; ++at)
        changed += code[at] != RETURN_CODE_OK[at];
    return changed == 1;
}

QStringList NamesRow(const ReplyFrame& frame)
{
    QStringList names;
    for (int column = 0; column < frame.ColumnCount(); ++column)
        names += GetReplyField(frame.body, 1, frame.ColumnCount(), column);
    return names;
}

/// The names row of the last success of each function: a "refusal" whose body carries it is a success's body.
QHash<QByteArray, QStringList>& SuccessNames()
{
    static QHash<QByteArray, QStringList> names;
    return names;
}

/// How a reply reads to a request that moves money or signs a trader up.
enum class Reading {
    Answer,        ///< A success, or a refusal whose codes agree.
    Contradictory, ///< It cannot be read as one answer: what the bank did is unknown.
    CodesDiffer,   ///< A refusal under a header code that is not its body's: shown, and not trusted to be one.
};

/// A success and a refusal in one reply, a refusal of another function, or one whose body is that of a success
/// (blank, a success code, or the names row of this function's success), contradict themselves; so does a refusal
/// whose header code is a success's with one byte changed and whose body gives another code, since the first value of
/// a success's body may be anything (a serial number), and the names row of the first success is not known yet.
Reading ReadingOf(const RequestKind& kind, const std::vector<ReplyFrame>& reply)
{
    const ReplyFrame& verdict = reply.back();
    const bool mixed =
        std::ranges::any_of(reply, [&](const ReplyFrame& frame) { return frame.Succeeded() != verdict.Succeeded(); });
    if (mixed)
        return Reading::Contradictory;
    if (verdict.Succeeded())
        return Reading::Answer;
    const QString bodyCode = Trim(GetRefusalField(verdict, REFUSAL_CODE));
    if (verdict.FunctionCode() != kind.code || bodyCode.isEmpty() || IsSuccessCode(bodyCode))
        return Reading::Contradictory;
    if (SameCode(QString::fromLatin1(verdict.ReturnCode()), bodyCode))
        return Reading::Answer;
    if (OneByteFromSuccess(verdict.ReturnCode()))
        return Reading::Contradictory;
    const QStringList successNames = SuccessNames().value(kind.code);
    return !successNames.isEmpty() && NamesRow(verdict) == successNames ? Reading::Contradictory : Reading::CodesDiffer;
}

/// The rows and values that frames of a reply store, names rows apart.
struct RowCount {
    qsizetype rows = 0;
    qsizetype values = 0;

    void Add(const ReplyFrame& frame)
    {
        // A separator can be no byte of a Chinese character, so its bytes are the entries; each frame has its names.
        const qsizetype entries = frame.body.count(FIELD_END) + 1;
        const int columns = std::max(frame.ColumnCount(), 1);
        values += std::max<qsizetype>(entries - columns, 0);
        rows += std::max<qsizetype>(entries / columns - 1, 0);
    }

    /// Raises an `Error` past either bound.
    void Check() const
    {
        if (rows > MAX_REPLY_ROWS || values > MAX_REPLY_VALUES)
            throw Error("应答的行数过多");
    }
};

/// Reads up to the last frame, or in a reply that is not raw up to the first that fails: all of them by `deadline`,
/// together at most `MAX_REPLY_LENGTH` bytes, and with no more rows to store than their bounds.
std::vector<ReplyFrame> ReadReply(BankLink& link, QByteArray header, bool raw, QDeadlineTimer deadline)
{
    std::vector<ReplyFrame> frames;
    // Past the bounds, whatever the reply says cannot be read as one answer. The pieces of a data packet are counted
    // once the reply is whole, since they are stored only when its last frame is no piece.
    RowCount rows;
    RowCount pieces;
    for (qsizetype length = 0;;) {
        const BankLink::Payload payload = link.Read(deadline);
        length += PREFIX_LENGTH + payload.bytes.size();
        if (length > MAX_REPLY_LENGTH)
            throw Error("应答过长");
        // A server can use a whole reply frame as the next key.
        if (payload.isKey && (raw || payload.bytes.size() < HEADER_LENGTH))
            continue;

        ReplyFrame& frame = frames.emplace_back(ReplyFrame::From(payload.bytes, header));
        header = frame.header;
        if (raw)
            frame.CutToDeclaredLength();
        if (frame.Succeeded())
            (frame.FunctionCode() == SERVER_QUERY_CODE ? pieces : rows).Add(frame);
        rows.Check();
        if (frame.IsLast() || (!raw && !frame.Succeeded())) {
            if (frame.FunctionCode() != SERVER_QUERY_CODE)
                RowCount{rows.rows + pieces.rows, rows.values + pieces.values}.Check();
            return frames;
        }
    }
}

} // namespace

TBankTransfer::TBankTransfer(const RequestKind& kind)
    : displayName_(DisplayNameOf(kind, paras))
{
    BankLink::Instance().Bind(this);
}

TBankTransfer::~TBankTransfer()
{
    BankLink::Instance().Unbind(this);
}

RequestResult TBankTransfer::Send(const RequestKind& kind, const FieldValues& values, const TLoginInfo* login)
{
    displayName_ = DisplayNameOf(kind, paras);
    message_ = returnCode_ = returnText_ = QString();
    rawReply_.clear();

    BankLink& link = BankLink::Instance();
    Reply reply;
    bool written = false; ///< Some of the request may have reached the server.
    const bool remembered = UnknownRequests::IsRemembered(kind);
    Reading reading = Reading::Answer;
    const QDateTime now = Now();
    FieldValues sent = values;
    sent.insert("TradeDate", now.toString("yyyyMMdd"));
    sent.insert("TradeTime", now.toString("HHmmss"));
    try {
        const QByteArray payload = BuildPayload(kind, values, now);
        const QByteArray prefix = BuildPrefix(payload.size());
        if (!Connect(login))
            return RequestResult::Unsent(message_);
        // A server that sends a reply slowly, a frame at a time, holds the window no longer than one that stalls.
        const QDeadlineTimer deadline(paras.readTimeOut);
        written = true;
        link.Write(prefix, payload, deadline);
        reply = ReadReply(link, payload.left(HEADER_LENGTH), kind.flags & RequestKind::RAW, deadline);
        RequireVerdict(reply.back());
        if (remembered)
            reading = ReadingOf(kind, reply);
        if (reading == Reading::Contradictory)
            throw Error("应答前后矛盾");
    } catch (const Error& error) {
        // What is left of this reply would be taken for the next one.
        link.Disconnect();
        if (!written || !remembered) {
            ReportLinkError(ErrorText(error));
            return {written ? RequestOutcome::Unknown : RequestOutcome::Refused, message_};
        }
        UnknownRequests::Instance().Remember(kind, bankId, sent);
        ReportLinkError(ErrorText(error),
                        UnknownRequests::UnknownText(kind, bankId, values, reading == Reading::Contradictory));
        return RequestResult::Unknown(message_);
    }

    return Conclude(kind, reply, values, sent, reading == Reading::CodesDiffer);
}

RequestResult TBankTransfer::Conclude(const RequestKind& kind, const Reply& reply, const FieldValues& values,
                                      const FieldValues& sent, bool doubtful)
{
    const ReplyFrame& verdict = reply.back();
    if (!paras.connectStyle || !verdict.IsLast())
        BankLink::Instance().Disconnect();
    if (!verdict.Succeeded()) {
        ReportRefusal(verdict);
        // The body's reason is shown, but such a refusal may be a damaged success: the same request asks before it
        // goes again.
        if (doubtful)
            UnknownRequests::Instance().Remember(kind, bankId, sent, message_);
        UnknownRequests::Instance().SettleRefusal(kind, values, returnCode_);
        return RequestResult::Refused(message_);
    }
    if (UnknownRequests::IsRemembered(kind)) {
        UnknownRequests::Instance().NoteAccepted(kind, bankId, sent);
        // A success that gives a success code first is told by that code; its names row may well be a refusal's
        // too, as "ReturnCode", "ReturnText", and then marks nothing.
        const QString first = Trim(GetRefusalField(verdict, REFUSAL_CODE));
        if (!first.isEmpty() && !IsSuccessCode(first))
            SuccessNames().insert(kind.code, NamesRow(verdict));
    }
    // Rows that could not all be stored cannot show that a record is missing.
    if (Accept(kind, reply) && reply.back().FunctionCode() != SERVER_QUERY_CODE)
        UnknownRequests::Instance().Settle(kind, bankId, values, rows_, RowLists(kind));
    return RequestResult::Accepted();
}

std::optional<RequestResult> TBankTransfer::SendOnce(const RequestKind& kind, const FieldValues& values,
                                                     const Asker& ask)
{
    const auto earlier = UnknownRequests::Instance().Find(kind, bankId, values);
    if (earlier && !ask(UnknownRequests::RepeatQuestion(*earlier)))
        return std::nullopt;
    return Send(kind, values);
}

void TBankTransfer::DoConnected()
{
    if (!IsBlank(GetValueText(CONNECTED)))
        ReportServer(CONNECTED, ReportLevel::Information);
}

void TBankTransfer::DoDisconnected()
{
    if (paras.connectStyle)
        ReportServer(DISCONNECTED, ReportLevel::Warning);
}

QByteArray TBankTransfer::BuildPayload(const RequestKind& kind, const FieldValues& values, const QDateTime& now) const
{
    const FieldValues computed{
        {"TradeDate", now.toString("yyyyMMdd")}, {"TradeTime", now.toString("HHmmss")}, {"IP", LocalIp()}};
    QStringList names;
    QStringList texts;
    for (const QString& field : QString(kind.fields).split(u' ')) {
        const QString name = field.section(u'=', 0, 0);
        names += name;
        texts += computed.value(name, values.value(name, field.section(u'=', 1)));
    }
    for (auto name = values.keyBegin(); name != values.keyEnd(); ++name) {
        if (!names.contains(*name))
            throw Error(Format("请求%s没有字段%s", kind.code, *name));
    }

    const QByteArray body = BuildBody(names, texts);
    return BuildHeader({kind.code, kind.subCode, GetLocalAddress().macAddress, bankId, body.size(), names.size()})
           + body;
}

bool TBankTransfer::Connect(const TLoginInfo* login)
{
    BankLink& link = BankLink::Instance();
    const Endpoint& server = login ? login->server : link.LoginInfo().server;
    return Guarded([&] { login ? link.Connect(*login) : link.EnsureConnected(); },
                   [&](const QString& reason) {
                       // The server it tried, which may be the wrong one of a list or a mistyped address.
                       message_ = GetValueText(CONNECT_FAILED) + Format("(%s:%d)", server.host, server.port);
                       Report(message_ + reason, ReportLevel::Error);
                   });
}

bool TBankTransfer::Accept(const RequestKind& kind, const Reply& reply)
{
    bool stored = true;
    if (kind.flags & RequestKind::RAW) {
        returnCode_ = RETURN_CODE_OK;
        for (const ReplyFrame& frame : reply)
            rawReply_ += frame.RawChunk();
    }
    if (reply.back().FunctionCode() != SERVER_QUERY_CODE)
        stored = StoreRows(reply, RowLists(kind));
    if (kind.flags & RequestKind::REPORTS_SUCCESS) {
        message_ = displayName_ + GetValueText(SUCCEEDED);
        Report(message_, ReportLevel::Information);
    }
    return stored;
}

bool TBankTransfer::StoreRows(const Reply& reply, const FieldLists& lists)
{
    rows_ = DataSet();
    bool stored = true;
    for (const ReplyFrame& frame : reply) {
        if (!frame.Succeeded())
            continue;
        stored = Guarded([&] { FillDataSet(rows_, frame.body, frame.ColumnCount(), lists); },
                         [this](const QString& reason) {
                             message_ = GetValueText(STORING_FAILED);
                             Report(message_ + " : " + reason, ReportLevel::Warning);
                         })
                 && stored;
    }
    return stored;
}

void TBankTransfer::ReportRefusal(const ReplyFrame& frame)
{
    returnCode_ = GetRefusalField(frame, REFUSAL_CODE);
    returnText_ = GetRefusalField(frame, REFUSAL_TEXT);
    const QString ownText = GetReturnCodeText(returnCode_);
    message_ = Format("%s : %s", returnCode_, IsBlank(ownText) ? returnText_ : ownText);
    Report(message_, ReportLevel::Information);
}

FieldLists TBankTransfer::RowLists(const RequestKind& kind) const
{
    return kind.flags & RequestKind::FORMATTED ? paras.fieldLists : FieldLists();
}

void TBankTransfer::ReportLinkError(const QString& reason, const QString& unknownText)
{
    message_ = displayName_ + GetValueText(LINK_FAILED);
    Report(message_ + reason, ReportLevel::Error, unknownText);
}

void TBankTransfer::ReportServer(const QString& key, ReportLevel level)
{
    const Endpoint& server = BankLink::Instance().LoginInfo().server;
    Report(Format(GetValueText(key), server.host, server.port), level);
}

void TBankTransfer::Report(const QString& text, ReportLevel level, const QString& unknownText)
{
    if (reportOn) {
        // The block names who is logged in, whoever a request is filled for. Until a login has connected, the link
        // knows no user, and the block names the one the request is for.
        const QString& linkUser = BankLink::Instance().LoginInfo().user;
        const QString block = ReportBlock(displayName_, IsBlank(linkUser) ? paras.user : linkUser, text);
        WriteProtocolLog(paras.user, block);
        SendWindowMessage(ownerWindow, {.number = WM_BANK_LOG, .p2 = int(level), .text = block});
    }
    // The trader is told of an unknown outcome even by a request that keeps its failures to itself.
    if (!unknownText.isEmpty())
        SendWindowMessage(ownerWindow,
                          {.number = WM_BANK_NOTICE, .p1 = OUTCOME_UNKNOWN, .p2 = int(level), .text = unknownText});
    else if (reportOn)
        SendWindowMessage(ownerWindow, {.number = WM_BANK_NOTICE, .p2 = int(level), .text = text});
}

} // namespace fundrail
