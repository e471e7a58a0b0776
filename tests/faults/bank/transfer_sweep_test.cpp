// A funds-in transfer through a proxy that cuts, stalls, delays or damages its traffic at every byte. Whatever
// happens, the trader is never told of a transfer that the bank did not book, nothing is sent twice, a fresh login
// shows what the books hold, and no wait outlasts its deadline.
//
// CI takes the frame boundaries and every seventh byte; FAULT_SWEEP=all takes every byte. Each test prints its figures
// on a line that starts with "sweep", which scripts/fault_sweep.sh adds up.
//
// The frames carry no checksum, so what no check can see is beyond the sweep: damage that turns the return code of a
// refusal into "00000" (one bit away for a code such as "00001") reads as a success, and damage to a value in the body
// shows that value. Damage that turns the "00000" of a success into another code leaves a reply that contradicts
// itself (a success's body under a refusal's code), which is an unknown outcome.
//
// After each run that was not a plain success, the trader presses the same transfer again, with the memory of the
// first kept, and answers No to any question: a line that starts with "press" counts what was booked.

#include "tests/fundrail/link/link_test.h"
#include "tests/support/fault_proxy.h"

#include <QDeadlineTimer>

#include <iostream>

using namespace fundrail;
using Fault = FaultProxy::Fault;

namespace {

constexpr char TRADER[] = "100001";
constexpr char ACCOUNT[] = "6200001000100001";
constexpr std::int64_t AMOUNT = 100; // In hundredths.
/// Yuan, far more than the bank account holds.
constexpr std::int64_t AMOUNT_REFUSED = 100'000'000;

constexpr int CONNECT_TIME_OUT = 2000;
constexpr int READ_TIME_OUT = 300;
/// A transfer connects on this machine at once, and then sends and reads within one read time-out. The margin is far
/// more than the work around the wait, even under the sanitizers, and too little for a second wait of the time-out.
constexpr auto LONGEST_RUN = std::chrono::milliseconds(READ_TIME_OUT + READ_TIME_OUT / 2);

constexpr int PREFIX_LENGTH = 6;
constexpr int HEADER_LENGTH = 100;
constexpr char UNKNOWN_OUTCOME[] = "2 入金结果未知:";

/// The names and the values of the rows, in order.
QStringList Texts(const DataSet& rows)
{
    QStringList texts;
    for (const Field& field : rows.Fields())
        texts += field.name;
    for (int row = 0; row < rows.RowCount(); ++row) {
        for (int field = 0; field < rows.FieldCount(); ++field)
            texts += rows.Get(row, field).AsString();
    }
    return texts;
}

bool WholeSweep()
{
    return qEnvironmentVariable("FAULT_SWEEP") == "all";
}

/// The byte positions to try in a frame of `length` bytes: all of them, or its boundaries and every seventh.
QList<qint64> Positions(qint64 length)
{
    const QList<qint64> boundaries{0, PREFIX_LENGTH, PREFIX_LENGTH + HEADER_LENGTH, length - 1, length};
    QList<qint64> positions;
    for (qint64 at = 0; at <= length; ++at) {
        if (WholeSweep() || at % 7 == 0 || boundaries.contains(at))
            positions += at;
    }
    return positions;
}

struct Figures {
    int runs = 0;
    int falseSuccesses = 0;
    int secondSends = 0;
    int disagreements = 0;
    int hangs = 0;
    int bookedRefusals = 0;   ///< A failure without the unknown outcome's words, though the bank booked it.
    int damagedSuccesses = 0; ///< A success whose rows differ from those of an undamaged reply.
};

/// The same transfer pressed again after each run that was not a plain success, the memory of the first kept, every
/// question answered No.
struct PressFigures {
    int runs = 0;
    int bookings = 0;
    int questions = 0;
    int unaskedSecondBookings = 0; ///< Both booked, though the trader was not told that the first had been.
};

class TransferSweep : public BankTest {
public:
    TransferSweep()
    {
        ActAsLibrary("Fundrail");
        SocksSettings() = {};
        SetBankIni("system", "TimeOut", QString::number(CONNECT_TIME_OUT));
        SetBankIni("system", "ReadTimeOut", QString::number(READ_TIME_OUT));
        marketAtStart_ = Hundredths(Exchange().Balance(TRADER));
        accountAtStart_ = Bank().AccountBalance(ACCOUNT);
        EXPECT_TRUE(LogInToBank());
    }

    ~TransferSweep() override { BankLink::Instance().Disconnect(); }

    bool refused = false; ///< The transfers ask for more than the bank account holds.

    /// `pressName` names the second presses, which a funds window's own are beside.
    void Print(const std::string& name, const std::string& pressName) const
    {
        std::cout << "sweep " << name << ": runs " << figures_.runs << ", false successes " << figures_.falseSuccesses
                  << ", second sends " << figures_.secondSends << ", disagreements " << figures_.disagreements
                  << ", hangs " << figures_.hangs << ", booked refusals " << figures_.bookedRefusals
                  << ", damaged successes " << figures_.damagedSuccesses << '\n';
        std::cout << "press " << pressName << ": runs " << presses_.runs << ", bookings " << presses_.bookings
                  << ", questions " << presses_.questions << ", second bookings without a question "
                  << presses_.unaskedSecondBookings << '\n';
    }

    /// The bytes that a transfer's request and answer take on the wire.
    std::pair<qint64, qint64> MeasureTransfer()
    {
        UnknownRequests::Instance().Clear();
        proxy_.Arm({});
        EXPECT_EQ(Transfer().IsAccepted(), !refused);
        cleanRows_ = rows_;
        booked_ += !refused;
        const std::pair lengths{proxy_.RequestBytes(), proxy_.AnswerBytes()};
        CheckBooks("clean run");
        return lengths;
    }

    void Run(const FaultProxy::Plan& plan, const QString& what)
    {
        ++figures_.runs;
        // Each run is a session of its own; its second press keeps what the first left.
        UnknownRequests::Instance().Clear();
        const qsizetype sentBefore = Bank().Requests("90004").size();
        proxy_.Arm(plan);
        const QDeadlineTimer limit(LONGEST_RUN);
        const RequestResult result = Transfer();
        const bool succeeded = result.IsAccepted();
        const bool hung = limit.hasExpired();
        const QStringList notices = TakeNotices();
        proxy_.Disarm();

        const qsizetype sent = Bank().Requests("90004").size() - sentBefore;
        const qsizetype booked = refused ? 0 : sent;
        booked_ += booked;
        EXPECT_FALSE(hung) << what;
        EXPECT_LE(sent, 1) << what;
        EXPECT_FALSE(succeeded && booked == 0) << what;
        figures_.hangs += hung;
        figures_.secondSends += sent > 1;
        figures_.falseSuccesses += succeeded && booked == 0;
        // The last notice is the outcome: the bank's, the link's failure, or that it is open.
        EXPECT_FALSE(notices.isEmpty()) << what;
        const bool unknown = notices.value(notices.size() - 1).startsWith(UNKNOWN_OUTCOME) && result.IsUnknown();
        EXPECT_FALSE(!succeeded && booked == 1 && !unknown) << what << ": " << notices.join(u'/').toStdString();
        figures_.bookedRefusals += !succeeded && booked == 1 && !unknown;
        const bool damaged = succeeded && rows_ != cleanRows_;
        figures_.damagedSuccesses += damaged;
        // Only a changed byte can change what a success shows: a reply cut short, stalled or late is no success.
        EXPECT_FALSE(damaged && plan.fault != Fault::FlipAnswer) << what << ": " << rows_.join(u'/').toStdString();
        CheckBooks(what);
        if (!succeeded || damaged)
            PressAgain(what, succeeded, booked == 1);
    }

    /// The trader types the same transfer again, and answers No to any question before it goes.
    void PressAgain(const QString& what, bool toldDone, bool firstBooked)
    {
        ++presses_.runs;
        const qsizetype sentBefore = Bank().Requests("90004").size();
        bool asked = false;
        const std::optional<RequestResult> result = Transfer([&](const QString&) {
            asked = true;
            return false;
        });
        TakeNotices();
        const qsizetype booked = refused ? 0 : Bank().Requests("90004").size() - sentBefore;
        booked_ += booked;
        EXPECT_EQ(result.has_value(), !asked) << what;
        const bool unasked = firstBooked && booked > 0 && !toldDone;
        EXPECT_FALSE(unasked) << what << ", pressed again";
        presses_.bookings += int(firstBooked) + int(booked);
        presses_.questions += asked;
        presses_.unaskedSecondBookings += unasked;
        CheckBooks(what + ", pressed again");
    }

    /// After a fresh login, the link shows what the exchange holds, and both books agree with what the bank got.
    void CheckBooks(const QString& what)
    {
        const bool loggedIn = LogInToBank();
        TQueryMarketMoney query;
        PrepareFor(query);
        const bool answered = loggedIn && query.Execute({{"CustTradeID", TRADER}, {"CustMoneyPwd", FUNDS_PASSWORD}});
        const std::optional<Currency> shown =
            Currency::Parse(query.Rows().RowCount() == 1 ? query.Rows().At(0).Text("Balance") : "");
        const std::int64_t market = Hundredths(Exchange().Balance(TRADER));
        const bool agree = answered && shown && Hundredths(*shown) == market
                           && market == marketAtStart_ + booked_ * AMOUNT
                           && Bank().AccountBalance(ACCOUNT) == accountAtStart_ - booked_ * AMOUNT;
        EXPECT_TRUE(agree) << what << ": shown " << query.Message().toStdString() << ' '
                           << (shown ? shown->ToString().toStdString() : "nothing") << ", exchange " << market
                           << ", bank " << Bank().AccountBalance(ACCOUNT) << ", booked " << booked_;
        figures_.disagreements += !agree;
        owner.messages.clear();
    }

private:
    static std::int64_t Hundredths(Currency yuan) { return (yuan * Currency(100)).Trunc(); }

    void PrepareFor(TBankTransfer& request)
    {
        request.ownerWindow = &owner;
        request.bankId = "001";
        request.paras.user = TRADER;
        request.paras.password = FUNDS_PASSWORD;
    }

    bool LogInToBank()
    {
        TBankLogin login;
        PrepareFor(login);
        login.paras.host = "127.0.0.1";
        login.paras.port = proxy_.Port();
        const bool accepted = login.Execute().IsAccepted();
        owner.messages.clear();
        return accepted;
    }

    /// Keeps the reply's rows in `rows_`. The same transfer goes each time; nothing is sent after a question.
    std::optional<RequestResult> Transfer(const Asker& ask)
    {
        TFundrail transfer;
        PrepareFor(transfer);
        auto result = transfer.Execute(Direction::In,
                                       {{"CustBankAcctNo", ACCOUNT},
                                        {"CustTradeID", TRADER},
                                        {"CustMoneyPwd", FUNDS_PASSWORD},
                                        {"ChangeMoney", QString::number(refused ? 100 * AMOUNT_REFUSED : AMOUNT)}},
                                       ask);
        rows_ = Texts(transfer.Rows());
        return result;
    }

    RequestResult Transfer()
    {
        const auto result = Transfer([](const QString&) { return false; });
        EXPECT_TRUE(result.has_value());
        return result.value_or(RequestResult::Unsent({}));
    }

    QStringList TakeNotices()
    {
        QStringList notices;
        for (const WindowMessage& message : owner.Numbered(WM_BANK_NOTICE))
            notices += QString::number(message.p2) + u' ' + message.text;
        owner.messages.clear();
        return notices;
    }

    FaultProxy proxy_{quint16(Bank().Port())};
    MessageRecorder owner;
    Figures figures_;
    PressFigures presses_;
    std::int64_t marketAtStart_ = 0;
    std::int64_t accountAtStart_ = 0;
    std::int64_t booked_ = 0;
    QStringList rows_;
    QStringList cleanRows_;
};

} // namespace

TEST_F(TransferSweep, Cut)
{
    const auto [requestLength, answerLength] = MeasureTransfer();
    for (const qint64 at : Positions(requestLength))
        Run({.fault = Fault::CutRequest, .at = at}, QString("request cut after %1 bytes").arg(at));
    for (const qint64 at : Positions(answerLength))
        Run({.fault = Fault::CutAnswer, .at = at}, QString("answer cut after %1 bytes").arg(at));
    Print("funds cut", "link cut");
}

TEST_F(TransferSweep, Late)
{
    const qint64 length = MeasureTransfer().second;
    for (const qint64 at : Positions(length - 1))
        Run({.fault = Fault::StallAnswer, .at = at}, QString("answer stalled after %1 bytes").arg(at));
    for (const auto delay : {READ_TIME_OUT / 4, 2 * READ_TIME_OUT})
        Run({.fault = Fault::DelayAnswer, .delay = std::chrono::milliseconds(delay)},
            QString("answer delayed by %1 ms").arg(delay));
    Print("funds late", "link late");
}

TEST_F(TransferSweep, Flip)
{
    const qint64 length = MeasureTransfer().second;
    // All bits, and the lowest, which keeps a digit a digit.
    for (const quint8 mask : {0xFF, 0x01}) {
        for (const qint64 at : Positions(length - 1))
            Run({.fault = Fault::FlipAnswer, .at = at, .mask = mask},
                QString("answer byte %1 XOR %2").arg(at).arg(mask, 2, 16, QChar(u'0')));
    }
    // Behind a key frame, which a flip turns into another key.
    Bank().Run([](bank::BankServer& server) { server.sendsKeyFrames = true; });
    const qint64 keyedLength = MeasureTransfer().second;
    for (const qint64 at : Positions(keyedLength - 1))
        Run({.fault = Fault::FlipAnswer, .at = at}, QString("answer byte %1 flipped after a key frame").arg(at));
    Print("funds flip", "link flip");
}

// The bank's refusal is never read as a success, unless damage turns its code into "00000" (see the note at the top).
TEST_F(TransferSweep, FlippedRefusal)
{
    refused = true;
    const qint64 length = MeasureTransfer().second;
    for (const quint8 mask : {0xFF, 0x01}) {
        for (const qint64 at : Positions(length - 1))
            Run({.fault = Fault::FlipAnswer, .at = at, .mask = mask},
                QString("refusal byte %1 XOR %2").arg(at).arg(mask, 2, 16, QChar(u'0')));
    }
    Print("refusal", "link refusal");
}

TEST_F(TransferSweep, CutOrFlippedOnAKeptLink)
{
    SetBankIni("system", "ConnectStyle", "1");
    const qint64 length = MeasureTransfer().second;
    for (const qint64 at : Positions(length)) {
        Run({.fault = Fault::CutAnswer, .at = at}, QString("kept link, answer cut after %1 bytes").arg(at));
        if (at < length)
            Run({.fault = Fault::FlipAnswer, .at = at, .mask = 0x01},
                QString("kept link, answer byte %1 XOR 01").arg(at));
    }
    Print("kept link", "link kept");
}
