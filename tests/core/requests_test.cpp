/*
 * Drives operations, table queries, market requests and business calls against a scripted
 * exchange, and checks the bytes sent, the values read back and the notices shown. A test usually
 * scripts the next answer, refusal or cut, makes the request, and then reads the outcome from the
 * returned value, the request's last error and the collected failures. Pushes run the other way:
 * raw frames go to the trade or market port, and the test waits until they turn up in a recorder
 * or among the failures. Substitute services near the end compare outcomes given as a value with
 * outcomes read from the wording of a reason.
 */
#include "tests/support/testing.h"

#include "core/business/business_call.h"
#include "core/host/host_link.h"
#include "core/messages/module_messages.h"
#include "core/requests/market_data.h"
#include "core/requests/operation.h"
#include "core/requests/table_query.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "sandbox/host/tcp_service.h"
#include "tests/core/support/session_test.h"

#include <QDirIterator>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char DISCONNECTED[] = "指令发送失败,原因:服务器连接断开!";

// The ware is the one field that varies, so that a test can pass a text that is too long or that
// holds a separator.
FieldList BuyOrder(const QString& ware = "TEA01")
{
    return {{"WAREID", ware}, {"BUYORSAL", "B"}, {"PRICE", "95.5"_c}, {"NUM", 10}};
}

// The status is written over the five bytes at STATUS_AT. It has to be exactly five characters,
// padded with blanks if need be as in "100  ", because replace would otherwise shift everything
// behind it.
QByteArray Frame(std::uint16_t code, const QByteArray& body, const char* status = "00000")
{
    TSocketPacket packet(0, code);
    packet.SetBodyText(body);
    return packet.ToBytes().replace(TSocketPacket::STATUS_AT, 5, status);
}

class Requests : public SessionTest {
public:
    // Takes one frame or several joined together, which then leave in a single send.
    void PushOnTrade(const QByteArray& frames) { Exchange().SendToAll(Exchange().TradePort(), frames); }

    MessageRecorder owner;
    // Shared by the successive requests of one test, so that anything an earlier answer left
    // behind would show.
    TOperationDataGeneral operation;
    TQueryStringDataGeneral query;
};

} // namespace

TEST(Answers, AnOperationsRowHasOneItemForEachColumn)
{
    TAnalyzeFormatString answer;
    // Column names without a single row do not count as an answer.
    EXPECT_FALSE(answer.Load("A\1B\6"));
    // Names are split at blanks as well as at \1, empty ones are dropped and quotes hold "C c"
    // together, which leaves the columns A, B and C c. The first row has only a 1 and is filled up
    // with empty items; the second has a 4 too many, which is dropped. The literal is broken after
    // \6 because the octal escape would otherwise take in the 1 that follows.
    ASSERT_TRUE(answer.Load(" A\1\1B \"C c\"\1\6 1 \1\6"
                            "1\0012\0013\0014\6"));
    EXPECT_EQ(answer.GetCurrentText(), "A=1\1B=\1C c=\1");
    EXPECT_EQ(answer.GetRowText(1), "A=1\1B=2\1C c=3\1");
    EXPECT_EQ(answer.GetRowText(2), "");
    EXPECT_EQ(answer.GetValue("a"), "1");
    // An empty item counts as missing here: B is a column, but the current row has no value for
    // it, so the default comes back.
    EXPECT_EQ(answer.GetValue("B", "none"), "none");
}

TEST(Answers, ATablesKeysComeFromTheExactSplit)
{
    // The key joins the values of those key columns that exist, in the order they are named:
    // MISSING adds nothing, and B01 with 12 gives B0112. The third row has the same key as the
    // first and takes its place, so two rows remain and the first one reads "later". Its surplus
    // value is kept without a name.
    const auto table = ParseTableAnswer("MEMO\1WAREID\1PRICE\6a b\1B01\1 12\6\1A01\00112\6later\1B01\00112\1extra\6",
                                        {"wareid", "MISSING", "PRICE"});
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.At(0)->ToText(), "KEY=B0112\1MEMO=later\1WAREID=B01\1PRICE=12\1extra\1");
    EXPECT_EQ(table.Find("A0112"), table.At(1));
    // With no key columns named, rows are keyed by their number from zero, so "1" finds the second
    // row, y. That row needs no closing \6, and its lacking B reads as empty.
    EXPECT_EQ(ParseTableAnswer("A\1B\6x\6y").Find("1")->ToText(), "KEY=1\1A=y\1B=\1");
    EXPECT_EQ(ParseTableAnswer("A\1B\6").Count(), 0);
}

TEST_F(Requests, ATableQuerySendsTheUsersHeaderAndTheExtraFields)
{
    ASSERT_TRUE(query.Query("PL_VQ_TradeTime"));
    ASSERT_EQ(query.GetCount(), 2);
    EXPECT_EQ(query.GetRow("1")->Text("SECTNAME"), "下午");

    Script().AnswerNext(exchange::QUERY_ORDERS, "MEMO\6a \"b\"\6");
    ASSERT_TRUE(query.Execute(exchange::QUERY_ORDERS, {}, {{"STATUS", "A"}}));
    EXPECT_EQ(Script().Requests().back().body, "TRADERID=100001\1TRADPWD=123456\1STATUS=A");
    // No key column is given, so the row's number serves as its key, and the quotes in the value
    // are kept.
    EXPECT_EQ(query.GetRowTextByIndex(0), "KEY=0\1MEMO=a \"b\"");

    Script().RefuseNext(exchange::QUERY_ORDERS, "忙");
    EXPECT_FALSE(query.Execute(exchange::QUERY_ORDERS));
    // The refusal dropped the row read before it, so a caller that overlooks the false result
    // finds no rows rather than old ones.
    EXPECT_EQ(query.GetCount(), 0);
}

TEST_F(Requests, ARefusalIsANoticeAndLeavesNothingOfThePreviousAnswer)
{
    ASSERT_TRUE(operation.Execute("PL_XJ_DownOrder", BuyOrder()));
    EXPECT_GT(operation.GetInt("SERIALNO"), 0);
    EXPECT_EQ(operation.GetCurr("PRICE"), "95.5"_c);

    // The first order filled in SERIALNO, so finding it empty after this refusal shows that a
    // failed request clears the earlier answer.
    Script().RefuseNext(exchange::LIMIT_ORDER, "资金不足");
    EXPECT_FALSE(operation.Execute("PL_XJ_DownOrder", BuyOrder()));
    EXPECT_EQ(operation.GetString("SERIALNO"), "");
    EXPECT_EQ(operation.GetLastError(), "资金不足");
    EXPECT_THAT(Failures(), ElementsAre("资金不足"));
}

TEST_F(Requests, WhatCannotTravelWholeIsNotSent)
{
    // Restarts the count of recorded requests, so that the single one at the end proves that none
    // of the failed attempts before it was sent.
    Script().Forget();
    EXPECT_FALSE(operation.Execute("PL_Unknown"));
    EXPECT_THAT(Failures(), IsEmpty());

    // Sent as it is, this ware would read as two fields, the second being another NUM. The value
    // is rejected instead, and the error names the field at fault.
    EXPECT_FALSE(operation.Execute("PL_XJ_DownOrder", BuyOrder("TEA01\1NUM=999")));
    EXPECT_TRUE(operation.GetLastError().contains("WAREID"));
    EXPECT_FALSE(operation.Execute("PL_XJ_DownOrder", BuyOrder(QString(70000, u'x'))));
    EXPECT_FALSE(query.Execute(exchange::QUERY_ORDERS, {}, {{"STATUS", "A\6"}}));
    EXPECT_FALSE(BusinessExecute("151001", {{"RECV_NAME", "a\1b"}}));
    // Four attempts have failed since the notices were last checked, but only three of them raised
    // one.
    EXPECT_EQ(Failures().size(), 3);

    ASSERT_TRUE(query.Query("PL_VQ_TradeTime"));
    EXPECT_EQ(Script().Requests().size(), 1);
}

TEST_F(Requests, AClosedConnectionGivesTwoNoticesUnlessQuiet)
{
    Host().Trade().Close();
    EXPECT_FALSE(operation.Execute("PL_XJ_DownOrder", BuyOrder()));
    // The fixed text about the lost connection comes first, followed by the request's own reason.
    EXPECT_THAT(Failures(), ElementsAre(DISCONNECTED, operation.GetLastError()));
    Host().Trade().SetQuiet(true);
    EXPECT_FALSE(query.Query("PL_VQ_TradeTime"));
    // These are still the two from before: with the service quiet, the failed query added none.
    EXPECT_EQ(Failures().size(), 2);
}

TEST_F(Requests, EachRequestGivesItsOwnReasonAndWhatBecameOfIt)
{
    Script().RefuseNext(exchange::LIMIT_ORDER, "资金不足");
    const RequestResult refused = operation.Execute("PL_XJ_DownOrder", BuyOrder());
    EXPECT_EQ(refused.Outcome(), RequestOutcome::Refused);
    EXPECT_EQ(refused.Reason(), operation.GetLastError());
    EXPECT_TRUE(refused.Reason().contains("资金不足")) << refused.Reason();

    // The exchange receives this order and the connection then drops without an answer. The order
    // may have been carried out, so the outcome has to be Unknown and not Refused.
    Script().CutAfterNext(exchange::LIMIT_ORDER);
    // A second object keeps the first one's last error in place, to be compared again below.
    TOperationDataGeneral second;
    const RequestResult lost = second.Execute("PL_XJ_DownOrder", BuyOrder());
    EXPECT_EQ(lost.Outcome(), RequestOutcome::Unknown);
    EXPECT_TRUE(lost.Reason().endsWith("指令是否已执行未知,请查询后再操作")) << lost.Reason();
    // The first request's reason is its own still.
    EXPECT_EQ(refused.Reason(), operation.GetLastError());

    // Before the host has heard of the loss from its event loop, and after.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(operation.Execute("PL_XJ_DownOrder", BuyOrder()),
                  RequestResult(RequestOutcome::Unsent, "服务器连接已断开,指令未发送"));
        QCoreApplication::processEvents();
    }
    // Only the refused order and the cut one arrived; the two attempts made in the loop never
    // left.
    EXPECT_EQ(Script().Requests(exchange::LIMIT_ORDER).size(), 2);
}

TEST_F(Requests, ARefusedPushShowsTheServersReasonAndNotAnEarlierOneOfItsOwn)
{
    // Leaves an error of the object's own behind, which the push below must not bring up again.
    EXPECT_FALSE(operation.Execute("PL_XJ_DownOrder", BuyOrder(QString(70000, u'x'))));
    EXPECT_EQ(operation.GetLastError(), "指令发送失败,原因:指令内容过长!");
    // Nobody asked for this frame. Its status is not 00000 and its body holds text, so that text
    // becomes the notice.
    PushOnTrade(Frame(exchange::LIMIT_ORDER, ToCodePage(u"委托已被交易所撤销"), "00100"));
    ASSERT_TRUE(WaitFor([&] { return Failures().size() == 2; }));
    EXPECT_EQ(Failures().constLast(), "委托已被交易所撤销");
}

TEST_F(Requests, APushWithABlankOrPaddedStatusReachesItsListenerAndKeepsTheLine)
{
    GetAutoBackOrder().SetOwnerWindow(&owner);
    // The first status is five blanks and raises no notice. The second is 100 padded to five
    // bytes: it raises one, and is stored without the padding.
    PushOnTrade(Frame(PUSH_ORDER_REPORT, "blank", "     ")
                + Frame(PUSH_ORDER_REPORT, ToCodePage(u"委托已被交易所撤销"), "100  "));
    ASSERT_TRUE(WaitFor([&] { return !Failures().isEmpty(); }));
    EXPECT_THAT(Failures(), ElementsAre("委托已被交易所撤销"));
    EXPECT_EQ(GetAutoBackOrder().GetLastStatus(), "100");
    // A good order afterwards shows that neither status cost the connection.
    ASSERT_TRUE(operation.Execute("PL_XJ_DownOrder", BuyOrder()));
}

TEST_F(Requests, WithoutAServiceTheyFailSilently)
{
    ReleaseHostLink();
    TOperationDataGeneral unbound;
    TApplyMarketData market;
    // The requests fail even with the host pointer back in place, since that alone gives them no
    // service.
    HostApp = &Host();
    EXPECT_FALSE(unbound.Execute("PL_XJ_DownOrder", BuyOrder()));
    EXPECT_FALSE(market.Post("PL_WareIndex"));
    // With no service to ask for a reason, the error falls back to this general text.
    EXPECT_EQ(unbound.GetLastError(), "未知错误");
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Requests, AWareQueryTellsItsOwnerOnlyOfAnAnswer)
{
    TQueryWareInfo ware;
    ware.SetOwnerWindow(&owner);
    ASSERT_TRUE(ware.QueryWare("TEA01", "B", "0"));
    EXPECT_EQ(ware.GetCurr("LIMITUP"), 110);
    // The ending has to match exactly, including the doubled separator ahead of WAREID and the one
    // that closes the body.
    EXPECT_TRUE(Script().Requests().back().body.endsWith("\1\1WAREID=TEA01\1BSFLAG=B\1DBFLAG=0\1FLAG=C\1"));
    EXPECT_FALSE(ware.QueryWare("NONE", "B", "0"));
    // Two queries but one code: the ware that was not found told the owner nothing.
    EXPECT_THAT(owner.Codes(), ElementsAre(NOTIFY_WARE_INFO));
}

TEST_F(Requests, PushedReportsGoRowByRowAndAnEmptyPushRepeatsNone)
{
    MessageRecorder orderEntry;
    OrderEntryWindow = &orderEntry;
    GetAutoBackOrder().SetOwnerWindow(&owner);
    // Three frames go out: a report with the rows 7 and 8, an empty report with another status,
    // and an empty frame of code 0x1256. The owner hears of each row by itself, while the order
    // entry window gets one message for the whole first report and one for the last frame. The
    // octal escape ends after three digits, so \0067 is \006 followed by a 7.
    PushOnTrade(Frame(PUSH_ORDER_REPORT, ToCodePage(u"NO\1NAME\0067\1東\0068\6"))
                + Frame(PUSH_ORDER_REPORT, "", "00100") + Frame(0x1256, ""));
    // The second message belongs to the last frame, so the two frames before it have been handled
    // by the time the exact lists are checked.
    ASSERT_TRUE(WaitFor([&] { return orderEntry.messages.size() == 2; }));

    EXPECT_THAT(orderEntry.Codes(), ElementsAre(0x1255, 0x1256));
    ASSERT_THAT(owner.Codes(), ElementsAre(0x1255, 0x1255));
    EXPECT_EQ(owner.messages[0].text, "NO=7\1NAME=東\1");
    EXPECT_THAT(playedTones, ElementsAre(5200, 5200));
    // The empty report told no window anything, but its status was still stored.
    EXPECT_EQ(GetAutoBackOrder().GetLastStatus(), "00100");
    // A status of 00100 with an empty body has no reason to show, so there is no notice.
    EXPECT_THAT(Failures(), IsEmpty());
}

TEST_F(Requests, MarketAnswersAreDecodedAndPushesStayBytes)
{
    ASSERT_TRUE(Host().ConnectMarket());
    TApplyMarketData market;
    market.SetOwnerWindow(&owner);
    Script().AnswerNext(0xF002, QString("绿茶").toUtf8());
    ASSERT_TRUE(market.Execute("PL_ApplyWare", {{"Ver", 1}}));
    EXPECT_EQ(market.GetAnswerText(), "绿茶");

    // The length is given because the array holds a zero byte, at which a plain C string would
    // end.
    const QByteArray snapshot("\xFF\0\x81", 3);
    Exchange().SendToAll(Exchange().MarketPort(), Frame(0xF100, snapshot));
    ASSERT_TRUE(WaitFor([&] { return owner.messages.size() == 2; }));
    // One push makes two messages of the same code: the first carries the bytes and the second has
    // a p1 of 0. The answer to the request above sent the owner nothing.
    EXPECT_THAT(owner.Codes(), ElementsAre(0xF100, 0xF100));
    EXPECT_EQ(std::tie(owner.messages[0].p1, owner.messages[0].bytes), std::tie(WITH_CONTENT, snapshot));
    EXPECT_EQ(owner.messages[1].p1, 0);
}

TEST_F(Requests, ASubscriptionNamesWhatItHas)
{
    ASSERT_TRUE(Host().ConnectMarket());
    TApplyMarketData market;
    // A list of blanks counts as empty, and with neither list filled there is nothing to subscribe
    // to, so the call fails.
    EXPECT_FALSE(market.Subscribe(" ", "", "Add", 1));
    market.Subscribe("A01,A02", "", "Only", 2);
    market.Subscribe("", "01", "Add", 1, {{"X", 1}});
    // Subscribe does not wait for the exchange, so the test has to wait until both requests have
    // been recorded.
    ASSERT_TRUE(WaitFor([&] { return Script().Requests(MARKET_SUBSCRIBE).size() == 2; }));
    // The option Only is not written into the body, whereas Add appears as Opt=Add. An empty list
    // leaves its field out, and extra fields follow after a doubled separator.
    EXPECT_EQ(Script().Requests(MARKET_SUBSCRIBE)[0].body, "Kind=2\1WareList=A01,A02");
    EXPECT_EQ(Script().Requests(MARKET_SUBSCRIBE)[1].body, "Kind=1\1Opt=Add\1BKList=01\1\1X=1");
}

TEST_F(Requests, ABusinessCallGivesTheServersReason)
{
    // Adds a function of the test's own to the exchange, which answers with KEYID and so gives the
    // calls below something that succeeds.
    Exchange().Run([](exchange::Venue& venue) {
        venue.functions["199999"] = [](exchange::Venue&, const exchange::Call& call) {
            return call.fields.Required("KEYID");
        };
    });
    EXPECT_TRUE(BusinessExecute("199999", {{"KEYID", 7}}));
    Script().RefuseNext("199999", "已满");
    EXPECT_EQ(BusinessExecute("199999", {{"KEYID", 7}}), RequestResult::Refused("已满"));

    // Carried out, and its answer lost: the host says so as a value.
    for (const bool late : {false, true}) {
        // The flag picks how the answer gets lost, by a timeout or by a dropped connection. Both
        // end as Unknown, and only the reason tells them apart.
        Script().LoseAnswerOfNext("199999", late);
        const RequestResult lost = BusinessExecute("199999", {{"KEYID", 7}});
        EXPECT_TRUE(lost.IsUnknown()) << lost.Reason();
        EXPECT_TRUE(lost.Reason().startsWith(late ? "等待服务器应答超时" : "服务器连接断开")) << lost.Reason();
    }

    // Both steps matter: this one drops the service already found, and the null HostApp keeps the
    // next call from finding another.
    FreeModuleData();
    HostApp = nullptr;
    EXPECT_EQ(BusinessExecute("199999", {}), RequestResult::Unsent("未知错误"));
    HostApp = &Host();
    // Nothing else has to be set up again, as the call looks for its service anew.
    EXPECT_TRUE(BusinessExecute("199999", {{"KEYID", 7}}));
}

namespace {

/// A business service of the earlier contract that answers every call as it is told: yes, or no with a reason.
class ToldService : public IHostObject, public IOrvanePluginService, public IDataService {
public:
    HostOutcome outcome = HostOutcome::Done;
    QString message;

    // The object is its own data service, so the returned pointer is good only as long as the
    // object lives.
    IDataService* GetDataService() override { return this; }
    bool QueryData(const QString&, const TStringArray&, QByteArray&, QString&) override { return false; }
    bool GetSingleValue(const QString&, const TStringArray&, QVariant&, QString&) override { return false; }
    bool ClientLog(const QString&, QString&) override { return false; }
    // A bool leaves room for yes or no only. Refused, Unsent and Unknown all come out as false,
    // and just the reason can tell them apart.
    bool BusinessExecute(const QString&, const TStringArray&, const TStringArray*, QString& reason) override
    {
        reason = message;
        return outcome == HostOutcome::Done;
    }
};

/// The same of this contract, which says how the call ended as a value.
class ValuedService : public ToldService, public IDataServiceOutcome {
public:
    bool BusinessExecute(const QString&, const TStringArray&, const TStringArray*, QString&) override
    {
        ADD_FAILURE() << "a service of this contract is asked for its outcome";
        return false;
    }
    HostOutcome BusinessOutcome(const QString&, const TStringArray&, const TStringArray*, QString& reason) override
    {
        reason = message;
        return outcome;
    }
};

} // namespace

TEST_F(Requests, ABusinessCallEndsAsTheHostsValueSaysOrElseAsItsWords)
{
    struct Case {
        bool valued;
        HostOutcome told; ///< Of the earlier contract, anything but Done is a false answer.
        QString message;
        RequestResult result;
    };
    // The same words give different results: "已满,指令是否已执行未知" stays Refused when the service
    // supplies that value, but becomes Unknown when there is only a false answer to go by. A value
    // outside the known ones, such as 9, is taken as Unknown because it does not say whether the
    // call was carried out.
    const Case cases[] = {
        {true, HostOutcome::Unknown, "应答丢失", RequestResult::Unknown("应答丢失")},
        {true, HostOutcome::Refused, "已满,指令是否已执行未知", RequestResult::Refused("已满,指令是否已执行未知")},
        {true, HostOutcome::Unsent, "未连接", RequestResult::Unsent("未连接")},
        {true, HostOutcome::Done, "", RequestResult::Accepted()},
        {true, static_cast<HostOutcome>(9), "?", RequestResult::Unknown("?")}, // of a later contract
        {false, HostOutcome::Refused, "已满,指令是否已执行未知", RequestResult::Unknown("已满,指令是否已执行未知")},
        {false, HostOutcome::Refused, "已满", RequestResult::Refused("已满")},
        {false, HostOutcome::Done, "", RequestResult::Accepted()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message.toStdString() + (test.valued ? ", valued" : ", in words"));
        std::unique_ptr<ToldService> service =
            test.valued ? std::make_unique<ValuedService>() : std::make_unique<ToldService>();
        // Filled in before the move below, after which the host owns the service and this pointer
        // is null.
        service->outcome = test.told;
        service->message = test.message;
        Host().RegisterHostObject("Common.Orvane", std::move(service));
        FreeModuleData(); // Drops the service that the module had found.
        EXPECT_EQ(BusinessExecute("199999", {{"KEYID", 7}}), test.result);
    }
}

namespace {

/// The sandbox's trade service as a host of the earlier contract offers it, without the outcome as a value, and with
/// reasons of its own; or, with `Valued`, as one of this contract whose reasons need not say it.
class Reworded : public ITCPService {
public:
    explicit Reworded(TcpService& service)
        : service_(service)
    {
    }

    QString reason; ///< In place of the service's, when not empty.

    void RegisterPushCodes(ITCPListener* l, const std::vector<int>& codes) override
    {
        service_.RegisterPushCodes(l, codes);
    }
    void RegisterCommand(ITCPListener* l, int code) override { service_.RegisterCommand(l, code); }
    void Apply(ITCPListener* l) override { service_.Apply(l); }
    void Unregister(ITCPListener* l) override { service_.Unregister(l); }
    void Release(ITCPListener* l) override { service_.Release(l); }
    bool IsConnected() const override { return service_.IsConnected(); }
    void Close() override { service_.Close(); }
    bool SendAndWait(const TSocketPacket& r, TSocketPacket& a) override { return service_.SendAndWait(r, a); }
    bool Send(const TSocketPacket& packet) override { return service_.Send(packet); }
    // Only the wording is replaced. The other calls are passed on, so requests still run over the
    // host's real connection.
    QString GetLastError() const override { return reason.isEmpty() ? service_.GetLastError() : reason; }
    bool IsQuiet() const override { return service_.IsQuiet(); }

protected:
    // A reference without ownership: the wrapped service has to outlive this object.
    TcpService& service_;
};

class Valued : public Reworded, public ITCPServiceOutcome {
public:
    using Reworded::Reworded;
    // Comes from the wrapped service and ignores the replaced reason, so value and words can be
    // made to disagree.
    HostOutcome GetLastOutcome() const override { return service_.GetLastOutcome(); }
};

} // namespace

TEST_F(Requests, AnUnknownOutcomeIsTheHostsValueOrElseItsWords)
{
    struct Case {
        bool valued;
        bool cut; ///< Else refused, on a connection that stays up.
        QString reason;
        RequestOutcome outcome;
    };
    const Case cases[] = {
        {false, false, "资金不足,指令是否已执行未知", RequestOutcome::Unknown}, // the earlier contract's words
        {false, false, "资金不足", RequestOutcome::Refused},
        {true, false, "资金不足,指令是否已执行未知", RequestOutcome::Refused}, // the value holds over words
        {true, true, "应答丢失", RequestOutcome::Unknown},
        {false, true, "应答丢失", RequestOutcome::Unknown}, // a lost connection says it in any contract
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reason.toStdString() + (test.valued ? ", valued" : ", in words"));
        // A round with a cut leaves the connection down, so each round logs in anew before it
        // wraps the service.
        Host().Login("100001", "123456");
        std::unique_ptr<Reworded> service =
            test.valued ? std::make_unique<Valued>(Host().Trade()) : std::make_unique<Reworded>(Host().Trade());
        service->reason = test.reason;
        TradeService = service.get();
        TOperationDataGeneral request;
        if (test.cut)
            Script().CutAfterNext(exchange::LIMIT_ORDER);
        else
            Script().RefuseNext(exchange::LIMIT_ORDER, "资金不足");
        const RequestResult result = request.Execute("PL_XJ_DownOrder", BuyOrder());
        EXPECT_EQ(result, RequestResult(test.outcome, test.reason));
        // Put back before the wrapper is destroyed at the end of the round, or the global would
        // point at a dead object.
        TradeService = &Host().Trade();
    }
}

TEST_F(Requests, AnAnswerThatSaysBothYesAndNoIsAnUnknownOutcome)
{
    using exchange::LIMIT_ORDER;
    // Written as two literals because a hex escape takes in every hex digit behind it, and 1001
    // would become part of it.
    const QByteArray success = "SERIALNO\x06"
                               "1001";
    const QByteArray refusal = ToCodePage(u"资金不足");
    struct Case {
        const char* what;
        std::vector<exchange::Packet> answer;
    };
    // Each answer shows signs of a success and of a refusal at once. Reporting Refused could lead
    // the user to repeat an order that was carried out, so the outcome is Unknown.
    const Case cases[] = {
        {"a refusal's status over a success's body", {{.code = LIMIT_ORDER, .body = success, .refused = true}}},
        {"over a success's names alone", {{.code = LIMIT_ORDER, .body = "SERIALNO\x01", .refused = true}}},
        {"a success's first packet, and then a refusal",
         {{.code = LIMIT_ORDER, .body = success, .last = false},
          {.code = LIMIT_ORDER, .body = refusal, .refused = true}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Script().AnswerNext(LIMIT_ORDER, test.answer);
        const RequestResult result = operation.Execute("PL_XJ_DownOrder", BuyOrder());
        EXPECT_EQ(result.Outcome(), RequestOutcome::Unknown);
        EXPECT_TRUE(result.Reason().endsWith("指令是否已执行未知,请查询后再操作")) << result.Reason();
        // The body holds field separators, which must not turn up in a text meant for the user.
        EXPECT_FALSE(result.Reason().contains(u'\x01') || result.Reason().contains(u'\x06'));
        EXPECT_TRUE(Host().Trade().IsConnected());
    }

    // A refusal alone is still one, after the rest of the contradictory answer was dropped.
    Script().AnswerNext(LIMIT_ORDER, {{.code = LIMIT_ORDER, .body = refusal, .refused = true}});
    EXPECT_EQ(operation.Execute("PL_XJ_DownOrder", BuyOrder()), RequestResult(RequestOutcome::Refused, "资金不足"));
}

TEST_F(Requests, ThePasswordReachesNoFileAndNoNotice)
{
    const QString password = "Zq7-never-stored";
    Host().SetHostValue("Trade.Password", password);
    EXPECT_FALSE(operation.Execute("PL_XJ_DownOrder", BuyOrder()));
    LogWorkError(LogKind::Order, operation.GetLastError());
    // A password with a separator in it cannot be sent. The error about it must not quote the
    // value, because the next lines write that error to a log which the search below reads.
    Host().SetHostValue("Trade.Password", password + FIELD_SEPARATOR);
    EXPECT_FALSE(query.Execute(exchange::QUERY_ORDERS));
    TLogsClass::WriteDailyError(query.GetLastError());
    Restart();

    EXPECT_FALSE(Failures().join(u' ').contains(password));
    // The header has no step of its own: next() in the body moves the iterator on, and filePath()
    // then names the file just read.
    for (QDirIterator file(Files().ProgramFolder(), QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
         file.hasNext();)
        EXPECT_FALSE(ReadFile(file.next())->contains(password.toLatin1())) << file.filePath();
}
