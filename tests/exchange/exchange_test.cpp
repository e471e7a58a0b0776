/*
 * Sends requests to a sandbox exchange as a client would and checks the answers, the pushed
 * reports and the state of the accounts. Ask turns a line of fields into a packet and its answer
 * into rows, while reports arrive separately through DataArrived and gather in pushes, so tests
 * wait for them before reading them. Some tests act on the venue directly to play the other side
 * of the market. Expected counts and amounts build on the sandbox's opening state, such as the
 * three orders that are already open.
 */
#include "tests/support/sandbox_test.h"

#include "hostapi/business_service.h"
#include "platform/code_page.h"
#include "platform/files.h"

using namespace exchange;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Rows = QList<QHash<QString, QString>>;

// Records end with 0x06 and values are parted by 0x01; the first record holds the names. Names A
// and B followed by a record of 1 and an empty value give one row, with A as "1" and B as "". The
// body must have a name record, and no record may have more values than there are names.
Rows ParseRows(const QByteArray& body)
{
    QStringList records = FromCodePage(body).split(u'\x06', Qt::SkipEmptyParts);
    const QStringList names = records.takeFirst().split(u'\x01');
    Rows rows;
    for (const QString& record : records) {
        auto& row = rows.emplace_back();
        // Empty values are kept in this split, unlike empty records above, or later values would
        // slide under the wrong names.
        for (int column = 0; const QString& value : record.split(u'\x01'))
            row[names[column++]] = value;
    }
    return rows;
}

/// TEA01 is offered from 102.02 (500) and 102.04 (1200), and bid for from 101.98 (600). Its fee is 0.03 %.
class ExchangeTest : public SandboxTest, public ITCPListener {
public:
    ExchangeTest()
    {
        LogIn();
        Host().Trade().RegisterPushCodes(this, {ORDER_REPORT, MONEY_REPORT});
        Host().Trade().Apply(this);
    }

    // Runs before pushes is destroyed, so no report can reach a listener that is half gone.
    ~ExchangeTest() override { Host().Trade().Release(this); }

    // Reports are added in the order of arrival, and one packet may add several rows.
    void DataArrived(const TSocketPacket& packet) override { pushes += ParseRows(packet.GetBodyText()); }

    /// Empty when the request fails.
    Rows Ask(std::uint16_t code, QString fields = {})
    {
        TSocketPacket request(0, code);
        // Each space becomes a field separator, so no value given here may contain one. The header
        // goes in front of every request, which lets a test change the credentials for all that
        // follow.
        request.SetBodyText(ToCodePage(fields.prepend(header).replace(u' ', u'\x01')));
        TSocketPacket answer;
        return Host().Trade().SendAndWait(request, answer) ? ParseRows(answer.GetBodyText()) : Rows();
    }

    // A failed request has no first row, so this gives an empty string and not an error.
    QString Money(const QString& field) { return Ask(QUERY_MONEY).value(0)[field]; }
    QString Reason() { return Host().Trade().GetLastError(); }

    QString header = "TRADERID=100001 TRADPWD=123456  ";
    Rows pushes;
};

} // namespace

TEST_F(ExchangeTest, ChecksThePasswordOfEveryRequest)
{
    header = "TRADERID=100001 TRADPWD=654321 ";
    EXPECT_THAT(Ask(QUERY_MONEY), IsEmpty());
    EXPECT_EQ(Reason(), "交易员代码或交易密码错误");
    EXPECT_FALSE(Host().Login("200001", "123456"));
}

TEST_F(ExchangeTest, ABuyWalksTheBookAndPaysTheRestingPrices)
{
    const Currency before = Exchange().Available("100001");
    const auto order = Ask(LIMIT_ORDER, "WAREID=TEA01 BUYORSAL=B PRICE=102.05 NUM=600").value(0);
    EXPECT_EQ(order["STATUS"], "C");

    // 500 x 102.02 + 100 x 102.04 = 61214, and fees of 15.30 and 3.06.
    EXPECT_EQ(before - Exchange().Available("100001"), "61232.36"_c);
    // The 1000 held at the start and the 600 bought.
    EXPECT_EQ(Ask(QUERY_HOLDINGS).value(1)["HOLDNUM"], "1600");
    EXPECT_EQ(Ask(QUERY_DEAL_TOTALS).value(0)["AMOUNT"], "61214.00");
    // The 500 at 102.02 are gone and 1200 - 100 = 1100 remain at 102.04, which is also the last
    // price paid.
    const auto ware = Ask(QUERY_WARE, "WAREID=TEA01").value(0);
    EXPECT_THAT((QStringList{ware["NEWPRICE"], ware["SALPRICE1"], ware["SALQTY1"]}),
                ElementsAre("102.04", "102.04", "1100"));

    // There is one report for each price level: after the first 500 the order is still partly open
    // (B), and the last 100 complete it (C).
    ASSERT_TRUE(WaitFor([&] { return pushes.size() == 2; }));
    EXPECT_THAT((QStringList{pushes[0]["STATUS"], pushes[0]["CURNUM"], pushes[1]["STATUS"], pushes[1]["CURPRC"]}),
                ElementsAre("B", "500", "C", "102.04"));
}

TEST_F(ExchangeTest, TheEarlierOfTwoEqualPricesIsFilledFirst)
{
    const QString first = Ask(LIMIT_ORDER, "WAREID=TEA01 BUYORSAL=S PRICE=102.01 NUM=10").value(0)["SERIALNO"];
    Ask(LIMIT_ORDER, "WAREID=TEA01 BUYORSAL=S PRICE=102.01 NUM=20");
    // Both sales undercut the standing offer of 102.02. The purchase of 15 takes all 10 of the
    // first and 5 of the second, which leaves 15 of its 20.
    Exchange().Run([](Venue& venue) { venue.orders.Place({0, "spot", "200001", "TEA01", true, 0, 15}); });

    ASSERT_TRUE(WaitFor([&] { return pushes.size() == 2; }));
    EXPECT_THAT((QStringList{pushes[0]["SERIALNO"], pushes[0]["STATUS"], pushes[1]["NOCONTNUM"]}),
                ElementsAre(first, "C", "15"));
}

TEST_F(ExchangeTest, TheMovingMarketFillsTheOrdersThatItCrossesAndQuotesTheExchangesBook)
{
    // The feed starts from the exchange's own depth, so that its quotes and the orders that can
    // really be filled agree from the first step.
    Exchange().Run([](Venue& venue) {
        venue.feed.Restart(QDateTime(QDate(2025, 1, 6), QTime(10, 0)));
        venue.feed.ReportBook("TEA01", venue.orders.Depth("TEA01"));
    });
    const QString near = Ask(LIMIT_ORDER, "WAREID=TEA01 BUYORSAL=B PRICE=101.95 NUM=10").value(0)["SERIALNO"];
    Ask(LIMIT_ORDER, "WAREID=TEA01 BUYORSAL=B PRICE=95 NUM=10");

    // Ten minutes of market in steps of one second, each a separate run on the exchange.
    for (int second = 0; second < 600; ++second)
        Exchange().Run([](Venue& venue) { venue.feed.Advance(1); });
    ASSERT_TRUE(WaitFor([&] { return !pushes.isEmpty() && pushes.last()["STATUS"] == "C"; }));
    EXPECT_THAT((QStringList{pushes.last()["SERIALNO"], pushes.last()["CURPRC"]}), ElementsAre(near, "101.95"));
    // The three opening orders and the one at 95, which the market did not reach.
    EXPECT_EQ(Ask(QUERY_OPEN_ORDERS).size(), 4);

    // The quote is read before the purchase, which may itself change the best offer.
    const auto ware = Ask(QUERY_WARE, "WAREID=TEA01").value(0);
    const auto bought = Ask(MARKET_ORDER, "WAREID=TEA01 BUYORSAL=B NUM=1").value(0);
    EXPECT_EQ(bought["CURPRC"], ware["SALPRICE1"]);
}

TEST_F(ExchangeTest, CancellingGivesBackWhatIsStillFrozen)
{
    const Currency before = Exchange().Available("100001");
    const auto order = Ask(LIMIT_ORDER, "WAREID=TEA01 BUYORSAL=B PRICE=100 NUM=100").value(0);
    // 100 x 100 = 10000 and the fee of 0.03 %, which is 3, are frozen with the order.
    EXPECT_EQ(before - Exchange().Available("100001"), 10003);
    Exchange().Fill(order["SERIALNO"].toInt(), 40);

    const QString cancel = "WAREID=TEA01 ORDERDATE=" + order["DATE"] + " ORDERNO=" + order["SERIALNO"];
    EXPECT_EQ(Ask(CANCEL_ORDER, cancel).value(0)["STATUS"], "D");
    // Only the 40 that were filled stay paid for: 4000 and a fee of 1.20. The other 6001.80 is
    // available again.
    EXPECT_EQ(before - Exchange().Available("100001"), "4001.2"_c);
    // An order that is already cancelled cannot be cancelled again.
    EXPECT_THAT(Ask(CANCEL_ORDER, cancel), IsEmpty());

    EXPECT_EQ(Ask(CANCEL_ORDERS, "FLAG=2").value(0)["COUNT"], "2");
    EXPECT_EQ(Money("ORDERFREEZED"), "0.00");
    // One of the three opening orders is left, and it freezes no money.
    EXPECT_EQ(Ask(QUERY_OPEN_ORDERS).size(), 1);
}

TEST_F(ExchangeTest, ARefusedOrderLeavesNoTrace)
{
    const auto money = Ask(QUERY_MONEY);
    // Each case steps just over one rule. 10000 x 100 is the whole balance of 1000000, so the fee
    // alone is too much, and 1001 is one more than the holding.
    const std::tuple<Command, const char*, const char*> cases[] = {
        {LIMIT_ORDER, "WAREID=NONE BUYORSAL=B PRICE=100 NUM=1", "不存在"},
        {LIMIT_ORDER, "WAREID=TEA01 BUYORSAL=B PRICE=110.01 NUM=1", "涨跌停"},
        {LIMIT_ORDER, "WAREID=TEA01 BUYORSAL=B PRICE=100.005 NUM=1", "整数倍"},
        {LIMIT_ORDER, "WAREID=TEA01 BUYORSAL=B PRICE=100 NUM=10000", "资金不足"},
        {LIMIT_ORDER, "WAREID=TEA01 BUYORSAL=S PRICE=100 NUM=1001", "持仓不足"},
        {MARKET_ORDER, "WAREID=WIN01 BUYORSAL=B NUM=1700", "资金不足"}, // The first level alone could be paid for.
    };
    for (const auto& [code, fields, reason] : cases) {
        EXPECT_THAT(Ask(code, fields), IsEmpty());
        // The reason belongs to the last request, so it has to be read before the next Ask.
        EXPECT_TRUE(Reason().contains(reason)) << fields << ": " << Reason();
    }
    EXPECT_EQ(Ask(QUERY_MONEY), money);
    EXPECT_EQ(Ask(QUERY_ORDERS).size(), 3);
}

TEST_F(ExchangeTest, RepayingAndTransfersMoveTheBalance)
{
    const auto loan = Ask(QUERY_LOANS).value(0);
    // The 10 repaid cost 144 each and leave 90 of the loan's 100.
    Ask(REPAY, "WAREID=TEA03 NUM=10 FDATE=" + loan["FDATE"] + " CONTNO=" + loan["CONTNO"]);
    EXPECT_EQ(Ask(QUERY_LOANS).value(0)["RTNNUM"], "90");
    EXPECT_EQ(Ask(QUERY_REPAYMENTS).value(0)["AMOUNT"], "1440.00");

    Exchange().Transfer("100001", 440);
    // The balance is 1000000 - 1440 + 440 = 999000 by now. Taking out all of it is refused, and
    // the balance stays as it was.
    EXPECT_THROW(Exchange().Transfer("100001", -999000), Refusal);
    EXPECT_EQ(Money("ENDMONEY"), "999000.00");
    EXPECT_EQ(Ask(QUERY_MOVEMENTS).size(), 2);
}

TEST_F(ExchangeTest, ALongAnswerArrivesWhole)
{
    Exchange().Run([](Venue& venue) {
        // Bids at 95 lie far below the offers, so none is filled and all 1000 join the three
        // orders already open.
        for (int count = 0; count < 1000; ++count)
            venue.orders.Place({0, "spot", "100001", "TEA01", true, 95, 1});
    });
    EXPECT_EQ(Ask(QUERY_OPEN_ORDERS).size(), 1003);
}

TEST_F(ExchangeTest, AScriptedMishapStrikesOnce)
{
    const QString order = "WAREID=TEA01 BUYORSAL=B PRICE=100 NUM=1";
    // The mishaps are used up in the order given, one for each request: the first is refused, the
    // second is late but answered, and the last two bring no usable answer.
    Script().RefuseNext(LIMIT_ORDER, "休市");
    Script().DelayNext(LIMIT_ORDER, 20ms);
    Script().CutAfterNext(LIMIT_ORDER);
    Script().DamageNext(LIMIT_ORDER);

    EXPECT_THAT(Ask(LIMIT_ORDER, order), IsEmpty());
    EXPECT_EQ(Reason(), "休市");
    EXPECT_EQ(Ask(LIMIT_ORDER, order).size(), 1);
    for (int mishap = 0; mishap < 2; ++mishap) {
        EXPECT_THAT(Ask(LIMIT_ORDER, order), IsEmpty());
        // A cut or damaged exchange of packets costs the session, so the next request needs a new
        // login.
        LogIn();
    }
    EXPECT_EQ(Script().Requests(LIMIT_ORDER).size(), 4u);
    // Three orders were open before. The delayed one was placed, and so was just one of the two
    // that failed: an empty answer does not tell whether an order exists.
    EXPECT_EQ(Ask(QUERY_OPEN_ORDERS).size(), 5);
}

TEST(ExchangeStart, ServesAClientOnlyOnceItsBooksAreOpenAndTheirTablesWritten)
{
    const QTemporaryDir folder;
    Sandbox sandbox(folder.path()); // Which does not wait for the exchange to open.
    const Trader trader = ReadTraders(sandbox.Files().ProgramFolder() + "Sandbox.ini").front();
    // Nothing waits between the construction and this login, so the login itself has to hold until
    // the exchange is open. The file list is read only after it.
    ASSERT_TRUE(sandbox.Host().Login(trader.id, trader.password));
    EXPECT_TRUE(
        ReadTextFile(sandbox.Files().ResourceFolder() + "FileList.ini").value_or("").contains("TB_VQ_WARE.Dat"));
}

TEST_F(ExchangeTest, TheHostReachesHistoriesFunctionsAndResources)
{
    TDataInfo info;
    InitListDataInfo(info, {"BDATE=" + BookDate(7), "EDATE=" + BookDate(3)});
    ASSERT_TRUE(Host().CallService("RoRarar.Simple", "VQ_10001", info));
    ASSERT_EQ(info.dataSet.rows.size(), 2);
    EXPECT_EQ(Currency::Parse(info.dataSet.rows[0].value(info.dataSet.fields.indexOf("AMOUNT"))), 62500);

    QString message;
    IDataService* service =
        dynamic_cast<IOrvanePluginService*>(Host().GetHostObject("Common.Orvane"))->GetDataService();
    // A refused call returns false and leaves its reason in message.
    EXPECT_FALSE(service->BusinessExecute("999999", {}, nullptr, message));
    EXPECT_EQ(message, "不支持的功能码:999999");

    EXPECT_TRUE(ReadTextFile(Files().ResourceFolder() + "FileList.ini").value_or("").contains("TB_VQ_WARE.Dat"));
}
