/*
 * Covers the check whether the financing business is open, the dialog that applies for its
 * opening, the table of funds and the transfer of money between the two accounts. The dialog tests
 * share one order: script the exchange's next answers where needed, register a driver, then call
 * the function that opens the dialog, and compare the boxes and the recorded requests afterwards.
 */
#include "tests/screens/trading/delivery/delivery_test.h"
#include "tests/screens/trading/orders/order_screen_test.h"

#include "core/params/texts.h"
#include "sandbox/exchange/financing/financing.h"
#include "screens/trading/financing/financing_money_frame.h"
#include "screens/trading/financing/financing_opening.h"
#include "screens/trading/financing/interior_transfer.h"

#include <QTreeWidget>

using exchange::FINANCING_MONEY;
using exchange::FINANCING_STATUS;
using exchange::FINANCING_TRANSFER;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using FinancingFunds = OrderScreenTest;

TEST_F(FinancingFunds, OnlyAnOpenBusinessPassesAndIsRemembered)
{
    Script().RefuseNext(FINANCING_STATUS, "系统繁忙");
    EXPECT_FALSE(CheckFinancingStatus());
    // \006 is written with three digits because a shorter octal escape would take in the digit 2
    // that follows; before a letter \6 is enough. The byte 6 ends the field's name and then its
    // value.
    Script().AnswerNext(FINANCING_STATUS, "STATUS\0062\6");
    EXPECT_FALSE(CheckFinancingStatus());
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2120"), ValueText("v2042", "F0001")));

    Script().AnswerNext(FINANCING_STATUS, "STATUS\6b\6");
    EXPECT_TRUE(CheckFinancingStatus());
    EXPECT_TRUE(CheckFinancingStatus());
    // Three requests for four checks: the refusal, status 2 and status b; the fourth passes
    // without asking.
    EXPECT_THAT(Sent(FINANCING_STATUS), SizeIs(3));
}

TEST_F(FinancingFunds, ARefusedOpeningIsInformationAndKeepsTheDialog)
{
    Settings().FinancingOpenFigure = 0;
    // Status X leads to the dialog that applies for the opening, so its driver has to stand before
    // the check is called.
    Script().AnswerNext(FINANCING_STATUS, "STATUS\6X\6");
    const OnDialog apply([](QDialog& dialog) {
        DeliveryTest::SavePage(Child<WebView>(&dialog, "WebBrowser"), "financing_opening_dialog");
        EXPECT_FALSE(Child(&dialog, "btnOk")->isEnabled());
        Child<QAbstractButton>(&dialog, "chkAgree")->click();
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_FALSE(CheckFinancingStatus());
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2119"), ValueText("v2043", "请勿重复申请")));
    // The exchange's reason is shown as information, and the check still returns false.
    EXPECT_EQ(boxes.last().kind, BoxKind::Information);
}

TEST_F(FinancingFunds, ALostAnswerSaysTheOpeningMayHaveBeenAppliedAndTheSameOpeningAsksFirst)
{
    Settings().FinancingOpenFigure = 0;
    Script().AnswerNext(FINANCING_STATUS, "STATUS\6X\6");
    Script().CutAfterNext(exchange::FINANCING_APPLY);
    const OnDialog apply([&](QDialog& dialog) {
        Child<QAbstractButton>(&dialog, "chkAgree")->click();
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(ShowsUnknownOutcome("开通申请结果未知:", LogKind::Order));

        RefuseSecondSends();
        // The press comes a second later and still counts as the same opening, so the question
        // appears.
        AdvanceTime(std::chrono::seconds(1));
        Click(&dialog, "btnOk");
        EXPECT_TRUE(AskedBeforeSendingAgain("融资融货开通申请于"));
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_FALSE(CheckFinancingStatus());
    EXPECT_THAT(Sent(exchange::FINANCING_APPLY), SizeIs(1));
}

TEST_F(FinancingFunds, SwitchedOffFiguresAreEmptiedEvenWhenTheQueryFails)
{
    auto* screen = Open<TRZFrameMoney>();
    const auto row = [&](int index) {
        const QTreeWidgetItem* item = Child<QTreeWidget>(screen, "lvMoney")->topLevelItem(index);
        // Columns 1 to 4 are two pairs of caption and figure.
        return QStringList{item->text(1), item->text(2), item->text(3), item->text(4)}.join(u'|');
    };
    EXPECT_EQ(row(2), "借款入金|21250.00|借款还款|0.00");
    SaveScreen(screen, "financing_funds");

    GetSelfParams().Config.RZMoneyVisible = false;
    Script().RefuseNext(FINANCING_MONEY, "系统繁忙");
    screen->QueryMoney();
    // No new answer arrived, yet the switched-off figures are gone: row 0 keeps its left pair, row
    // 2 loses both.
    EXPECT_EQ(row(0), "期初资金|200000.00||");
    EXPECT_EQ(row(2), "|||");
    EXPECT_TRUE(row(5).startsWith("借货市值|") && row(5).endsWith("||"));
}

TEST_F(FinancingFunds, ATransferIsCheckedAndMovesTheMoney)
{
    MessageRecorder orderScreen;
    OrderEntryWindow = &orderScreen;
    const Currency before = Exchange().Available("100001");
    const OnDialog transfer([&](QDialog& dialog) {
        // OK without a direction gives m2117; then 0 gives m2121 and one more than the balance
        // m2118. The whole balance passes, which leaves 0.
        Click(&dialog, "btnOk");
        Child<QAbstractButton>(&dialog, "rdb1")->click();
        for (const QString& amount : {QString("0"), (before + 1).ToString(), before.ToString()}) {
            Type(&dialog, "edtMoney", amount);
            SaveScreen(&dialog, "financing_transfer_dialog");
            Click(&dialog, "btnOk");
        }
    });
    ShowInteriorTransfer();
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2117"), MessageText("m2121"), MessageText("m2118"),
                                        "确定要提交资金内转(发售到借款借货)吗?", "资金内转(发售到借款借货)成功!"));
    EXPECT_EQ(Exchange().Available("100001"), 0);
    // One notice for the one transfer that succeeded; the refused amounts send none.
    EXPECT_THAT(orderScreen.Codes(), ElementsAre(NOTIFY_MONEY_CHANGED));
}

TEST_F(FinancingFunds, ALostTransferIsShownAsUnknownTheFigureCatchesUpAndThePressAsksFirst)
{
    Script().CutAfterNext(FINANCING_TRANSFER);
    const OnDialog transfer([&](QDialog& dialog) {
        Child<QAbstractButton>(&dialog, "rdb1")->click();
        Type(&dialog, "edtMoney", "1");
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(ShowsUnknownOutcome("资金内转(发售到借款借货)结果未知:", LogKind::Order));

        // Back on line, what can be moved is read again, with no press.
        Script().Forget();
        LogIn();
        // Forget has emptied the record, so a money query found here was made after it.
        EXPECT_TRUE(WaitFor([&] { return !Script().Requests(exchange::QUERY_MONEY).empty(); }));

        RefuseSecondSends();
        AdvanceTime(std::chrono::seconds(1));
        Click(&dialog, "btnOk");
        EXPECT_TRUE(AskedBeforeSendingAgain("资金内转(发售到借款借货)1元"));
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    ShowInteriorTransfer();
    // The record starts again at Forget, so the first transfer is not in it, and the second press
    // has sent none.
    EXPECT_THAT(Sent(FINANCING_TRANSFER), IsEmpty());
}

TEST_F(FinancingFunds, AllFollowsTheDirection)
{
    Script().AnswerNext(FINANCING_MONEY, "ENABLEOUTMONEY\00612.3456\6");
    Script().RefuseNext(FINANCING_TRANSFER, "正在结算");
    const OnDialog transfer([](QDialog& dialog) {
        // All is ticked under the first direction; switching to the second has to replace the
        // amount by 12.3456, and all four decimals are sent.
        for (const char* choice : {"rdb1", "chkAll", "rdb2"})
            Child<QAbstractButton>(&dialog, choice)->click();
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isVisible());
    });
    ShowInteriorTransfer();
    EXPECT_THAT(Sent(FINANCING_TRANSFER), ElementsAre("MTYPE=B MONEY=12.3456"));
    EXPECT_EQ(boxes.last().text, "资金内转(借款借货到发售)失败,原因:正在结算");
}
