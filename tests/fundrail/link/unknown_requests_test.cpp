#include "tests/fundrail/link/link_test.h"

#include "platform/environment.h"

using namespace fundrail;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Requests whose answer is lost after the bank has had them, and the questions before each one goes again.
class UnknownRequestsTest : public LinkTest {
public:
    UnknownRequestsTest()
    {
        SetNow(QDateTime(Today(), QTime(10, 0)));
        EXPECT_TRUE(LogInToBank());
    }

    /// Sends it, answering the question before it with `yes`.
    template <typename Request, typename... Arguments>
    std::optional<RequestResult> Press(Request& request, bool yes, const Arguments&... arguments)
    {
        return request.Execute(arguments..., [this, yes](const QString& question) {
            questions += question;
            return yes;
        });
    }

    std::optional<RequestResult> PressTransfer(Direction direction, const QString& hundredths, bool yes = false)
    {
        TFundrail transfer;
        Prepare(transfer);
        return Press(transfer, yes, direction, Order(hundredths));
    }

    /// Asks for the account's transfers, or for those of all the trader's accounts.
    bool ReadHistory(const QString& account = ACCOUNT, const QString& memo = {})
    {
        TQueryTransferMore history;
        Prepare(history);
        return history
            .Execute({{"CustBankAcctNo", account},
                      {"CustTradeID", TRADER},
                      {"CustMoneyPwd", FUNDS_PASSWORD},
                      {"Memo", memo}})
            .IsAccepted();
    }

    /// A list of the account's transfers that holds only a funds in of `hundredths` made at `time` today.
    void ListTransferAt(const QString& hundredths, const QTime& time)
    {
        Bank().AddScript("90002",
                         {.reply = bank::Reply{
                              {"TradeDate", "TradeTime", "CustBankAcctNo", "TradeType", "ChangeMoney"},
                              {{Today().toString("yyyyMMdd"), time.toString("HHmmss"), ACCOUNT, "1", hundredths}}}});
    }

    qsizetype Sent(const QString& code) { return Bank().Requests(code).size(); }

    QStringList questions;
};

} // namespace

TEST_F(UnknownRequestsTest, TransferWhoseAnswerIsLostIsToldAndNotSentAgainUnasked)
{
    Bank().AddScript("90004", {.cutAfter = 0});
    EXPECT_EQ(PressTransfer(Direction::In, "100")->Outcome(), RequestOutcome::Unknown);
    const QList<WindowMessage> notices = Take(WM_BANK_NOTICE);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].p1, OUTCOME_UNKNOWN);
    EXPECT_EQ(notices[0].text, "入金结果未知:请求已经发出,但没有收到银行的应答。\r\n"
                               "银行账号:6200001000300001,金额:1.00\r\n"
                               "银行可能已经办理了这笔入金。\r\n"
                               "请先在“查询转账明细”中核对,再决定是否重新划转。");
    EXPECT_THAT(TakeLogged(), ElementsAre("2 入金时通讯失败,请查询后确认结果!连接已被对方关闭"));

    // Another request object, as a window opened again has.
    EXPECT_FALSE(PressTransfer(Direction::In, "100"));
    EXPECT_THAT(questions,
                ElementsAre("入金(银行账号:6200001000300001,金额:1.00)于10:00:00发出后没有收到结果,"
                            "银行可能已经办理了这笔入金。\r\n\r\n请先在“查询转账明细”中核对。确定要再次发送吗?"));
    EXPECT_EQ(Sent("90004"), 1);
    EXPECT_EQ(Bank().MarketBalance(TRADER), 5'000'100);

    // Another amount, direction or account is another request.
    questions.clear();
    EXPECT_TRUE(*PressTransfer(Direction::In, "200"));
    EXPECT_TRUE(*PressTransfer(Direction::Out, "100"));
    TFundrail elsewhere;
    Prepare(elsewhere);
    FieldValues order = Order("100");
    order["CustBankAcctNo"] = "6200001000300009";
    EXPECT_FALSE(*Press(elsewhere, false, Direction::In, order));
    EXPECT_THAT(questions, IsEmpty());

    // Yes sends it; its answer lost too, the next question names the later one.
    Bank().AddScript("90004", {.cutAfter = 0});
    AdvanceTime(std::chrono::seconds(90));
    EXPECT_TRUE(PressTransfer(Direction::In, "100", true)->IsUnknown());
    EXPECT_FALSE(PressTransfer(Direction::In, "100"));
    EXPECT_THAT(questions, ElementsAre(Mentions("于10:00:00发出"), Mentions("于10:01:30发出")));
    EXPECT_EQ(Bank().MarketBalance(TRADER), 5'000'100 + 200 - 100 + 100);

    // Even a request that reports nothing tells of it.
    TakeNotices();
    TakeLogged();
    Bank().AddScript("90004", {.cutAfter = 0});
    TFundrail quiet;
    Prepare(quiet);
    quiet.reportOn = false;
    EXPECT_TRUE(Press(quiet, false, Direction::In, Order("700"))->IsUnknown());
    EXPECT_THAT(TakeNotices(), ElementsAre(Begins("2 入金结果未知")));
    EXPECT_THAT(TakeLogged(), IsEmpty());
}

TEST_F(UnknownRequestsTest, TransfersListTellsWhatBecameOfIt)
{
    // The bank answers as if it had done it, and does nothing.
    const bank::Script notDone{.reply = bank::Reply{{"Result"}, {{"0"}}}, .cutAfter = 0};
    Bank().AddScript("90004", {.cutAfter = 0});
    Bank().AddScript("90005", notDone);
    PressTransfer(Direction::In, "100");
    PressTransfer(Direction::Out, "300");
    ASSERT_EQ(UnknownRequests::Instance().All().size(), 2u);

    // Neither another account's list nor one that cannot be read or stored whole says anything of them.
    EXPECT_TRUE(ReadHistory("6200001000300009"));
    Bank().AddScript("90002", {.reply = bank::Reply{{"TradeDate", "ChangeMoney"}, {{"20240131", "100"}}}});
    EXPECT_TRUE(ReadHistory());
    Bank().AddScript("90002", {.reply = bank::Reply{}});
    EXPECT_TRUE(ReadHistory());
    Bank().AddScript("90002", {.reply = bank::Reply{{"TradeDate", "TradeTime", "TradeType", "ChangeMoney"},
                                                    {{"20240131", "090000", "1", "abc"}}}});
    EXPECT_TRUE(ReadHistory());
    Bank().AddScript("90002", {.reply = bank::Refusal{"1", "稍后再试"}.ToReply()});
    EXPECT_FALSE(ReadHistory());
    EXPECT_EQ(UnknownRequests::Instance().All().size(), 2u);

    // The funds in is there, so the question says that it was done. The funds out is not, but a list of all
    // accounts, or one asked for another memo, may leave it out, so they say nothing of it.
    EXPECT_TRUE(ReadHistory(""));
    EXPECT_TRUE(ReadHistory(ACCOUNT, "工资"));
    ASSERT_EQ(UnknownRequests::Instance().All().size(), 2u);
    EXPECT_TRUE(UnknownRequests::Instance().All()[0].booked);
    EXPECT_FALSE(UnknownRequests::Instance().All()[1].unseenAt.isValid());
    // The account's own list does not show it either, yet the bank may still book it: the question names that list
    // and when it was read.
    AdvanceTime(std::chrono::seconds(5));
    EXPECT_TRUE(ReadHistory());
    ASSERT_EQ(UnknownRequests::Instance().All().size(), 2u);
    EXPECT_TRUE(UnknownRequests::Instance().All()[0].booked);
    EXPECT_FALSE(PressTransfer(Direction::Out, "300"));
    EXPECT_FALSE(PressTransfer(Direction::In, "100"));
    EXPECT_THAT(questions, ElementsAre("出金(银行账号:6200001000300001,金额:3.00)于10:00:00发出后没有收到结果;"
                                       "10:00:05查询转账明细时还没有看到这笔出金,但银行可能在那之后才办理。\r\n\r\n"
                                       "请先在“查询转账明细”中核对。确定要再次发送吗?",
                                       "入金(银行账号:6200001000300001,金额:1.00)于10:00:00发出时没有收到结果,"
                                       "此后查询到银行已经办理。\r\n\r\n确定要再发送一笔吗?"));
    EXPECT_EQ(Sent("90005"), 1);
    EXPECT_EQ(Sent("90004"), 1);
}

TEST_F(UnknownRequestsTest, TransferThatTheBankBooksAfterItsListWasReadIsStillAskedAbout)
{
    Bank().AddScript("90004", {.cutAfter = 0});
    PressTransfer(Direction::In, "100");

    // Each list that does not show it yet, another amount only, moves the time that the question names.
    for (const int seconds : {5, 30}) {
        AdvanceTime(std::chrono::seconds(seconds));
        ListTransferAt("200", QTime(10, 0, 1));
        EXPECT_TRUE(ReadHistory());
        EXPECT_FALSE(PressTransfer(Direction::In, "100"));
    }
    // Then the bank books it, and a list read later shows it; one read after that without it does not undo that.
    AdvanceTime(std::chrono::seconds(60));
    ListTransferAt("100", QTime(10, 0, 50));
    EXPECT_TRUE(ReadHistory());
    ListTransferAt("200", QTime(10, 0, 1));
    EXPECT_TRUE(ReadHistory());
    EXPECT_FALSE(PressTransfer(Direction::In, "100"));

    EXPECT_THAT(questions,
                ElementsAre(Mentions("于10:00:00发出后没有收到结果;10:00:05查询转账明细时还没有看到这笔入金"),
                            Mentions("于10:00:00发出后没有收到结果;10:00:35查询转账明细时还没有看到这笔入金"),
                            Mentions("于10:00:00发出时没有收到结果,此后查询到银行已经办理")));
    EXPECT_EQ(Sent("90004"), 1);
    EXPECT_EQ(UnknownRequests::Instance().All().size(), 1u);
}

TEST_F(UnknownRequestsTest, RecordThatTheBankDatedALittleEarlierMayStillBeTheLostOne)
{
    Bank().AddScript("90004", {.cutAfter = 0});
    PressTransfer(Direction::In, "100");

    // The bank's clock is behind: its record of it is dated before the request left.
    ListTransferAt("100", QTime(9, 58, 30));
    EXPECT_TRUE(ReadHistory());
    ASSERT_EQ(UnknownRequests::Instance().All().size(), 1u);
    EXPECT_FALSE(PressTransfer(Direction::In, "100"));

    // A transfer of the same amount made long before is another one, so the list does not show this one.
    ListTransferAt("100", QTime(8, 30));
    EXPECT_TRUE(ReadHistory());
    EXPECT_FALSE(PressTransfer(Direction::In, "100"));
    EXPECT_THAT(questions, ElementsAre(Mentions("发出后没有收到结果,银行可能已经办理了这笔入金"),
                                       Mentions("10:00:00查询转账明细时还没有看到这笔入金")));
    EXPECT_EQ(Sent("90004"), 1);
}

TEST_F(UnknownRequestsTest, EachRequestThatMovesMoneyIsSettledByItsOwnList)
{
    const QString exchangeAccount = "6200999000100001";
    TBuyBalanceRate exchange;
    TInMoneyApply application;
    TTraderSign signing;
    for (TBankTransfer* request : std::initializer_list<TBankTransfer*>{&exchange, &application, &signing})
        Prepare(*request);
    exchange.bankId = "999";
    signing.bankId = "002";
    const FieldValues exchangeAccountOf{
        {"CustBankAcctNo", exchangeAccount}, {"CustTradeID", "100001"}, {"CustMoneyPwd", FUNDS_PASSWORD}};
    FieldValues exchangeOrder = exchangeAccountOf;
    exchangeOrder["ChangeMoney"] = "1000";
    const FieldValues applicationOrder = [] {
        FieldValues order = Order("5000");
        order.insert({{"InOutStart", "2"}, {"RelName", "张三"}, {"RelBankName", "江海银行"}, {"RelAccount", "1"}});
        return order;
    }();
    Bank().AddScript("90008", {.cutAfter = 0});
    Bank().AddScript("90013", {.cutAfter = 0});
    Bank().AddScript("50003", {.reply = bank::Reply{{"Result"}, {{"0"}}}, .cutAfter = 0});
    EXPECT_TRUE(Press(exchange, false, ExchangeKind::Buy, exchangeOrder)->IsUnknown());
    EXPECT_TRUE(Press(application, false, applicationOrder)->IsUnknown());
    EXPECT_TRUE(Press(signing, false, Order(""))->IsUnknown());
    EXPECT_THAT(TakeNotices(), ElementsAre(Begins("2 购汇结果未知"), Begins("2 入金登记申请结果未知"),
                                           Begins("2 交易商签约结果未知")));

    // A settlement of another kind, or a second application, is not the same request.
    EXPECT_TRUE(*Press(exchange, false, ExchangeKind::Settle, exchangeOrder));
    FieldValues otherWay = applicationOrder;
    otherWay["InOutStart"] = "1";
    EXPECT_TRUE(*Press(application, false, otherWay));
    EXPECT_THAT(questions, IsEmpty());

    TQueryRateMore exchanges;
    Prepare(exchanges);
    exchanges.bankId = "999";
    EXPECT_TRUE(exchanges.Execute(exchangeAccountOf));
    TInMoneyApplyQuery applications;
    Prepare(applications);
    EXPECT_TRUE(
        applications.Execute({{"CustBankAcctNo", ACCOUNT}, {"CustTradeID", TRADER}, {"CustMoneyPwd", FUNDS_PASSWORD}}));
    // The bank has not signed the trader up with a second bank yet: the login lists only the first.
    AdvanceTime(std::chrono::seconds(30));
    EXPECT_TRUE(LogInToBank());
    ASSERT_EQ(UnknownRequests::Instance().All().size(), 3u);
    EXPECT_TRUE(UnknownRequests::Instance().All()[0].booked);
    EXPECT_TRUE(UnknownRequests::Instance().All()[1].booked);
    EXPECT_FALSE(UnknownRequests::Instance().All()[2].booked);

    EXPECT_FALSE(Press(exchange, false, ExchangeKind::Buy, exchangeOrder));
    EXPECT_FALSE(Press(application, false, applicationOrder));
    EXPECT_FALSE(Press(signing, false, Order("")));
    EXPECT_THAT(questions, ElementsAre(Begins("购汇(银行账号:6200999000100001,金额:10.00)"),
                                       Begins("入金登记申请(银行账号:6200001000300001,金额:50.00)"),
                                       "交易商签约(银行:002,银行账号:6200001000300001)于10:00:00发出后没有收到结果;"
                                       "10:00:30重新登录时银行还没有显示这项签约,但银行可能在那之后才办理。\r\n\r\n"
                                       "请先重新登录转账界面,查看是否已经签约。确定要再次发送吗?"));
    EXPECT_EQ(Sent("90008") + Sent("90013") + Sent("50003"), 4);
}

TEST_F(UnknownRequestsTest, LoginRefusedAsNotSignedDoesNotEndTheMemoryOfASigning)
{
    TTraderSign signing;
    Prepare(signing);
    signing.bankId = "002";
    Bank().AddScript("50003", {.reply = bank::Reply{{"Result"}, {{"0"}}}, .cutAfter = 0});
    EXPECT_TRUE(Press(signing, false, Order(""))->IsUnknown());

    // The bank may sign the trader up after it has refused the login.
    AdvanceTime(std::chrono::seconds(20));
    Bank().AddScript("90001", {.reply = bank::Refusal{"10015", "交易商未签约"}.ToReply()});
    EXPECT_FALSE(LogInToBank());
    EXPECT_FALSE(Press(signing, false, Order("")));
    EXPECT_THAT(questions,
                ElementsAre(Mentions("于10:00:00发出后没有收到结果;10:00:20重新登录时银行还没有显示这项签约")));
    EXPECT_EQ(Sent("50003"), 1);
}

TEST_F(UnknownRequestsTest, RecordThatAnEarlierTransferOfTheSameAmountMadeIsNotTheLostOne)
{
    EXPECT_TRUE(*PressTransfer(Direction::In, "100"));
    AdvanceTime(std::chrono::seconds(60));
    Bank().AddScript("90004", {.cutAfter = 0});
    EXPECT_TRUE(PressTransfer(Direction::In, "100")->IsUnknown());

    // The bank's clock is ahead: the record of the first, dated after the second left, may be the only one.
    const auto listAt = [this](const QStringList& times) {
        bank::Reply list{{"TradeDate", "TradeTime", "CustBankAcctNo", "TradeType", "ChangeMoney"}, {}};
        for (const QString& time : times)
            list.rows += QStringList{Today().toString("yyyyMMdd"), time, ACCOUNT, "1", "100"};
        Bank().AddScript("90002", {.reply = list});
        EXPECT_TRUE(ReadHistory());
    };
    listAt({"100130"});
    EXPECT_FALSE(UnknownRequests::Instance().All().at(0).booked);
    // Two records since it left: one of them is its own.
    listAt({"100130", "100230"});
    EXPECT_TRUE(UnknownRequests::Instance().All().at(0).booked);

    // The memory outlasts midnight, and the question then gives the day.
    SetNow(QDateTime(Today().addDays(1), QTime(0, 5)));
    EXPECT_FALSE(PressTransfer(Direction::In, "100"));
    EXPECT_THAT(questions,
                ElementsAre(Mentions(Now().addDays(-1).toString("于yyyy-MM-dd 10:01:00发出时没有收到结果"))));
    EXPECT_EQ(Sent("90004"), 2);
}
