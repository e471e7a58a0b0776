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

    TVQFrameSGCommit* screen = Open<TVQFrameSGCommit>();
};

TEST_F(Acquisition, TheStatusTellsAPartFromTheWhole)
{
    SaveScreen(screen, "acquisitions");
    EXPECT_EQ(ConfirmTea("100"), "部分确认");
    EXPECT_EQ(LastBody(exchange::CONFIRM_ACQUISITION), "WAREID=TEA01|FDATE=" + Day(2) + "|SERIALNO=620001|NUM=100|");

    screen->ExecuteQuery();
    EXPECT_EQ(GridDriver(screen).Cell(0, "NOCONTNUM"), "200");
    EXPECT_EQ(ConfirmTea("200"), "全部确认");
}

TEST_F(Acquisition, BadQuantitiesAndARefusalChangeNothing)
{
    Script().RefuseNext(exchange::CONFIRM_ACQUISITION, "协议已过期");
    for (const char* quantity : {"0", "301", "300"})
        EXPECT_EQ(ConfirmTea(quantity), "未确认");
    EXPECT_EQ(BoxTexts(), (QStringList{"确认数量必须大于0!", "确认数量不能大于未确认量!", "确定要确认这笔收购吗?",
                                       "收购确认失败,原因:协议已过期"}));
}

TEST_F(Acquisition, ALostAnswerSaysTheConfirmationMayHaveBeenMade)
{
    Script().CutAfterNext(exchange::CONFIRM_ACQUISITION);
    EXPECT_EQ(ConfirmTea("100"), "未确认");
    EXPECT_EQ(Script().Requests(exchange::CONFIRM_ACQUISITION).size(), 1);
    const QString text = BoxTexts().constLast();
    EXPECT_TRUE(text.startsWith("收购确认结果未知:") && text.endsWith("指令是否已执行未知,请查询后再操作")) << text;
}

} // namespace
