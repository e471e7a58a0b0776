/*
 * Runs logins, transfers, queries and signings against the test bank and checks what the link
 * makes of the answers, above all that an incomplete or contradictory one is not reported as a
 * success. A test queues a script for a function code, sends the request, and then reads its
 * result, its rows and the messages posted to the owner window. TakeNotices() and TakeLogged()
 * remove what they return, so a later call sees just what is new. A scripted reply moves no money,
 * which makes the market balance a check on what the bank really did.
 */
#include "tests/fundrail/link/link_test.h"

#include "fundrail/link/frame.h"
#include "fundrail/link/logs.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "tests/support/scripted_peer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>

using namespace fundrail;
using bank::Frame;
using bank::FrameType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Key of the hand-made scrambled frames. The link can read them with it as long as no key frame
// has come.
constexpr char KEY[] = "Demo-Key";
// Offset in a payload of the flag that says whether more frames follow: 'Y' for more, 'N' for the
// last.
constexpr int LAST_FRAME_AT = 46;

// Takes the first payload that the bank would send for the reply, so the reply should fit into one
// frame. The flag is then overwritten, which allows a reply that claims to go on and does not, or
// one that goes on after its end.
QByteArray Payload(const bank::Reply& reply, bool last = true, const QString& code = "90004")
{
    QByteArray payload = bank::Payloads(code, reply).constFirst();
    payload[LAST_FRAME_AT] = last ? 'N' : 'Y';
    return payload;
}

// With ConnectStyle 1 the link stays open between requests, so bytes left over from one reply
// could reach the next request.
class KeptLinkTest : public LinkTest {
public:
    KeptLinkTest() { SetBankIni("system", "ConnectStyle", "1"); }

    int Connections()
    {
        // The count grows with each connection taken and does not fall when one closes.
        int count = 0;
        Bank().Run([&](bank::BankServer& server) { count = server.connectionCount; });
        return count;
    }

    /// What the bank says now, through the link.
    QString MarketBalance()
    {
        TQueryMarketMoney query;
        const bool answered = query.Execute({{"CustTradeID", TRADER}, {"CustMoneyPwd", FUNDS_PASSWORD}}).IsAccepted();
        return answered && query.Rows().RowCount() == 1 ? query.Rows().At(0).Text("Balance") : query.Message();
    }
};

} // namespace

TEST_F(LinkTest, TransfersMoveMoneyAndReportOnce)
{
    ASSERT_TRUE(LogInToBank());
    TFundrail transfer;
    Prepare(transfer);
    // Amounts are in hundredths: 5,000,000 + 12,345 - 45 = 5,012,300 in the market account, and
    // the bank account loses the same 12,300.
    EXPECT_TRUE(SendAnyway(transfer, Direction::In, Order("12345")));
    EXPECT_TRUE(SendAnyway(transfer, Direction::Out, Order("45")));
    EXPECT_THAT(TakeNotices(), ElementsAre("0 入金成功!", "0 出金成功!"));
    EXPECT_EQ(Bank().MarketBalance(TRADER), 5'012'300);
    EXPECT_EQ(Bank().AccountBalance(ACCOUNT), 19'987'700);

    const bank::Request sent = Bank().Requests("90004").value(0);
    EXPECT_EQ(sent.names.join(u','),
              "CustBankAcctNo,CustTradeID,CustBankPass,CustMoneyPwd,BusinType,MoneySty,MoneyType,ChangeMoney,Memo,"
              "TradeDate,TradeTime,IP");
    EXPECT_EQ(sent["BusinType"] + sent["MoneySty"] + sent["MoneyType"] + sent.subCode, "000");
}

TEST_F(LinkTest, RefusalKeepsTheRowsAndDoesNotOutliveItsRequest)
{
    ASSERT_TRUE(LogInToBank());
    TFundrail transfer;
    Prepare(transfer);
    ASSERT_TRUE(SendAnyway(transfer, Direction::In, Order("1")));
    // The market account holds 5,000,001 after the first transfer, so this asks for one hundredth
    // too much. The refusal leaves the row of the transfer before in Rows().
    const RequestResult refused = SendAnyway(transfer, Direction::Out, Order("5000002"));
    EXPECT_EQ(refused, RequestResult::Refused("10008 : 市场账户可取资金不足"));
    EXPECT_EQ(transfer.ReturnCode(), "10008");
    EXPECT_EQ(transfer.Rows().RowCount(), 1);
    EXPECT_EQ(Bank().AccountBalance(ACCOUNT), 19'999'999);

    FieldValues order = Order("1");
    order["CustMoneyPwd"] = "1";
    EXPECT_FALSE(SendAnyway(transfer, Direction::In, order));
    EXPECT_EQ(transfer.ReturnText(), "资金密码错误");

    SetBankIni("system", "DefaultKey", "");
    // This request does not leave, and the code and text of the refusal before it must not be left
    // to look like its own.
    EXPECT_EQ(SendAnyway(transfer, Direction::In, Order("1")).Outcome(), RequestOutcome::Unsent);
    EXPECT_EQ(transfer.ReturnCode() + transfer.ReturnText(), "");
    EXPECT_THAT(TakeNotices(), ElementsAre("0 入金成功!", "0 10008 : 市场账户可取资金不足",
                                           "0 10002 : 资金密码错误,请重新输入", Begins("2 无法连接资金服务器!")));
}

TEST_F(LinkTest, EveryFunctionThatCarriesTheFundsPasswordChecksIt)
{
    ASSERT_TRUE(LogInToBank());
    const FieldValues wrong{{"CustBankAcctNo", ACCOUNT}, {"CustTradeID", TRADER}, {"CustMoneyPwd", "1"}};
    // Generic because the requests differ in type: SendAnyway() picks for each the form of
    // Execute() with or without a question.
    const auto answer = [&](auto&& request) {
        Prepare(request);
        EXPECT_FALSE(SendAnyway(request, wrong));
        return request.ReturnCode() + " " + request.ReturnText();
    };
    for (const QString& code : {answer(TQueryTransferMore()), answer(TInMoneyApplyQuery()),
                                answer(TQueryUnLoginPrint()), answer(TTraderSign())})
        EXPECT_EQ(code, "10002 资金密码错误");
}

TEST_F(LinkTest, WhatCannotBeFramedIsNotSent)
{
    ASSERT_TRUE(LogInToBank());
    TFundrail transfer;
    Prepare(transfer);
    // The first memo holds a control character. The second fills by itself the largest number that
    // the four length digits of a frame's prefix can hold, so with the other fields it is too
    // long.
    for (const QString& memo : {QString("a\bb"), QString(9999, u'x')}) {
        FieldValues order = Order("100");
        order["Memo"] = memo;
        // Nothing went out, so the bank cannot have it.
        EXPECT_EQ(SendAnyway(transfer, Direction::In, order).Outcome(), RequestOutcome::Refused);
        EXPECT_THAT(TakeNotices(), ElementsAre(Begins("2 入金时通讯失败")));
    }
    EXPECT_EQ(Bank().Requests().size(), 1);
}

TEST_F(LinkTest, LongReplyIsJoinedAndAnEmptyOneReplacesIt)
{
    ASSERT_TRUE(LogInToBank());
    TQueryTransferMore history;
    Prepare(history);
    ASSERT_TRUE(history.Execute({{"CustTradeID", "100001"}, {"CustMoneyPwd", FUNDS_PASSWORD}}));
    ASSERT_EQ(history.Rows().RowCount(), 24);
    EXPECT_EQ(history.Rows().At(0).Text("ChangeMoney"), "10004.00");
    EXPECT_EQ(history.Rows().At(23).Text("TradeDate"), Today().addDays(-24).toString(Qt::ISODate));

    Bank().AddScript("90002", {.reply = bank::Reply{}});
    // An accepted reply without rows clears the 24 rows from before, unlike a refusal, which keeps
    // them.
    EXPECT_TRUE(history.Execute({}));
    EXPECT_EQ(history.Rows().RowCount(), 0);
    EXPECT_THAT(TakeNotices(), IsEmpty());

    Bank().AddScript("90002", {.reply = bank::Reply{{"Fee"}, {{"1"}, {"abc"}}}});
    // The second row has a fee that is no number: that row is dropped with a notice of level 1,
    // and the first stays.
    EXPECT_TRUE(history.Execute({}));
    EXPECT_EQ(history.Rows().RowCount(), 1);
    EXPECT_THAT(TakeNotices(), ElementsAre(Begins("1 应答数据有误 : ")));
}

TEST_F(LinkTest, FeeQueryNamesItsDirectionInTheHeader)
{
    ASSERT_TRUE(LogInToBank());
    TQueryIOCommValue fee;
    // Scripts for one code are used in the order they were added: 250 hundredths become 2.50, and
    // a reply without a row gives 0.
    Bank().AddScript("70002", {.reply = bank::Reply{{"ProRet"}, {{"250"}}}});
    Bank().AddScript("70002", {.reply = bank::Reply{{"ProRet"}, {}}});
    ASSERT_TRUE(fee.Execute(Direction::In, {}));
    EXPECT_EQ(fee.GetFee(), "2.50");
    ASSERT_TRUE(fee.Execute(Direction::Out, {}));
    EXPECT_EQ(fee.GetFee(), "0");
    EXPECT_EQ(Bank().Requests("70002")[0].subCode + Bank().Requests("70002")[1].subCode, "1110");
}

TEST_F(LinkTest, RawRepliesGiveTheirBytesAlsoAfterARefusedLogin)
{
    TBankLogin login;
    login.paras.user = "500001";
    login.paras.password = FUNDS_PASSWORD;
    EXPECT_FALSE(login.Execute());
    EXPECT_EQ(login.Message(), "10015 : 该交易商尚未签约银行[500001]");

    // Eight bytes with a NUL among them, hence the explicit length. The literal is split because
    // the hex escape would otherwise take in the letters abc as well. Repeated 700 times it makes
    // 5,600 bytes.
    const QByteArray packet = QByteArray("\b\x96\x7C\0\xFF"
                                         "abc",
                                         8)
                                  .repeated(700);
    Bank().Run([](bank::BankServer& server) { server.sendsKeyFrames = true; });
    Bank().AddScript("80003", {.reply = bank::Reply{.packet = packet}});
    Bank().AddScript("80003", {.reply = bank::Refusal{"7", "no"}.ToReply()});
    TGetSqlDataSet query;
    ASSERT_TRUE(query.Execute({{"AccDB", "Bank"}}));
    EXPECT_EQ(query.Result(), packet);
    EXPECT_EQ(query.Rows().FieldCount(), 0);
    // A refusal empties Result(), so the bytes of the reply before cannot pass for its data.
    EXPECT_FALSE(query.Execute({}));
    EXPECT_EQ(query.Message(), "7 : no");
    EXPECT_EQ(query.Result(), "");

    Bank().AddScript("50003", {.reply = bank::Reply{{"Account"}, {{"62"}}}});
    TTraderSign sign;
    ASSERT_TRUE(SendAnyway(sign, FieldValues()));
    EXPECT_EQ(sign.Rows().At(0).Text("Account"), "62");
    EXPECT_EQ(Bank().Requests("50003")[0].subCode, "00");
    EXPECT_EQ(Bank().Requests("50003")[0].names.size(), 42);
}

TEST_F(KeptLinkTest, KeyFramesLastUntilTheConnectionEnds)
{
    Bank().Run([](bank::BankServer& server) { server.sendsKeyFrames = true; });
    ASSERT_TRUE(LogInToBank());
    EXPECT_EQ(MarketBalance(), "50000.00");
    EXPECT_EQ(MarketBalance(), "50000.00");
    EXPECT_EQ(Connections(), 1);

    SetBankIni("Values", "hn0002", "已连接%s:%d");
    // The link learns of the cut with the next request: it reports the loss, connects again and
    // then sends the transfer once. The text set under hn0002 is the notice of the new connection.
    Bank().Run([](bank::BankServer& server) { server.CloseConnections(); });
    TFundrail transfer;
    Prepare(transfer);
    EXPECT_TRUE(SendAnyway(transfer, Direction::In, Order("1")));
    const QString server = "127.0.0.1:" + QString::number(Bank().Port());
    EXPECT_THAT(TakeNotices(),
                ElementsAre("1 与资金服务器" + server + "的连接已断开。", "0 已连接" + server, "0 入金成功!"));
}

TEST_F(KeptLinkTest, CutAtAnyByteIsNoSuccessAndNothingIsSentAgain)
{
    ASSERT_TRUE(LogInToBank());
    // The loop cuts at each place short of this length. The last transfer, cut behind the final
    // byte, shows that the bound is exact.
    const int replyLength = int(Frame(FrameType::Plain, Payload({{"Result"}, {{"0"}}})).size());
    for (int cut = 0; cut < replyLength; ++cut) {
        TFundrail transfer;
        Prepare(transfer);
        Bank().AddScript("90004", {.cutAfter = cut});
        ASSERT_FALSE(SendAnyway(transfer, Direction::In, Order("100"))) << cut;
        ASSERT_THAT(TakeNotices(), ElementsAre(Mentions("连接已断开"), Begins("2 入金结果未知"))) << cut;
        // The bank books each transfer before its reply is cut: 1.00 per round gives 50,001.00 for
        // cut 0 and 50,002.00 for cut 1. A request sent twice would raise the balance further.
        ASSERT_EQ(MarketBalance(), QString::number(50'001 + cut) + ".00");
    }
    EXPECT_EQ(Bank().Requests("90004").size(), replyLength);

    Bank().AddScript("90004", {.cutAfter = replyLength});
    TFundrail transfer;
    Prepare(transfer);
    EXPECT_TRUE(SendAnyway(transfer, Direction::In, Order("100")));
}

TEST_F(KeptLinkTest, DamagedRepliesFailAndLeaveNothingForTheNextRequest)
{
    const auto frame = [](const QByteArray& payload) { return Frame(FrameType::Scrambled, payload, KEY); };
    // It names the same column as the market query: if a leftover of this reply were taken for the
    // answer to MarketBalance(), that would give 1 instead of 50000.00.
    const bank::Reply good{{"Balance"}, {{"1"}}};
    const bank::Reply refusal = bank::Refusal{"1", "no"}.ToReply();
    const QByteArray damaged[]{
        frame(Payload(good, false)) + frame(Payload(refusal)),
        frame(Payload(refusal, false)) + frame(Payload(good)),
        frame(Payload(good, false)) + "150 21" + frame(Payload(good)),
        Frame(FrameType::PlainKey, "") + frame(Payload(good)),
        frame("short"),
    };
    ASSERT_TRUE(LogInToBank());
    for (const QByteArray& bytes : damaged) {
        TFundrail transfer;
        Prepare(transfer);
        Bank().AddScript("90004", {.bytes = bytes});
        EXPECT_FALSE(SendAnyway(transfer, Direction::In, Order("100")));
        EXPECT_THAT(TakeNotices(), testing::Not(testing::Contains(Mentions("成功"))));
        EXPECT_EQ(transfer.Rows().RowCount(), 0);
        EXPECT_EQ(MarketBalance(), "50000.00");
    }
}

TEST_F(KeptLinkTest, WhatFollowsTheLastFrameIsNotTakenForTheNextReply)
{
    ASSERT_TRUE(LogInToBank());
    const QByteArray success = Frame(FrameType::Scrambled, Payload({{"Result"}, {{"0"}}}), KEY);
    // Two bytes could pass for the start of a frame's prefix, and 64 MiB are too many to read away
    // in passing. The success stands in either case, but the link is not used again.
    for (const QByteArray& rest : {QByteArray("21"), QByteArray(64 << 20, 'x')}) {
        TFundrail transfer;
        Prepare(transfer);
        Bank().AddScript("90004", {.bytes = success + rest});
        EXPECT_TRUE(SendAnyway(transfer, Direction::In, Order("1")));
        EXPECT_EQ(MarketBalance(), "50000.00");
    }
    // One connection for the login and one more after each of the two transfers.
    EXPECT_EQ(Connections(), 3);
}

TEST_F(KeptLinkTest, AVerdictWithNeitherCodeNorReasonLeavesTheOutcomeOpen)
{
    // The names row of a refusal, but without a code or a reason, says neither yes nor no. The
    // first case below starts with a frame that holds nothing but a function code.
    const bank::Reply unexplained{{"ReturnCode", "ReturnText"}, {{" ", ""}}, std::nullopt, "00100"};
    const QByteArray cases[]{
        Frame(FrameType::Plain, "90004") + Frame(FrameType::Plain, Payload({{"Result"}, {{"0"}}})),
        Frame(FrameType::Plain, Payload(unexplained)),
    };
    ASSERT_TRUE(LogInToBank());
    for (const QByteArray& bytes : cases) {
        TFundrail transfer;
        Prepare(transfer);
        Bank().AddScript("90004", {.bytes = bytes});
        EXPECT_FALSE(SendAnyway(transfer, Direction::In, Order("1")));
        EXPECT_EQ(TakeLogged().constLast(), "2 入金时通讯失败,请查询后确认结果!应答不完整");
        EXPECT_EQ(transfer.ReturnCode(), "");
    }
    EXPECT_EQ(MarketBalance(), "50000.00");
}

TEST_F(KeptLinkTest, ARefusalTakesItsCodeAndReasonFromTheBodyWhateverTheHeaderSays)
{
    // A refusal under a header code that is not its body's is shown, and the same transfer asks before it goes again.
    const struct {
        const char *header, *body;
        // 00007 in the header and 7 in the body are the same number, so nothing is remembered.
        // 10008 and 100080 differ although one begins with the other, so comparing the beginnings
        // would not do.
        bool asksAgain;
    } cases[]{{"00007", "7", false}, {"99999", "10008", true}, {"10008", "100080", true}};
    ASSERT_TRUE(LogInToBank());
    // This bank's success has the names row of its refusals, which then cannot tell one from the other.
    Bank().AddScript("90004", {.reply = bank::Reply{{"ReturnCode", "ReturnText"}, {{"00000", "成功"}}}});
    {
        TFundrail transfer;
        Prepare(transfer);
        ASSERT_TRUE(SendAnyway(transfer, Direction::In, Order("1")).IsAccepted());
        TakeNotices();
    }
    for (const auto& test : cases) {
        SCOPED_TRACE(test.header);
        UnknownRequests::Instance().Clear();
        bank::Reply refusal = bank::Refusal{test.body, "余额不足"}.ToReply();
        refusal.returnCode = test.header;
        Bank().AddScript("90004", {.reply = refusal});
        TFundrail transfer;
        Prepare(transfer);
        // The result is a plain refusal in each case; a mismatch shows just in what is remembered
        // and in the question before the next try.
        EXPECT_EQ(SendAnyway(transfer, Direction::In, Order("1")),
                  RequestResult::Refused(QString(test.body) + " : 余额不足"));
        EXPECT_EQ(transfer.ReturnCode(), test.body);
        EXPECT_EQ(transfer.ReturnText(), "余额不足");
        EXPECT_THAT(TakeNotices(), ElementsAre(QString("0 ") + test.body + " : 余额不足"));
        const auto& remembered = UnknownRequests::Instance().All();
        ASSERT_EQ(remembered.size(), test.asksAgain ? 1u : 0u);
        if (test.asksAgain)
            EXPECT_THAT(UnknownRequests::RepeatQuestion(remembered[0]),
                        Mentions(QString("发出后,银行答复“") + test.body + " : 余额不足”,但应答的返回码前后不一"));
    }
    EXPECT_EQ(MarketBalance(), "50000.00");
    EXPECT_EQ(Connections(), 1);
}

TEST_F(KeptLinkTest, AReplyThatContradictsItselfIsAnUnknownOutcome)
{
    const auto frame = [](const QByteArray& payload) { return Frame(FrameType::Scrambled, payload, KEY); };
    const auto under = [frame](const QString& returnCode, const bank::Reply& reply) {
        bank::Reply changed = reply;
        changed.returnCode = returnCode;
        return frame(Payload(changed));
    };
    const bank::Reply success{{"Result"}, {{"0"}}};
    const bank::Reply refusal = bank::Refusal{"10008", "余额不足"}.ToReply();
    // A success that gives its serial number first.
    const bank::Reply numbered{{"BankWaterID", "Result"}, {{"2026123000017", "0"}}};
    const QByteArray replies[]{
        under("00001", success), // a success's body under another code
        under("99999", bank::Reply{{"ReturnCode", "ReturnText"}, {{"00000", "成功"}}}),
        under("10008", bank::Reply{{"ReturnCode", "ReturnText"}, {{"", "余额不足"}}}),
        under("99999", bank::Reply{{"BankWaterID", "Result"}, {{"7", "0"}}}), // the names row of the success
        // A success's "00000" with one byte changed, over a body whose names row no success has shown yet.
        under("00001", bank::Reply{{"CompWaterID", "BankWaterID"}, {{"2026123000018", "88"}}}),
        under("0000p", bank::Reply{{"CompWaterID", "BankWaterID"}, {{"2026123000018", "88"}}}),
        frame(Payload(success, false)) + frame(Payload(refusal)), // a success, and then a refusal
        frame(bank::Payloads("90005", refusal).constFirst()),     // the refusal of another function
    };
    ASSERT_TRUE(LogInToBank());
    TFundrail transfer;
    Prepare(transfer);
    // This success shows the link that a names row of BankWaterID and Result belongs to successes.
    // The fourth reply repeats that row under 99999, where it must not pass for a refusal.
    Bank().AddScript("90004", {.reply = numbered});
    ASSERT_TRUE(SendAnyway(transfer, Direction::In, Order("1")));
    TakeNotices();
    for (const QByteArray& bytes : replies) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        UnknownRequests::Instance().Clear();
        Bank().AddScript("90004", {.bytes = bytes});
        EXPECT_TRUE(SendAnyway(transfer, Direction::In, Order("1")).IsUnknown());
        // The link that was kept is closed first, since what is left of the reply would be taken for the next one.
        const QList<WindowMessage> notices = Take(WM_BANK_NOTICE);
        ASSERT_FALSE(notices.isEmpty());
        EXPECT_EQ(notices.last().p1, OUTCOME_UNKNOWN);
        EXPECT_THAT(notices.last().text, Begins("入金结果未知:请求已经发出,但银行的应答前后矛盾,无法确认结果。"));
        EXPECT_EQ(TakeLogged().constLast(), "2 入金时通讯失败,请查询后确认结果!应答前后矛盾");
        int questions = 0;
        // The comma expression counts the question and answers no, so Execute() gives no result
        // and the transfer is not sent.
        EXPECT_FALSE(transfer.Execute(Direction::In, Order("1"), [&](const QString&) { return ++questions, false; }));
        EXPECT_EQ(questions, 1);
    }
    EXPECT_EQ(Bank().Requests("90004").size(), 1 + std::size(replies));
}

TEST_F(LinkTest, TimeLimitsCannotBeSwitchedOff)
{
    // Zero, a negative number and a word all give way to the defaults of 5 and 30 seconds, so the
    // waits keep a limit.
    for (const QString& value : {"0", "-1", "abc"}) {
        SetBankIni("system", "TimeOut", value);
        SetBankIni("system", "ReadTimeOut", value);
        const TBankParas paras = TBankParas::Load();
        EXPECT_EQ(paras.timeOut, 5000) << value;
        EXPECT_EQ(paras.readTimeOut, 30'000) << value;
    }
}

TEST_F(LinkTest, StalledOrUnfinishedReplyFailsAtItsDeadlineAndIsNotSentAgain)
{
    SetBankIni("system", "ReadTimeOut", "200");
    ASSERT_TRUE(LogInToBank());
    const QByteArray unfinished = Frame(FrameType::Scrambled, Payload({{"Result"}, {{"0"}}}, false), KEY);
    const bank::Script scripts[]{
        {.delay = 60'000},               // The answer comes long after the deadline.
        {.bytes = unfinished},           // Its one frame says that more follow.
        {.bytes = unfinished.left(60)},  // It stops inside a frame.
        {.bytes = unfinished.left(103)}, // It stops inside the next frame's prefix.
    };
    for (const bank::Script& script : scripts) {
        Bank().AddScript("90004", script);
        TFundrail transfer;
        Prepare(transfer);
        // Far more than the deadline, far less than the bank waits.
        const QDeadlineTimer limit(std::chrono::seconds(20));
        EXPECT_FALSE(SendAnyway(transfer, Direction::In, Order("100")));
        EXPECT_FALSE(limit.hasExpired());
        // The log gives the timeout as the reason, the notice the unknown outcome: the transfer
        // was sent, and silence does not tell whether the bank booked it.
        EXPECT_THAT(TakeLogged(), ElementsAre("2 入金时通讯失败,请查询后确认结果!等待服务器超时"));
        EXPECT_THAT(TakeNotices(), ElementsAre(Begins("2 入金结果未知")));
    }
    EXPECT_EQ(Bank().Requests("90004").size(), std::size(scripts));
}

// A reply past its bounds cannot be read as one answer, so a transfer's outcome is unknown, never a refusal.
TEST_F(LinkTest, ReplyThatNeverEndsComesTooSlowlyOrHasTooManyRowsFails)
{
    constexpr qsizetype LIMIT = 16 << 20;
    const QByteArray more = Frame(FrameType::Scrambled, Payload({{"A"}, {{QString(9000, u'x')}}}, false), KEY);
    const QByteArray last = Frame(FrameType::Scrambled, Payload({{"A"}, {{"1"}}}), KEY);
    // Rows of empty values, a byte each: 16 MiB of them would be 16 million rows.
    const auto emptyRows = [](int columns, int rows, const QString& code = "90004") {
        // The names row comes first, then one field end per value, so 9,000 rows of one column
        // take 9,000 bytes.
        const QByteArray payload = Payload({QStringList(columns, "A"), {}}, false, code);
        return Frame(FrameType::Scrambled, payload + QByteArray(qsizetype(columns) * rows, FIELD_END), KEY);
    };
    const struct {
        QString readTimeOut;
        QByteArray more;
        // Counts the short closing frame too: 13 frames carry 12 times 9,000 = 108,000 rows of one
        // column, and 113 carry 112 times 9,000 = 1,008,000 values.
        int frames;
        // Milliseconds after each frame: 20 pauses of 100 make 2 seconds, past the 500 allowed for
        // the whole reply.
        int pause;
        QString reason;
    } cases[]{
        {"60000", more, int(2 * LIMIT / more.size()), 0, "应答过长"},
        {"500", more, 20, 100, "等待服务器超时"}, // Each frame in time, but not the whole reply.
        {"60000", emptyRows(1, 9'000), 13, 0, "应答的行数过多"},
        {"60000", emptyRows(250, 36), 113, 0, "应答的行数过多"}, // 4,032 rows, but a million values.
        // The rows are stored all the same when a frame says that it is a piece of a data packet.
        {"60000", emptyRows(1, 9'000, "80003"), 13, 0, "应答的行数过多"},
    };
    for (const auto& test : cases) {
        SetBankIni("system", "ReadTimeOut", test.readTimeOut);
        int connections = 0;
        std::atomic<int> transfers = 0;
        const ScriptedPeer server([&](PeerConnection& client) {
            // A request is read by its prefix of 6 bytes, whose first 4 give the length of the
            // rest.
            const QByteArray prefix = client.Read(6);
            client.Read(prefix.left(4).trimmed().toInt());
            // The first connection carries the login, which gets the short closing frame as its
            // whole answer. The transfer comes on a connection of its own.
            if (connections++ == 0)
                return client.Write(last);
            ++transfers;
            for (int frame = 1; frame <= test.frames; ++frame) {
                client.Write(frame < test.frames ? test.more : last);
                QThread::msleep(test.pause);
            }
        });
        ASSERT_TRUE(LogInToBank({"127.0.0.1", server.Port()}));
        TFundrail transfer;
        Prepare(transfer);
        EXPECT_FALSE(SendAnyway(transfer, Direction::In, Order("100")));
        EXPECT_THAT(TakeLogged(), ElementsAre("2 入金时通讯失败,请查询后确认结果!" + test.reason));
        EXPECT_THAT(TakeNotices(), ElementsAre(Begins("2 入金结果未知")));
        EXPECT_EQ(transfers, 1);
    }
}

// A signing reply is read as bytes, and its rows are stored as well: they are bounded as any reply's are.
TEST_F(LinkTest, SigningReplyOfTooManyRowsHasAnUnknownOutcome)
{
    ASSERT_TRUE(LogInToBank());
    Bank().AddScript("50003", {.reply = bank::Reply{{"Result"}, QList<QStringList>(120'000, {""})}});
    TTraderSign signing;
    Prepare(signing);
    EXPECT_TRUE(signing.Execute(FieldValues(), [](const QString&) { return true; })->IsUnknown());
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("应答的行数过多")));
    // What was read before the limit is not kept, so no part of the answer can be taken for the
    // whole.
    EXPECT_EQ(signing.Rows().RowCount(), 0);
}

TEST_F(LinkTest, ReplyFrameThatIsAlsoAKeyCountsAsBoth)
{
    ASSERT_TRUE(LogInToBank());
    // The payload of the first frame is also the key that the second is scrambled with. A link
    // that used it just as a key would store one row, and one that used it just as data could not
    // read the second frame.
    const QByteArray first = Payload({{"A"}, {{"1"}}}, false);
    Bank().AddScript("90004", {.bytes = Frame(FrameType::ScrambledKey, first, KEY)
                                        + Frame(FrameType::Scrambled, Payload({{"A"}, {{"2"}}}), first)});
    TFundrail transfer;
    Prepare(transfer);
    EXPECT_TRUE(SendAnyway(transfer, Direction::In, Order("100")));
    EXPECT_EQ(transfer.Rows().RowCount(), 2);
    EXPECT_THAT(TakeNotices(), ElementsAre("0 入金成功!"));
}

TEST_F(LinkTest, AServerThatCannotBeReachedIsNamedAndTheBlockNamesTheUserGiven)
{
    const int closed = 1; // Nothing listens there.
    TBankLogin login;
    Prepare(login);
    login.paras.port = closed;
    // Unsent and not unknown: without a connection the request cannot have reached the bank.
    EXPECT_EQ(login.Execute().Outcome(), RequestOutcome::Unsent);
    const QString tried = Format("无法连接资金服务器!(%s:%d)", login.paras.host, closed);
    EXPECT_EQ(login.Message(), tried);
    const QStringList block = SplitLines(owner.messages.value(0).text);
    EXPECT_THAT(block, testing::Contains("用户：300001"));
    EXPECT_THAT(block, testing::Contains(Begins("内容：" + tried)));
}

TEST_F(LinkTest, TheBlockNamesTheLoggedInUserWhoeverTheRequestIsFor)
{
    ASSERT_TRUE(LogInToBank());
    TFundrail transfer;
    Prepare(transfer);
    // The user of the request differs from the one logged in, and the block has to name the
    // latter, in a single line.
    transfer.paras.user = " T01 ";
    EXPECT_TRUE(SendAnyway(transfer, Direction::In, Order("1")));
    const QStringList block = SplitLines(owner.messages.value(0).text);
    EXPECT_EQ(block.filter(QRegularExpression("^用户：")), QStringList("用户：" + QString(TRADER)));
}

TEST_F(LinkTest, ReportsAreLoggedInBlocksWithoutPasswords)
{
    SetNow(QDateTime({2024, 1, 31}, {9, 5}));
    // The line break in the reason becomes one blank in the block, so a reason cannot add lines of
    // its own.
    Bank().AddScript("90001", {.reply = bank::Refusal{"9", "a\r\nb"}.ToReply()});
    EXPECT_FALSE(LogInToBank());
    const QString block = owner.messages.value(0).text;
    EXPECT_TRUE(LogInToBank());

    const QString log = ReadTextFile(BankFile("logs/30000120240131.mlog")).value_or("");
    const QString rule(27, u'=');
    EXPECT_THAT(SplitLines(block), ElementsAre(rule + "【登录】" + rule, Begins("时间：2024-01-31 09:05:"),
                                               "用户：300001", "内容：9 : a b"));
    EXPECT_THAT(log, Begins(block + rule));
    EXPECT_FALSE(log.contains(FUNDS_PASSWORD));
    // Outer blanks go, and slash, backslash and tab become underscores, so a user name cannot
    // point out of the logs folder.
    EXPECT_EQ(ProtocolLogPath(" ../a\\b\tc "), BankFile("logs/.._a_b_c20240131.mlog"));
}

TEST_F(LinkTest, UnwritableLogChangesNothing)
{
    // A folder at the log's path keeps the file from being opened for writing.
    ASSERT_TRUE(QDir().mkpath(ProtocolLogPath(TRADER)));
    ASSERT_TRUE(LogInToBank());
    TFundrail transfer;
    Prepare(transfer);
    EXPECT_TRUE(SendAnyway(transfer, Direction::In, Order("1")));
    EXPECT_EQ(owner.Numbered(WM_BANK_LOG).size(), 1);
    EXPECT_THAT(TakeNotices(), ElementsAre("0 入金成功!"));
}

TEST_F(LinkTest, ASigningWhoseFramesDisagreeIsAnUnknownOutcome)
{
    const auto frame = [](const bank::Reply& reply, bool last) {
        QByteArray payload = bank::Payloads("50003", reply).constFirst();
        payload[LAST_FRAME_AT] = last ? 'N' : 'Y';
        return Frame(FrameType::Scrambled, payload, KEY);
    };
    ASSERT_TRUE(LogInToBank());
    // The first frame refuses and says that more follows, the second reports success. Neither is
    // believed.
    Bank().AddScript("50003", {.bytes = frame(bank::Refusal{"10001", "资料不全"}.ToReply(), false)
                                        + frame(bank::Reply{{"Result"}, {{"0"}}}, true)});
    TTraderSign signing;
    Prepare(signing);
    signing.bankId = "002";
    EXPECT_TRUE(SendAnyway(signing, Order("")).IsUnknown());
    EXPECT_THAT(TakeNotices().constLast(), Begins("2 交易商签约结果未知:请求已经发出,但银行的应答前后矛盾"));
    // An unknown outcome is remembered, which is what lets the next attempt ask first.
    ASSERT_EQ(UnknownRequests::Instance().All().size(), 1u);
}
