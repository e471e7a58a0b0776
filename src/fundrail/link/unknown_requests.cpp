#include "fundrail/link/unknown_requests.h"

#include "fundrail/link/request_kinds.h"
#include "platform/currency.h"
#include "platform/environment.h"
#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>

namespace fundrail {

namespace {

/// The server's answer to a login of a trader who has signed up with no bank.
constexpr char NOT_SIGNED[] = "10015";

/// How a request that must not go twice unasked is named, told and found again.
struct Rule {
    const RequestKind* kind;
    const char* name;
    const char* identity;            ///< The fields that make two requests the same, separated by blanks.
    const char* mayHave;             ///< What the bank may have done.
    const char* check;               ///< Where the trader sees what it did.
    const char* again;               ///< What the trader would do a second time.
    const char* unseen;              ///< How a list read at a time did not show it, after that time.
    const RequestKind* list;         ///< The function whose rows show it.
    const char* tradeType = nullptr; ///< Its TradeType in those rows, where they have one.
};

constexpr char MONEY_IDENTITY[] = "CustTradeID CustBankAcctNo ChangeMoney MoneyType";
constexpr char TRANSFERS_CHECK[] = "在“查询转账明细”中核对";
constexpr char EXCHANGES_CHECK[] = "在“购汇结汇”页用“查询明细”核对";
// The TradeType of a transfer or an exchange in its list.
constexpr char OUT[] = "0";
constexpr char IN[] = "1";
constexpr char BOUGHT[] = "0";
constexpr char SETTLED[] = "1";

using namespace kinds;

// clang-format off
constexpr Rule RULES[]{
    {&FUNDS_IN, "入金", MONEY_IDENTITY, "银行可能已经办理了这笔入金", TRANSFERS_CHECK, "重新划转",
     "查询转账明细时还没有看到这笔入金", &TRANSFER_HISTORY, IN},
    {&FUNDS_OUT, "出金", MONEY_IDENTITY, "银行可能已经办理了这笔出金", TRANSFERS_CHECK, "重新划转",
     "查询转账明细时还没有看到这笔出金", &TRANSFER_HISTORY, OUT},
    {&BUY_CURRENCY, "购汇", MONEY_IDENTITY, "银行可能已经办理了这笔购汇", EXCHANGES_CHECK, "重新提交",
     "查询购汇结汇明细时还没有看到这笔购汇", &EXCHANGE_HISTORY, BOUGHT},
    {&SETTLE_CURRENCY, "结汇", MONEY_IDENTITY, "银行可能已经办理了这笔结汇", EXCHANGES_CHECK, "重新提交",
     "查询购汇结汇明细时还没有看到这笔结汇", &EXCHANGE_HISTORY, SETTLED},
    {&APPLY_FUNDS_IN, "入金登记申请", "CustTradeID CustBankAcctNo ChangeMoney MoneyType InOutStart",
     "银行可能已经收到这笔申请", "在“入金登记申请”页用“查询”核对", "重新申请", "查询入金登记申请时还没有看到这笔申请",
     &APPLICATIONS},
    {&TRADER_SIGN, "交易商签约", "CustTradeID CustBankAcctNo", "银行可能已经为您签约",
     "重新登录转账界面,查看是否已经签约", "重新签约", "重新登录时银行还没有显示这项签约", &LOGIN},
};
// clang-format on

const Rule* RuleOf(const QString& code)
{
    const auto* rule = std::ranges::find_if(RULES, [&](const Rule& each) { return code == each.kind->code; });
    return rule == std::end(RULES) ? nullptr : rule;
}

bool IsSigning(const Rule& rule)
{
    return rule.kind == &TRADER_SIGN;
}

QStringList IdentityFields(const Rule& rule)
{
    return QString(rule.identity).split(u' ');
}

FieldValues IdentityOf(const Rule& rule, const FieldValues& values)
{
    FieldValues identity;
    for (const QString& field : IdentityFields(rule))
        identity.insert(field, Trim(values.value(field, field == "MoneyType" ? "0" : "")));
    return identity;
}

/// Yuan with two decimals, for the trader's eye.
QString YuanOf(const QString& hundredths)
{
    const auto value = ParseInt64(hundredths);
    if (!value)
        return hundredths;
    const std::int64_t whole = *value / 100;
    const std::int64_t cents = std::abs(*value % 100);
    return QString("%1%2.%3").arg(*value < 0 && whole == 0 ? "-" : "").arg(whole).arg(cents, 2, 10, QChar(u'0'));
}

QString DetailsOf(const Rule& rule, const QString& bankId, const FieldValues& identity)
{
    if (IsSigning(rule))
        return Format("银行:%s,银行账号:%s", bankId, identity["CustBankAcctNo"]);
    return Format("银行账号:%s,金额:%s", identity["CustBankAcctNo"], YuanOf(identity["ChangeMoney"]));
}

QString Digits(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

/// Invalid when the texts are not a date and a time.
QDateTime TimeOf(const QString& date, const QString& time)
{
    return QDateTime::fromString(Digits(date) + Digits(time), "yyyyMMddHHmmss");
}

bool SameAmount(const QString& shown, const QString& hundredths, const FieldLists& lists)
{
    const auto sent = ParseInt64(hundredths);
    if (!sent)
        return false;
    const bool inYuan = std::ranges::any_of(
        lists.money, [](const QString& name) { return SameText(Trim(name), QString("ChangeMoney")); });
    if (!inYuan)
        return ParseInt64(Trim(shown)) == sent;
    constexpr std::int64_t RAW_PER_HUNDREDTH = 100;
    const auto yuan = Currency::Parse(Trim(shown));
    return yuan && *yuan == Currency::FromRaw(*sent * RAW_PER_HUNDREDTH);
}

enum class Verdict { Undecided, Booked, NotBooked };

/// What the bank's list of the trader's signed accounts says of a signing.
Verdict JudgeSigning(const UnknownRequest& request, const DataSet& accounts)
{
    if (!accounts.HasField("BankID"))
        return Verdict::Undecided;
    for (int row = 0; row < accounts.RowCount(); ++row) {
        if (Trim(accounts.At(row).Text("BankID")) == request.bankId)
            return Verdict::Booked;
    }
    return Verdict::NotBooked;
}

/// The bank dates its records by its own clock, which may be behind this one or ahead of it by as much.
constexpr qint64 CLOCK_SKEW_SECONDS = qint64{60} * 60;

/// What a list of records says of a request that would have added one. A record dated that much before the request
/// was sent may still be its own; one dated after it may be that of another request of the same account and amount,
/// sent up to that much before it or at any time since, of which `others` are known. So the list shows the request
/// booked only when it holds more such records than those others can have made. A list without the columns to tell,
/// its names row among them, says nothing, and so does a record that might be this one.
Verdict JudgeRecords(const Rule& rule, const UnknownRequest& request, const DataSet& rows, const FieldLists& lists,
                     int others)
{
    QStringList needed{"TradeDate", "TradeTime", "ChangeMoney"};
    if (rule.tradeType)
        needed += "TradeType";
    if (!std::ranges::all_of(needed, [&](const QString& field) { return rows.HasField(field); }))
        return Verdict::Undecided;

    const QDateTime sent = TimeOf(request.tradeDate, request.tradeTime);
    const auto matches = [&](const Record& row, const QString& field) {
        return !rows.HasField(field) || Trim(row.Text(field)) == request.identity.value(field);
    };
    int since = 0;
    bool doubtful = false;
    for (int index = 0; index < rows.RowCount(); ++index) {
        const Record row = rows.At(index);
        const bool same = (!rule.tradeType || Trim(row.Text("TradeType")) == rule.tradeType)
                          && SameAmount(row.Text("ChangeMoney"), request.identity["ChangeMoney"], lists)
                          && matches(row, "CustBankAcctNo")
                          && (!request.identity.contains("InOutStart") || matches(row, "InOutStart"));
        if (!same)
            continue;
        const QDateTime made = TimeOf(row.Text("TradeDate"), row.Text("TradeTime"));
        since += made.isValid() && sent.isValid() && made >= sent;
        doubtful = doubtful || !made.isValid() || !sent.isValid() || made >= sent.addSecs(-CLOCK_SKEW_SECONDS);
    }
    if (since > others)
        return Verdict::Booked;
    return doubtful ? Verdict::Undecided : Verdict::NotBooked;
}

/// The other requests of `requests` that are the same as `request` and could have made a record dated after it.
int OthersLike(const UnknownRequest& request, const std::vector<UnknownRequest>& requests)
{
    const QDateTime sent = TimeOf(request.tradeDate, request.tradeTime);
    return int(std::ranges::count_if(requests, [&](const UnknownRequest& other) {
        const QDateTime otherSent = TimeOf(other.tradeDate, other.tradeTime);
        return &other != &request && other.code == request.code && other.bankId == request.bankId
               && other.identity == request.identity
               && (!otherSent.isValid() || !sent.isValid() || otherSent >= sent.addSecs(-CLOCK_SKEW_SECONDS));
    }));
}

/// "hh:mm:ss", with the date in front when it is not today's.
QString MomentText(const QDateTime& moment)
{
    return moment.toString(moment.date() == Now().date() ? "HH:mm:ss" : "yyyy-MM-dd HH:mm:ss");
}

} // namespace

UnknownRequests& UnknownRequests::Instance()
{
    static UnknownRequests requests;
    return requests;
}

bool UnknownRequests::IsRemembered(const RequestKind& kind)
{
    return RuleOf(kind.code) != nullptr;
}

QString UnknownRequests::UnknownText(const RequestKind& kind, const QString& bankId, const FieldValues& values,
                                     bool answered)
{
    const Rule* rule = RuleOf(kind.code);
    if (!rule)
        return {};
    const QString details = DetailsOf(*rule, Trim(bankId), IdentityOf(*rule, values));
    return Format("%s结果未知:请求已经发出,但%s。\r\n%s\r\n%s。\r\n请先%s,再决定是否%s。", rule->name,
                  answered ? "银行的应答前后矛盾,无法确认结果" : "没有收到银行的应答", details, rule->mayHave,
                  rule->check, rule->again);
}

QString UnknownRequests::RepeatQuestion(const UnknownRequest& earlier)
{
    const Rule* rule = RuleOf(earlier.code);
    if (!rule)
        return {};
    // The memory outlasts midnight: a request of another day is named with its date.
    const QDateTime sent = TimeOf(earlier.tradeDate, earlier.tradeTime);
    const QString time = sent.isValid() ? MomentText(sent) : earlier.tradeTime;
    const QString details = DetailsOf(*rule, earlier.bankId, earlier.identity);
    if (earlier.booked)
        return Format("%s(%s)于%s发出时没有收到结果,此后查询到银行已经办理。\r\n\r\n确定要再发送一笔吗?", rule->name,
                      details, time);
    const QString outcome = earlier.refusal.isEmpty()
                                ? QString("发出后没有收到结果")
                                : Format("发出后,银行答复“%s”,但应答的返回码前后不一", earlier.refusal);
    if (earlier.unseenAt.isValid())
        return Format("%s(%s)于%s%s;%s%s,但银行可能在那之后才办理。\r\n\r\n请先%s。确定要再次发送吗?", rule->name,
                      details, time, outcome, MomentText(earlier.unseenAt), rule->unseen, rule->check);
    return Format("%s(%s)于%s%s,%s。\r\n\r\n请先%s。确定要再次发送吗?", rule->name, details, time, outcome,
                  rule->mayHave, rule->check);
}

std::optional<UnknownRequest> UnknownRequests::Find(const RequestKind& kind, const QString& bankId,
                                                    const FieldValues& values) const
{
    const Rule* rule = RuleOf(kind.code);
    if (!rule)
        return std::nullopt;
    const FieldValues identity = IdentityOf(*rule, values);
    const auto same = [&](const UnknownRequest& request) {
        return request.code == rule->kind->code && request.bankId == Trim(bankId) && request.identity == identity;
    };
    const auto found = std::ranges::find_if(requests_.rbegin(), requests_.rend(), same);
    return found == requests_.rend() ? std::nullopt : std::optional(*found);
}

void UnknownRequests::Remember(const RequestKind& kind, const QString& bankId, const FieldValues& values,
                               const QString& refusal)
{
    if (const Rule* rule = RuleOf(kind.code))
        requests_.push_back({rule->kind->code, Trim(bankId), IdentityOf(*rule, values), values["TradeDate"],
                             values["TradeTime"], Trim(values["Memo"]), refusal});
}

void UnknownRequests::NoteAccepted(const RequestKind& kind, const QString& bankId, const FieldValues& values)
{
    if (const Rule* rule = RuleOf(kind.code))
        accepted_.push_back({rule->kind->code, Trim(bankId), IdentityOf(*rule, values), values["TradeDate"],
                             values["TradeTime"], Trim(values["Memo"])});
}

void UnknownRequests::Settle(const RequestKind& kind, const QString& bankId, const FieldValues& values,
                             const DataSet& rows, const FieldLists& lists)
{
    const QString trader = Trim(values["CustTradeID"]);
    const QString account = Trim(values["CustBankAcctNo"]);
    const QString memo = Trim(values["Memo"]);
    const auto verdictOn = [&](const UnknownRequest& request) {
        const Rule* rule = RuleOf(request.code);
        if (request.booked || rule->list->code != QString(kind.code) || request.identity["CustTradeID"] != trader)
            return Verdict::Undecided;
        if (IsSigning(*rule))
            return JudgeSigning(request, rows);
        // A list of another bank or account is silent about this one.
        if (request.bankId != Trim(bankId) || !(account.isEmpty() || account == request.identity["CustBankAcctNo"]))
            return Verdict::Undecided;
        const int others = OthersLike(request, requests_) + OthersLike(request, accepted_);
        const Verdict verdict = JudgeRecords(*rule, request, rows, lists, others);
        // What a bank lists for all accounts, or for another memo, may leave this one out.
        const bool whole = !account.isEmpty() && (memo.isEmpty() || memo == request.memo);
        return verdict == Verdict::NotBooked && !whole ? Verdict::Undecided : verdict;
    };
    const QDateTime readAt = Now();
    for (UnknownRequest& request : requests_) {
        const Verdict verdict = verdictOn(request);
        request.booked = request.booked || verdict == Verdict::Booked;
        if (verdict == Verdict::NotBooked)
            request.unseenAt = readAt;
    }
}

void UnknownRequests::SettleRefusal(const RequestKind& kind, const FieldValues& values, const QString& returnCode)
{
    if (kind.code != QString(LOGIN.code) || Trim(returnCode) != NOT_SIGNED)
        return;
    // Like a login that lists no such bank, it may come before the bank has signed the trader up.
    const QDateTime readAt = Now();
    for (UnknownRequest& request : requests_) {
        if (request.code == TRADER_SIGN.code && !request.booked
            && request.identity["CustTradeID"] == Trim(values["CustTradeID"]))
            request.unseenAt = readAt;
    }
}

} // namespace fundrail
