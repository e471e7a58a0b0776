/*
 * Runs the query screens against a scripted exchange and checks the requests sent, the rows loaded
 * and the notices, progress and failures reported. A script call prepares the next answer or
 * refusal, so it has to come before the action that sends the query. Answer builds reply texts of
 * any length; other tests use the data of the sandbox. Several tests check that rows already
 * loaded survive a refusal or an unknown function code.
 */
#include "tests/screens/framework/list_test.h"

#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "sandbox/exchange/commands.h"
#include "screens/framework/query/history_query_frame.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using QueryTest = ListTest;

/// Takes order reports as the order screens do.
class LiveOrders : public TTZPFrameThisQueryBase {
protected:
    void InitFrame() override
    {
        TTZPFrameThisQueryBase::InitFrame();
        SetFunctionCode("QueryOrder");
        // Makes this window the receiver of order reports, which then arrive in HandleMessage and
        // update the matching row.
        GetAutoBackOrder().SetOwnerWindow(FrameWindow());
    }

    void HandleMessage(WindowMessage& message) override { UpdateRow(message.text); }
};

// Byte 1 ends a field and byte 6 a record, and the first record names the columns. Rows count from
// 0, so Answer(250) ends with ID 249. The quotation marks check that they reach the grid
// unchanged.
QByteArray Answer(int rows)
{
    QByteArray text = "ID\x01NAME\x01\x06";
    for (int row = 0; row < rows; ++row)
        text += QByteArray::number(row) + "\x01say \"a\"\x01\x06";
    return text;
}

} // namespace

TEST_F(QueryTest, TodaysOrdersAreQueriedAndUpdatedByAPush)
{
    const GridDriver grid(Open<LiveOrders>());
    EXPECT_THAT(grid.Column("SERIALNO"), testing::UnorderedElementsAre("100001", "100002", "100003"));
    EXPECT_THAT(Reports(ReportKind::Notice), ElementsAre("当日委托 查询完成，共 3 条记录"));
    // The second click on the same header turns the order round, so that the order filled below
    // ends up in row 0.
    grid.ClickHeader("CONTNUM");
    grid.ClickHeader("CONTNUM");
    grid.ClickCell(grid.FindRow("SERIALNO", "100001"), "WAREID");

    Exchange().Fill(100003);
    // The report arrives through the event loop, hence the wait. The row count then shows an
    // update in place, and the current row has followed its record 100001 despite the new order.
    ASSERT_TRUE(WaitFor([&] { return grid.Cell(0, "SERIALNO") == "100003" && grid.Cell(0, "NOCONTNUM") == "0"; }));
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cell(grid.CurrentRow(), "SERIALNO"), "100001");
    SaveScreen(panel.get(), "query_today");
}

TEST_F(QueryTest, DefinitionDecidesTheFirstQueryAndItsExtraText)
{
    // The definition in use turns the automatic first query off: a reload sends nothing, and
    // QueryIfIdle does.
    list->ReloadFrame();
    EXPECT_THAT(Script().Requests(exchange::QUERY_ORDERS), IsEmpty());

    Script().AnswerNext(exchange::QUERY_ORDERS, Answer(250));
    list->QueryIfIdle();
    EXPECT_EQ(Script().Requests(exchange::QUERY_ORDERS).at(0).fields.Text("AutoQuery"), "N");
    EXPECT_EQ(Grid().Cell(249, "NAME"), "say \"a\"");
    // Progress goes out at every hundredth row, so 250 rows give 100 and 200, and it returns to 0
    // at the end.
    EXPECT_THAT(Reports(ReportKind::RowProgress), ElementsAre("0/250", "0/250", "100/250", "200/250", "0/250"));

    // Two key presses give one box: the modifiers have to match exactly, and an extra Alt makes a
    // different shortcut.
    QTest::keyClick(Grid().View(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyClick(Grid().View(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_THAT(BoxTexts(), ElementsAre("功能码：Stock    节点名: STOCK    协议号：0x1235"));

    list->SetFunctionCode("NoSuchCode");
    list->ExecuteQuery();
    EXPECT_THAT(Script().Requests(exchange::QUERY_ORDERS), testing::SizeIs(1));
    EXPECT_EQ(Grid().RowCount(), 250);
}

TEST_F(QueryTest, RefusalKeepsTheRows)
{
    AddStock();
    Script().RefuseNext(exchange::QUERY_ORDERS, "系统忙");
    list->ExecuteQuery();
    EXPECT_THAT(Failures(), ElementsAre("系统忙"));
    EXPECT_EQ(Grid().RowCount(), 4);
}

TEST_F(QueryTest, FailedLoadKeepsWhatItHasAndSaysSo)
{
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::NoProcessBarFlag, true);
    // The hook runs for each row during the load. Its QueryIfIdle must send nothing while that
    // load is under way; a cleared row is skipped and an exception ends the load. Row 1 is dropped
    // and row 3 throws, so 0 and 2 remain and 4 is never reached.
    list->OnBeforeAddRow = [&](QString& row) {
        list->QueryIfIdle();
        const int id = FieldList::Parse(row).Int("ID");
        if (id == 1)
            row.clear();
        else if (id == 3)
            throw Error("坏行");
    };
    Script().AnswerNext(exchange::QUERY_ORDERS, Answer(5));
    list->ExecuteQuery();

    EXPECT_THAT(Script().Requests(exchange::QUERY_ORDERS), testing::SizeIs(1));
    EXPECT_THAT(Grid().Column("ID"), ElementsAre("0", "2"));
    // The list must not stay suspended after the exception, or it would remain frozen.
    EXPECT_FALSE(list->Suspended());
    EXPECT_THAT(Failures(), ElementsAre("数据更新失败,原因:坏行"));
    EXPECT_THAT(DailyLogTexts(), testing::Contains("数据更新失败,原因:坏行"));
    EXPECT_THAT(Reports(ReportKind::Notice) + Reports(ReportKind::RowProgress), IsEmpty());
}

TEST_F(QueryTest, HistoryIsAskedForTheChosenDays)
{
    auto* history = Open<TTZPFrameShareQueryBase>();
    history->SetFunctionCode("HisQueryDeal");
    const QDate today = Host().GetServerTime().date();
    history->edtBeginDate->SetDate(today.addDays(-30));
    history->edtEndDate->setFocus();
    QTest::keyClick(history->edtEndDate, Qt::Key_Return);
    // Return passes focus from the end date to the query button, but not at once.
    EXPECT_TRUE(WaitFor([&] { return history->btnQuery->hasFocus(); }));
    Click(history, "btnQuery");

    const auto request = Script().Requests("VQ_10001").at(0);
    EXPECT_EQ(request.fields.Text("BDATE"), today.addDays(-30).toString("yyyyMMdd"));
    EXPECT_EQ(request.fields.Text("EDATE"), today.toString("yyyyMMdd"));
    const GridDriver grid(history);
    ASSERT_EQ(grid.RowCount(), 5);
    grid.ClickHeader("DATE");
    // One click on the header sorts upwards, which brings the oldest deal to the top.
    EXPECT_EQ(grid.Cell(0, "DATE"), today.addDays(-21).toString(Qt::ISODate));
    QCoreApplication::processEvents();
    SaveScreen(panel.get(), "query_history");

    Script().RefuseNext("VQ_10001", "不能查询");
    Click(history, "btnQuery");
    EXPECT_THAT(Failures(), ElementsAre("不能查询"));
    EXPECT_EQ(grid.RowCount(), 5);
}

TEST_F(QueryTest, HistoryWithoutDatesSendsOnlyItsFixedParameters)
{
    QStringList sent;
    // The service stands in for the real one and keeps the parameters it was sent. It answers with
    // success but no rows, and no notice follows.
    Host().RegisterService("RoRarar.Simple", [&](const QString&, TDataInfo& info) {
        sent = info.list;
        return true;
    });
    auto* history = Open<TTZPFrameShareQueryBase>();
    history->SetFunctionCode("Undated");
    history->ReloadFrame();
    EXPECT_TRUE(history->edtBeginDate->isHidden() && history->edtEndDate->GetLabel()->isHidden());
    EXPECT_THAT(sent, ElementsAre("NOFILTER", "KIND=A"));
    EXPECT_THAT(Reports(ReportKind::Notice), IsEmpty());
}
