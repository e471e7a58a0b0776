/*
 * Confirms acquisitions of TEA01 through the dialog of its row and compares three things: the
 * status in the list, the request the exchange received and the boxes shown. ConfirmTea does one
 * whole round, from the click on the row to the status afterwards, so each test is a series of
 * such rounds with the exchange told beforehand to refuse or to cut the line.
 */
#include "tests/support/testing.h"

#include "screens/trading/contracts/acquisition.h"
#include "tests/screens/trading/contracts/contracts_test.h"

namespace {

class Acquisition : public ContractsTest {
public:
    /// Gives the status that the row then shows.
    QString ConfirmTea(const QString& quantity)
    {
        OpenRow(screen, "WAREID", "TEA01", [&](QDialog& dialog) {
            EXPECT_EQ(CellValue(dialog, "lbgWareName"), "普洱熟茶");
            Type(&dialog, "edtNum", quantity);
            SaveScreen(&dialog, "acquisition_dialog");
            Click(&dialog, "btnOk");
        });
        return GridDriver(screen).Cell(0, "STATUS");
    }

    // Initialised after the base class has logged in and shown the panel, so each test starts with
    // the screen open.
    TVQFrameSGCommit* screen = Open<TVQFrameSGCommit>();
};

TEST_F(Acquisition, TheStatusTellsAPartFromTheWhole)
{
    SaveScreen(screen, "acquisitions");
    EXPECT_EQ(ConfirmTea("100"), "部分确认");
    EXPECT_EQ(LastBody(exchange::CONFIRM_ACQUISITION), "WAREID=TEA01|FDATE=" + Day(2) + "|SERIALNO=620001|NUM=100|");

    screen->ExecuteQuery();
    // 300 were open at first, so confirming 100 leaves 200, and confirming those completes the
    // row.
    EXPECT_EQ(GridDriver(screen).Cell(0, "NOCONTNUM"), "200");
    EXPECT_EQ(ConfirmTea("200"), "全部确认");
}

TEST_F(Acquisition, BadQuantitiesAndARefusalChangeNothing)
{
    Script().RefuseNext(exchange::CONFIRM_ACQUISITION, "协议已过期");
    // 0 and 301 are stopped before anything is sent, so the refusal is still waiting when 300, the
    // whole open quantity, passes the checks and reaches the exchange. Only that round asks the
    // question, which makes four boxes for three rounds.
    for (const char* quantity : {"0", "301", "300"})
        EXPECT_EQ(ConfirmTea(quantity), "未确认");
    EXPECT_EQ(BoxTexts(), (QStringList{"确认数量必须大于0!", "确认数量不能大于未确认量!", "确定要确认这笔收购吗?",
                                       "收购确认失败,原因:协议已过期"}));
}

TEST_F(Acquisition, ALostAnswerIsShownAsUnknownTheListCatchesUpAndTheSameConfirmationAsksFirst)
{
    Script().CutAfterNext(exchange::CONFIRM_ACQUISITION);
    EXPECT_EQ(ConfirmTea("100"), "未确认");
    EXPECT_TRUE(ShowsUnknownOutcome("收购确认结果未知:", LogKind::Order));

    // Back on line, the list shows what the exchange did, with no press.
    LogIn();
    EXPECT_TRUE(WaitFor([&] { return GridDriver(screen).Cell(0, "STATUS") == "部分确认"; }));

    // Whatever the trader makes of it, the same confirmation does not go out without a question; no sends nothing.
    onBox = [](const ShownBox& box) { return !box.text.contains("再次发送"); };
    ConfirmTea("100");
    EXPECT_TRUE(BoxTexts().constLast().startsWith("收购确认(商品代码:TEA01,单号:620001,数量:100)于"))
        << BoxTexts().constLast();
    // The request whose answer was cut counts as the one, so the second round sent nothing.
    EXPECT_EQ(Script().Requests(exchange::CONFIRM_ACQUISITION).size(), 1);
}

} // namespace
