#include "tests/support/testing.h"

#include "screens/trading/transfers/transfer_frames.h"
#include "tests/screens/trading/transfers/transfer_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TradeChange : public TransferTest {
protected:
    void InDialog(std::function<void(QDialog&)> drive)
    {
        const OnDialog dialog(std::move(drive));
        Click(screen, "btnAdd");
    }

    QWidget* screen = Open<TVQFrameTradeChange>();
};

TEST_F(TradeChange, TheChecksComeInOrderAndTheCodeFromThePhoneFilesTheApplication)
{
    QString code;
    InDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.height(), 302);
        EXPECT_EQ(Complaint(&dialog), "请输入正确的转入交易商! edtFirmID");
        Type(&dialog, "edtFirmID", " F0002 ");
        EXPECT_EQ(Complaint(&dialog), "请选择要过户的商品! cmbWareID");
        ChooseWare(&dialog, "WIN01");
        EXPECT_EQ(Complaint(&dialog), "过户数量必须大于0! edtNum");
        Type(&dialog, "edtNum", "51");
        EXPECT_EQ(Complaint(&dialog), "过户数量不能大于持有总量! edtNum");
        Type(&dialog, "edtNum", "50");
        EXPECT_EQ(Complaint(&dialog), "交易密码不正确! edtPass");
        Type(&dialog, "edtPass", "123456");
        Click(&dialog, "btnOk");
        EXPECT_EQ(BoxTexts().constLast(), "请输入手机验证码!");
        EXPECT_THAT(Called("151005"), IsEmpty());

        Click(&dialog, "btnCode");
        code = Reports(ReportKind::Notice).constLast().right(6);
        Type(&dialog, "edtCode", "wrong");
        Click(&dialog, "btnOk");
        EXPECT_EQ(BoxTexts().constLast(), "过户申请失败,原因:手机验证码不正确");
        Type(&dialog, "edtCode", code);
        SaveScreen(&dialog, "transfer_dialog");
        Click(&dialog, "btnOk");
    });
    EXPECT_THAT(Called("100005"), ElementsAre("CERTTYPE=1"));
    EXPECT_EQ(Called("151005").constLast(), "BFIRMID=F0002 WAREID=WIN01 NUM=50 SMSCODE=" + code);
    EXPECT_THAT(GridDriver(screen).Column("WAREID"), ElementsAre("GRN01", "WIN01"));
    SaveScreen(screen, "transfer_waiting");
    ShowPage(screen, 1);
    EXPECT_THAT(GridDriver(screen).Column("STATUS"), ElementsAre("审核通过"));
    SaveScreen(screen, "transfer_reviewed");
}

TEST_F(TradeChange, AnotherCodeCanBeAskedForAfterSixtySeconds)
{
    InDialog([&](QDialog& dialog) {
        auto* button = Child<QAbstractButton>(&dialog, "btnCode");
        const auto wait = [&](int seconds) {
            while (seconds-- > 0)
                QMetaObject::invokeMethod(Child<QTimer>(&dialog, "tmrDownTime"), "timeout");
        };
        for (int round = 0; round < 2; ++round) {
            Click(&dialog, "btnCode");
            wait(59);
            EXPECT_EQ(button->text(), "获取验证码(1)");
            EXPECT_FALSE(button->isEnabled());
            wait(1);
            EXPECT_EQ(button->text(), "获取验证码");
        }

        Type(&dialog, "edtCode", "123");
        Script().RefuseNext("100005", "未登记手机号");
        Click(&dialog, "btnCode");
        EXPECT_THAT(BoxTexts(), ElementsAre("获取验证码失败,原因:未登记手机号"));
        EXPECT_EQ(TextOf(&dialog, "edtCode"), "");
        EXPECT_FALSE(Child(&dialog, "edtCode")->isEnabled());
        EXPECT_TRUE(button->isEnabled());
    });
}

TEST_F(TradeChange, WithoutTheSwitchNoCodeIsSentAndThePasswordsCaseCounts)
{
    Settings().MobileCodeVisible = false;
    InDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.height(), 280);
        Host().SetHostValue("Trade.Password", "Secret");
        Type(&dialog, "edtFirmID", "F0002");
        ChooseWare(&dialog, "TEA01");
        Type(&dialog, "edtNum", "5");
        Type(&dialog, "edtPass", "secret");
        EXPECT_EQ(Complaint(&dialog), "交易密码不正确! edtPass");
        Type(&dialog, "edtPass", "Secret");
        Click(&dialog, "btnOk");
    });
    EXPECT_THAT(Called("151005"), ElementsAre("BFIRMID=F0002 WAREID=TEA01 NUM=5"));
}

TEST_F(TradeChange, AConfirmationIsLoggedWhateverTheSwitchSays)
{
    GetSelfParams().LogsTactic.SetFlag(LogKind::Order, false);
    screen = Open<TVQFrameTradeChangeConfirm>();
    SaveScreen(screen, "transfer_unconfirmed");
    const GridDriver open(screen);
    Script().RefuseNext(exchange::CONFIRM_TRANSFER, "可用资金不足");
    open.ClickCell(0, "OPT");
    open.DoubleClickCell(0, "WAREID");
    EXPECT_EQ(Sent(exchange::CONFIRM_TRANSFER).constLast(),
              "FDATE=" + exchange::BookDate() + " WATERID=400008 WAREID=WIN01");
    EXPECT_THAT(LogTexts(LogKind::Order),
                ElementsAre("过户申请400008确认失败,原因:可用资金不足", "过户申请400008确认成功!"));
    EXPECT_EQ(open.RowCount(), 0);
    ShowPage(screen, 1);
    EXPECT_THAT(GridDriver(screen).Column("WATERID"), ElementsAre("400007", "400008"));
    SaveScreen(screen, "transfer_confirmed");
}

TEST_F(TradeChange, ALostAnswerToAConfirmationSaysItMayHaveBeenMadeAndTheListCatchesUp)
{
    screen = Open<TVQFrameTradeChangeConfirm>();
    const GridDriver open(screen);
    Script().CutAfterNext(exchange::CONFIRM_TRANSFER);
    open.ClickCell(0, "OPT");
    EXPECT_THAT(Sent(exchange::CONFIRM_TRANSFER), testing::SizeIs(1));
    EXPECT_TRUE(ShowsUnknownOutcome("过户申请400008确认结果未知:", LogKind::Order));
    EXPECT_TRUE(BoxTexts().constLast().contains("“已确认”")) << BoxTexts().constLast();

    // Back on line, the list shows with no press that the exchange has confirmed it.
    LogIn();
    EXPECT_TRUE(WaitFor([&] { return open.RowCount() == 0; }));
}

TEST_F(TradeChange, AnApplicationWhoseAnswerTheHostLostIsUnknownAndNotSentAgainWithoutAQuestion)
{
    const auto apply = [&](bool late) {
        InDialog([&](QDialog& dialog) {
            Type(&dialog, "edtFirmID", "F0002");
            ChooseWare(&dialog, "WIN01");
            Type(&dialog, "edtNum", "20");
            Type(&dialog, "edtPass", "123456");
            Click(&dialog, "btnCode");
            Type(&dialog, "edtCode", Reports(ReportKind::Notice).constLast().right(6));
            Script().LoseAnswerOfNext("151005", late);
            Click(&dialog, "btnOk");
            EXPECT_TRUE(dialog.isVisible());
            dialog.reject();
        });
    };
    apply(false);
    EXPECT_TRUE(ShowsUnknownOutcome("过户申请结果未知:服务器连接断开", LogKind::Order));
    EXPECT_FALSE(BoxTexts().constLast().contains("失败"));

    // Opened again: the same application asks first, and no sends nothing.
    RefuseSecondSends();
    apply(true);
    EXPECT_TRUE(AskedBeforeSendingAgain("过户申请(转入交易商:F0002,商品代码:WIN01,数量:20)"));
    EXPECT_THAT(Called("151005"), testing::SizeIs(1));
}

} // namespace
