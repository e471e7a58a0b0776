/*
 * Ends a rent from its dialog in either of the two ways offered, and checks the request, the boxes
 * and both lists. The first test has one refusal and then a success in the same dialog; the second
 * loses the answer and tries the other way, which must bring up the resend question as well.
 */
#include "tests/support/testing.h"

#include "screens/trading/contracts/rent_return.h"
#include "tests/screens/trading/contracts/contracts_test.h"

namespace {

using RentReturn = ContractsTest;

TEST_F(RentReturn, AnEndedRentMovesToTheSecondList)
{
    auto* screen = Open<TVQFrameRentReturn>();
    SaveScreen(screen, "rents");
    Script().RefuseNext("151004", "仓库盘点中");
    OpenRow(screen, "WAREID", "TEA01", [&](QDialog& dialog) {
        EXPECT_EQ(CellValue(dialog, "lbgSpec"), "七饼一提");
        SaveScreen(&dialog, "rent_dialog");
        Click(&dialog, "btnOk");
        EXPECT_EQ(BoxTexts().constLast(), "归还失败,原因:仓库盘点中");
        // Switches to the other way after the refusal, so the two requests differ in RENTTYPE: A,
        // then B.
        Child<QAbstractButton>(&dialog, "radTH")->click();
        Click(&dialog, "btnOk");
    });
    const std::vector<exchange::Received> calls = Script().Requests("151004");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].fields.Text("RENTTYPE"), "A");
    EXPECT_EQ(calls[1].fields.Text("RENTTYPE"), "B");
    EXPECT_EQ(GridDriver(screen).Column("WAREID"), QStringList{"WIN01"});
    // The row left the first list without a second query.
    EXPECT_EQ(Script().Requests("VQ_10042").size(), 1u);

    ShowTab(screen, 1);
    EXPECT_EQ(GridDriver(screen).Column("RENTTYPE"), (QStringList{"还货", "提货"}));
    SaveScreen(screen, "rents_returned");
}

TEST_F(RentReturn, ARentWhoseEndIsUnknownIsNotEndedAgainEitherWayWithoutAQuestion)
{
    auto* screen = Open<TVQFrameRentReturn>();
    Script().LoseAnswerOfNext("151004", false);
    OpenRow(screen, "WAREID", "TEA01", [&](QDialog& dialog) {
        Click(&dialog, "btnOk");
        EXPECT_TRUE(ShowsUnknownOutcome("归还结果未知:服务器连接断开", LogKind::Order));
        EXPECT_TRUE(dialog.isVisible());

        RefuseSecondSends();
        // The other way would make a different request, but it concerns the same rent, so the
        // question still has to come.
        Child<QAbstractButton>(&dialog, "radTH")->click();
        Click(&dialog, "btnOk");
        EXPECT_TRUE(AskedBeforeSendingAgain("租借货物"));
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    // The one request is the first; the exchange carried it out although its answer was lost.
    EXPECT_EQ(Script().Requests("151004").size(), 1u);
    // The list shows, with no press, that the exchange ended it.
    EXPECT_TRUE(WaitFor([&] { return GridDriver(screen).Column("WAREID") == QStringList{"WIN01"}; }));
}

} // namespace
