/*
 * Parks orders in the list on disk and sends them in batches, through the screen or by calling
 * SendParkedOrders with the row keys. A row is stored with status C before its answer is noted and
 * becomes B after an answer; a C that remains means that the outcome is unknown. The tests compare
 * three views of a batch: the requests that the scripted exchange received, the stored rows and
 * the grid. Several of them hook the Reported signal to look at or disturb a batch between two
 * rows, so they depend on when a notice is reported.
 */
#include "tests/screens/trading/orders/order_screen_test.h"

#include "core/params/texts.h"
#include "core/session/session.h"
#include "platform/files.h"
#include "screens/trading/orders/parked_order_frame.h"
#include "screens/trading/orders/parked_orders.h"

using exchange::LIMIT_ORDER;
using exchange::MARKET_ORDER;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ParkedOrders : public OrderScreenTest {
public:
    // Parks the orders before the screen is opened, so its grid starts with one row for each
    // price, in the order given. An empty list opens the screen on an empty grid.
    TVQFramePrepOrder* OpenWithPrices(const QStringList& prices)
    {
        for (const QString& price : prices)
            ParkOrder({.wareId = "TEA01", .wareName = "普洱熟茶", .price = price, .quantity = "2"});
        return Open<TVQFramePrepOrder>();
    }
};

} // namespace

TEST_F(ParkedOrders, AParkedOrderIsKeptOnDiskAndNotSent)
{
    GetSelfParams().CustomOrderWareTactic.Wares = {"WIN01"};
    TVQFramePrepOrder* screen = OpenWithPrices({});
    EXPECT_EQ(screen->FrameCommand->btnCommit->GetCaption(), "添加");
    Type(screen, "cmbWareID", "TEA01");
    Click(screen, "rdbS");
    Type(screen, "edtNum", "300");
    Click(screen, "btnCommit");
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2072"), MessageText("m2078")));
    // 660 is the 1000 held, less the 40 waiting to be picked up and the 300 of this order.
    EXPECT_EQ(screen->FrameCommand->lbgOldNum->GetValue(), "660");
    EXPECT_EQ(GridDriver(screen).Cell(0, "STATUS"), "未发送");
    EXPECT_THAT(Sent(LIMIT_ORDER), IsEmpty());

    // Loads the session's data again, so that the row below comes from the file and not from what
    // the screen left in memory.
    LoadSessionData();
    const FieldList row = GetPrepData().Rows().at(0);
    // No price was typed: 101.98 is the current bid, which the screen filled in for a sale.
    EXPECT_THAT((QStringList{row.Text("WAREID"), row.Text("WARENAME"), row.Text("BUYORSAL"), row.Text("PRICE")}),
                ElementsAre("TEA01", "普洱熟茶", "S", "101.98"));
}

// Four rows give three requests. The price 200 is sent and refused for being above the limit of
// 110, one row goes out as a market order with PRICE=0, one fails with m2006 without reaching the
// exchange, and 100 is accepted. The last row is sent although others failed before it.
TEST_F(ParkedOrders, FailuresStayInTheListAndDoNotStopTheBatch)
{
    TVQFramePrepOrder* screen = OpenWithPrices({"200", "", "0", "100"});
    Click(screen, "btnSelectAll");
    // Takes the dialog with the results of the batch. The tests that clear OrderOpenWorkLogsFlag
    // do without such a handler.
    const OnDialog log([](QDialog&) {});
    Click(screen, "btnCheckIn");

    EXPECT_THAT(Sent(LIMIT_ORDER), ElementsAre("WAREID=TEA01 BUYORSAL=B BAILTYPE=0 PRICE=200 NUM=2",
                                               "WAREID=TEA01 BUYORSAL=B BAILTYPE=0 PRICE=100 NUM=2"));
    EXPECT_THAT(Sent(MARKET_ORDER), ElementsAre("WAREID=TEA01 BUYORSAL=B BAILTYPE=0 PRICE=0 NUM=2"));
    const GridDriver grid(screen);
    // The two accepted rows have left the list. The two failures stay with their reasons, and both
    // count as sent, even the one that was stopped before the exchange.
    EXPECT_THAT(grid.Column("MEMO"),
                ElementsAre("委托失败,原因:委托价格超出涨跌停范围", "委托失败,原因:" + MessageText("m2006")));
    EXPECT_THAT(grid.Column("STATUS"), ElementsAre("已发送", "已发送"));
    EXPECT_THAT(LogTexts(LogKind::Order), IsEmpty());
    Type(screen, "cmbWareID", "TEA02");
    SaveScreen(screen, "order_parked");
}

TEST_F(ParkedOrders, ARowIsSavedAsSentBeforeItsAnswerIsNoted)
{
    ParkOrder({.wareId = "TEA01", .price = "100", .quantity = "2"});
    QString stored;
    // Context of the connection below: when it is destroyed at the end of the test, the lambda is
    // disconnected. It is declared after the string that the lambda writes to, so it goes first.
    const QObject watcher;
    QObject::connect(&Host(), &HostApplication::Reported, &watcher, [&](ReportKind kind) {
        if (kind == ReportKind::Notice)
            stored = ReadTextFile(GetPrepData().FileName()).value_or("no file");
    });
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::OrderOpenWorkLogsFlag, false);
    SendParkedOrders({GetPrepData().Rows().at(0).Text("WATERID")});
    // At the moment of the notice the file still has the row as C with its provisional memo. If
    // the program ended here, the next run would find a row with an unknown outcome instead of one
    // that looks unsent.
    EXPECT_TRUE(stored.contains("|100|2|C|") && stored.contains(ValueText("v2054"))) << stored;
}

TEST_F(ParkedOrders, ALostConnectionStopsTheBatchAndTheRowInFlightAsksBeforeItGoesAgain)
{
    // Keeps accepted rows in the list, so that the first row can be compared with the other two
    // after the batch.
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::DelSendOverPrepBillFlag, false);
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::OrderOpenWorkLogsFlag, false);
    for (const char* price : {"99", "100", "101"})
        ParkOrder({.wareId = "TEA01", .price = price, .quantity = "2"});
    const std::vector<FieldList> before = GetPrepData().Rows();
    QStringList keys;
    for (const FieldList& row : before)
        keys << row.Text("WATERID");

    // The second order is carried out, and its answer is lost with the connection.
    const QObject watcher;
    QObject::connect(&Host(), &HostApplication::Reported, &watcher, [&](ReportKind kind, const QString& text) {
        // Armed by the notice for the first row. Set any earlier, the cut would hit the first
        // order instead of the second.
        if (kind == ReportKind::Notice && text.startsWith(keys[0]))
            Script().CutAfterNext(LIMIT_ORDER);
    });
    const QStringList lines = SendParkedOrders(keys);
    EXPECT_THAT(Sent(LIMIT_ORDER), SizeIs(2));
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_TRUE(lines[1].contains("委托结果未知:") && lines[1].endsWith("指令是否已执行未知,请查询后再操作"))
        << lines[1];
    // The batch adds a line of its own for what it left undone: of three rows one was answered and
    // one is unknown, so one remains.
    EXPECT_EQ(lines[2], "批量发送已停止,其余1笔未发送");
    EXPECT_TRUE(ShowsUnknownOutcome("委托结果未知:", LogKind::Order));

    LoadSessionData();
    const std::vector<FieldList> after = GetPrepData().Rows();
    ASSERT_THAT(after, SizeIs(3));
    EXPECT_EQ(after[0].Text("STATUS"), "B");
    EXPECT_EQ(after[1].Text("STATUS"), "C");
    // A result line is the row's key, " : " and the text; the memo stores the text without the
    // key.
    EXPECT_EQ(after[1].Text("Memo"), lines[1].section(" : ", 1));
    EXPECT_EQ(after[2].ToText(), before[2].ToText());
    TVQFramePrepOrder* screen = Open<TVQFramePrepOrder>();
    EXPECT_THAT(GridDriver(screen).Column("STATUS"), ElementsAre("已发送", "结果未知", "未发送"));
    SaveScreen(screen, "order_parked_unknown");

    // Sent again once the trader has logged in: only the row in flight asks, and a no keeps it back.
    LogIn();
    Script().Forget();
    // Answers no just to the box that names the second row's key. A question about the third row
    // would get a yes, and the last box checked below shows that none came after it.
    onBox = [&](const ShownBox& box) { return !box.text.contains(keys[1]); };
    SendParkedOrders(keys.mid(1));
    EXPECT_TRUE(boxes.last().text.contains("交易所可能已经收到"));
    EXPECT_EQ(boxes.last().answer, DefaultAnswer::No); // Enter answers it no.
    EXPECT_THAT(Sent(LIMIT_ORDER), ElementsAre("WAREID=TEA01 BUYORSAL=B BAILTYPE=0 PRICE=101 NUM=2"));
    onBox = {};
    // With the handler cleared the question is answered yes, and the row in flight goes out as the
    // second request since Forget.
    SendParkedOrders(keys.mid(1, 1));
    EXPECT_THAT(Sent(LIMIT_ORDER), SizeIs(2));
}

// Unlike a connection lost on the way, one that is closed beforehand must not mark any row as C.
// The file is therefore compared as a whole with its text before the batch.
TEST_F(ParkedOrders, ABatchOnAConnectionThatIsAlreadyCutSendsNothingAndChangesNothing)
{
    for (const char* price : {"99", "100"})
        ParkOrder({.wareId = "TEA01", .price = price, .quantity = "2"});
    const QString stored = ReadTextFile(GetPrepData().FileName()).value_or("");
    QStringList keys;
    for (const FieldList& row : GetPrepData().Rows())
        keys << row.Text("WATERID");
    Host().Trade().Close();
    EXPECT_THAT(SendParkedOrders(keys), ElementsAre("批量发送已停止,其余2笔未发送"));
    EXPECT_EQ(ReadTextFile(GetPrepData().FileName()), stored);
    EXPECT_THAT(Sent(LIMIT_ORDER), IsEmpty());
}

TEST_F(ParkedOrders, OnlyTheCheckedRowsAreSentOrDeletedAndNoMoreThanAllowed)
{
    // With a limit of 1 and two parked rows, checking all of them is already one too many.
    Settings().PrepMaxCount = 1;
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::DelSendOverPrepBillFlag, false);
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::OrderOpenWorkLogsFlag, false);
    TVQFramePrepOrder* screen = OpenWithPrices({"99", "100"});
    const GridDriver grid(screen);
    Click(screen, "btnDelete");
    ClickLater(screen, "btnCheckIn");
    Click(screen, "btnSelectAll");
    ClickLater(screen, "btnCheckIn");
    // Three refusals in the order of the clicks: deleting with no row checked, sending with no row
    // checked, and sending two rows where one is allowed.
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2073"), MessageText("m2075"), "一次最多只能发送1笔!"));

    // Both rows are still checked after the refusal, so this click unchecks the first and leaves
    // the second to be sent.
    grid.ClickCell(0, "CHECK");
    ClickLater(screen, "btnCheckIn");
    EXPECT_THAT(Sent(LIMIT_ORDER), SizeIs(1));
    EXPECT_THAT(grid.Column("STATUS"), ElementsAre("未发送", "已发送"));
    EXPECT_EQ(Reports(ReportKind::Notice).constLast(), grid.Cell(1, "WATERID") + " : " + grid.Cell(1, "MEMO"));

    // Checks the first row again. The row at 100 survives the deletion, so it lost its check mark
    // when it was sent.
    grid.ClickCell(0, "CHECK");
    Click(screen, "btnDelete");
    EXPECT_THAT(grid.Column("PRICE"), ElementsAre("100"));
}
