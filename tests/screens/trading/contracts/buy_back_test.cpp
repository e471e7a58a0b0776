/*
 * Applies for buy-backs, withdraws them and reads the terms of a ware, checking the requests sent
 * against the boxes, logs and rows shown. ApplyAtTheFixedPrice files the same application on each
 * call, which lets a test repeat it after a lost answer and see whether the resend question comes
 * up. Applications are listed on the second tab, so a GridDriver for them has to be made after
 * ShowTab: it keeps the table that was visible when it was made.
 */
#include "tests/support/testing.h"

#include "screens/trading/contracts/buy_back.h"
#include "tests/screens/trading/contracts/contracts_test.h"

namespace {

class BuyBack : public ContractsTest {
public:
    void ApplyAtTheFixedPrice()
    {
        OpenRow(screen, "WAREID", "GRN01", [&](QDialog& dialog) {
            // With a fixed price there is nothing to type: the edit is hidden and a label shows
            // the price.
            EXPECT_TRUE(Child(&dialog, "edtPrice")->isHidden());
            EXPECT_EQ(CellValue(dialog, "lbgPrice"), "5.125");
            Type(&dialog, "edtNum", "1000");
            SaveScreen(&dialog, "buy_back_fixed_price");
            Click(&dialog, "btnOk");
        });
    }

    TVQFrameBuyBack* screen = Open<TVQFrameBuyBack>();
};

TEST_F(BuyBack, AFixedPriceIsSentAsItIsShown)
{
    SaveScreen(screen, "buy_back");
    ApplyAtTheFixedPrice();
    // The price keeps its three decimals, 5.125, from the label to the request.
    EXPECT_EQ(LastBody(exchange::APPLY_BUY_BACK),
              "FDATE=" + Day(3) + "|CONTNO=500004|WAREID=GRN01|PRICE=5.125|NUM=1000|");
    EXPECT_EQ(BoxTexts(), (QStringList{"确定要提交回购申请吗?", "回购申请已提交!"}));
    EXPECT_EQ(LogTexts(LogKind::Order), QStringList{"回购申请已提交!"});
}

TEST_F(BuyBack, TheInputIsCheckedAndARefusalAllowsAnotherTry)
{
    GridDriver(screen).ClickCell(GridDriver(screen).FindRow("WAREID", "WIN01"), "OPT");
    EXPECT_EQ(BoxTexts(), QStringList{"该商品不允许回购!"});

    Script().RefuseNext(exchange::APPLY_BUY_BACK, "不在回购期内");
    OpenRow(screen, "CONTNO", "500001", [&](QDialog& dialog) {
        // Tries once in the open dialog and gives the text of the newest box. Each failed try has
        // to leave the dialog open, or the next could not type into it.
        const auto attempt = [&](const char* price, const char* quantity) {
            Type(&dialog, "edtPrice", price);
            Type(&dialog, "edtNum", quantity);
            Click(&dialog, "btnOk");
            return BoxTexts().constLast();
        };
        EXPECT_EQ(attempt("0", "1"), "回购价格必须大于0!");
        EXPECT_EQ(attempt("98.5", "0"), "回购数量必须大于0!");
        // Contract 500001 holds 600, so 601 is the first quantity too many and 600 the last
        // allowed.
        EXPECT_EQ(attempt("98.5", "601"), "回购数量不能大于持有数量!");
        // The three tries before sent nothing, so the refusal set up above meets this one. It
        // holds for one request, and the same input then goes through.
        EXPECT_EQ(attempt("98.5", "600"), "回购申请失败,原因:不在回购期内");
        EXPECT_EQ(attempt("98.5", "600"), "回购申请已提交!");
        EXPECT_TRUE(dialog.isHidden());
    });
    EXPECT_TRUE(LastBody(exchange::APPLY_BUY_BACK).endsWith("|PRICE=98.5|NUM=600|"));
}

TEST_F(BuyBack, ALostAnswerIsShownAsUnknownAndTheSameApplicationAsksFirst)
{
    Script().CutAfterNext(exchange::APPLY_BUY_BACK);
    ApplyAtTheFixedPrice();
    EXPECT_TRUE(ShowsUnknownOutcome("回购申请结果未知:", LogKind::Order));

    LogIn();
    // Says no to the question about sending again and yes to other boxes, so only that question
    // can hold the application back.
    onBox = [](const ShownBox& box) { return !box.text.contains("再次发送"); };
    ApplyAtTheFixedPrice();
    EXPECT_TRUE(BoxTexts().constLast().startsWith("回购申请(商品代码:GRN01,合同号:500004,价格:5.125,数量:1000)于"))
        << BoxTexts().constLast();
    // That question comes before the usual one, which a no leaves unasked.
    EXPECT_EQ(BoxTexts().count("确定要提交回购申请吗?"), 1);
    // Counts both tries: the first reached the exchange although its answer was lost.
    EXPECT_EQ(Script().Requests(exchange::APPLY_BUY_BACK).size(), 1);
}

TEST_F(BuyBack, AWithdrawalWhoseAnswerIsLostAsksBeforeItGoesOutAgain)
{
    ApplyAtTheFixedPrice();
    ShowTab(screen, 1);
    Script().CutAfterNext(exchange::WITHDRAW_BUY_BACK);
    // Makes its driver on each call, so that it works on the table visible at that moment,
    // whatever the login has done to the list.
    const auto withdraw = [&] {
        const GridDriver grid(screen);
        grid.ClickCell(grid.FindRow("SERIALNO", "610003"), "OPT");
    };
    withdraw();
    EXPECT_TRUE(ShowsUnknownOutcome("回购申请[610003]撤销结果未知:", LogKind::Cancel));
    EXPECT_TRUE(BoxTexts().constLast().contains("“回购申请明细”")) << BoxTexts().constLast();

    LogIn();
    RefuseSecondSends();
    withdraw();
    EXPECT_TRUE(AskedBeforeSendingAgain("回购申请610003的撤销"));
    // The one time is from the first withdrawal. In the second, the question about sending again
    // comes first and its no ends the matter.
    EXPECT_EQ(BoxTexts().count("确定要撤销这笔回购申请吗?"), 1) << BoxTexts().join('|').toStdString();
    EXPECT_EQ(Script().Requests(exchange::WITHDRAW_BUY_BACK).size(), 1);
}

TEST_F(BuyBack, TheTermsOfTheWareFoldOutAndIn)
{
    OpenRow(screen, "CONTNO", "500001", [&](QDialog& dialog) {
        SaveScreen(&dialog, "buy_back_dialog");
        Click(&dialog, "Q7BitBtn1");
        // The terms add 200 to the height, 220 to 420, and folding them in has to take the same
        // away.
        EXPECT_EQ(dialog.height(), 420);
        const QStringList lines = Child<QLabel>(&dialog, "lblMemo")->text().split(u'\n');
        // Leaves the lambda if the count differs, so the lines below are not indexed out of range.
        // OnDialog then closes the dialog.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines[0].startsWith(Today().addDays(-180).toString("yyyy-MM-dd") + "  至  "));
        // The gap between the columns is made of spaces and is compared exactly.
        EXPECT_EQ(lines[2], "不限" + QString(42, u' ') + "90.00");
        SaveScreen(&dialog, "buy_back_terms");
        Click(&dialog, "btnHide");
        EXPECT_EQ(dialog.height(), 220);
    });
}

TEST_F(BuyBack, AWithdrawnApplicationIsMarkedWithoutAQuery)
{
    ApplyAtTheFixedPrice();
    ShowTab(screen, 1);
    const GridDriver grid(screen);
    SaveScreen(screen, "buy_back_applications");

    Script().RefuseNext(exchange::WITHDRAW_BUY_BACK, "已在处理");
    // The first click meets the refusal and leaves the status alone; the second is accepted and
    // changes it.
    grid.ClickCell(1, "OPT");
    EXPECT_EQ(grid.Cell(1, "STATUS"), "待处理");
    grid.ClickCell(1, "OPT");
    EXPECT_EQ(grid.Cell(1, "STATUS"), "已撤销");

    EXPECT_EQ(LastBody(exchange::WITHDRAW_BUY_BACK), "WAREID=GRN01|FDATE=" + Day(0) + "|SERIALNO=610003|");
    // One query in the whole test means that the new status was set in the row itself and not
    // fetched.
    EXPECT_EQ(Script().Requests(exchange::QUERY_BUY_BACKS).size(), 1u);
    EXPECT_EQ(LogTexts(LogKind::Cancel),
              (QStringList{"回购申请[610003]撤销失败,原因:已在处理", "回购申请[610003]已撤销!"}));
}

} // namespace
