/*
 * Covers paying off a deposit contract in parts, from the amount formula up to the dialog and the
 * request. The fixture opens the screen, and its helper clicks the first row, fills in the dialog
 * and confirms with Enter. Tests then compare the trader's money and the quantity left with what
 * the dialog showed, and follow refusals, lost connections and repeated requests.
 */
#include "tests/support/testing.h"

#include "controls/panels/label_grid.h"
#include "core/settings/self_params.h"
#include "sandbox/exchange/commands.h"
#include "screens/trading/funds/loan.h"
#include "screens/trading/funds/repayment_frames.h"
#include "tests/screens/support/screen_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The first contract is 700001: 100 of TEA03 at 180, on a deposit of 3600.
class Repayment : public ScreenTest {
public:
    // The handler is set up before the click because the dialog opens during that click. The
    // optional look runs once the quantity is typed and before Enter, when the dialog shows the
    // amount for that quantity.
    void Repay(const QString& quantity, const std::function<void(QDialog&)>& look = {})
    {
        const OnDialog pay([&](QDialog& dialog) {
            Type(&dialog, "edtNum", quantity);
            if (look)
                look(dialog);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        });
        GridDriver(screen).ClickCell(0, "OPT");
    }

    QString Remaining() const { return GridDriver(screen).Cell(0, "RTNNUM"); }

    // Opened while the fixture is built, so settings changed in a test body come after the screen
    // exists.
    TVQFrameHKGoods* screen = Open<TVQFrameHKGoods>();
};

QString ValueOf(QDialog& dialog, const QString& name)
{
    return Child<TQ7LabelGrid>(&dialog, name)->GetValue();
}

} // namespace

// The figures are price, deposit and contract quantity. For 10 of 40 the amount is 5 * 10 - 20 *
// 10 / 40 = 45. For 1 of 3 it is 5 - 20 / 3 = -1.6667: rounded to four places, and left negative
// when the deposit share exceeds the price.
TEST(Loan, TheAmountIsThePriceLessTheShareOfTheDeposit)
{
    EXPECT_EQ((Loan{5, 20, 40}.AmountFor(10)), 45);
    EXPECT_EQ((Loan{5, 20, 3}.AmountFor(1)), "-1.6667"_c);
}

TEST_F(Repayment, EachInstalmentCostsWhatTheDialogShowed)
{
    GetSelfParams().LogsTactic.SetFlag(LogKind::Order, true);
    const Currency before = Exchange().Available("100001");
    // 25 * 180 = 4500, less the deposit share 3600 * 25 / 100 = 900, gives 3600. The other 75 cost
    // 13500 - 2700 = 10800, so the shares add up to the whole deposit.
    Repay("25", [](QDialog& dialog) { EXPECT_EQ(ValueOf(dialog, "lbgMoney"), "3600"); });
    EXPECT_EQ(Remaining(), "75");
    Repay("75", [](QDialog& dialog) {
        EXPECT_EQ(ValueOf(dialog, "lbgOldNum"), "25");
        EXPECT_EQ(ValueOf(dialog, "lbgMoney"), "10800");
        EXPECT_EQ(Child<QLabel>(&dialog, "lblMoney")->text(), "968,292.45");
        SaveScreen(&dialog, "repayment_dialog");
    });

    EXPECT_EQ(Exchange().Available("100001"), before - 3600 - 10800);
    EXPECT_EQ(Remaining(), "0");
    EXPECT_THAT(LogTexts(LogKind::Order), ElementsAre("合同700001还款成功。", "合同700001还款成功。"));
    screen->Page->setCurrentIndex(1);
    EXPECT_THAT(GridDriver(screen).Column("AMOUNT"), ElementsAre("3,600.00", "10,800.00"));
    SaveScreen(screen, "repayments_today");
}

TEST_F(Repayment, NothingIsSentForABadQuantityOrWithoutConsent)
{
    // Answers no to every box. The first three quantities fail the dialog's own checks; 100 is the
    // full contract and so allowed, and it gets as far as the question, where the no stops it.
    onBox = [](const ShownBox&) { return false; };
    for (const char* quantity : {"", "0", "101", "100"})
        Repay(quantity);
    EXPECT_THAT(BoxTexts(), ElementsAre("还款数量必须大于0。", "还款数量必须大于0。", "还款数量不能大于应还款量。",
                                        "确定要还款赎货吗?"));
    EXPECT_THAT(Script().Requests(exchange::REPAY), IsEmpty());
}

// The request count tells the failures apart: the refused and the cut repayment both went out,
// which makes 2, and the attempt without a connection adds none. The quantity left stays at 100
// throughout the first part.
TEST_F(Repayment, ARefusalOrACutConnectionLeavesTheRow)
{
    Script().RefuseNext(exchange::REPAY, "资金不足");
    Repay("10");
    EXPECT_EQ(boxes.last(), (ShownBox{BoxKind::Error, "合同700001还款失败,原因:资金不足"}));

    // The request has gone out, so the exchange may have it for all that the module can tell.
    Script().CutBeforeNext(exchange::REPAY);
    Repay("10");
    EXPECT_TRUE(ShowsUnknownOutcome("合同700001还款结果未知:", LogKind::Order));
    EXPECT_EQ(Remaining(), "100");
    EXPECT_EQ(Script().Requests(exchange::REPAY).size(), 2);

    // With the connection down nothing goes out, and that is a plain failure.
    Repay("10");
    EXPECT_EQ(boxes.last(), (ShownBox{BoxKind::Error, "合同700001还款失败,原因:服务器连接已断开,指令未发送"}));
    EXPECT_EQ(Script().Requests(exchange::REPAY).size(), 2);

    // Logged in again, the same repayment asks first, and no sends nothing; another quantity is another repayment.
    LogIn();
    RefuseSecondSends();
    Repay("10");
    EXPECT_TRUE(AskedBeforeSendingAgain("合同700001的还款赎货(数量:10)"));
    EXPECT_EQ(Script().Requests(exchange::REPAY).size(), 2);
    Repay("20");
    EXPECT_EQ(Script().Requests(exchange::REPAY).size(), 3);
}
