/*
 * Covers subscriptions to new issues and the campaigns a trader can join. An application is made
 * in a dialog, appears in a list and later needs a confirmation, which takes the money. Campaign
 * cards carry links that join, leave or open a web page. Tests script refusals and lost answers at
 * the exchange and check the boxes, the logs and the exact requests.
 */
#include "tests/support/testing.h"

#include "core/session/session.h"
#include "platform/files.h"
#include "screens/trading/issue/campaign_frame.h"
#include "screens/trading/issue/issue_frame.h"
#include "screens/trading/issue/subscription_frames.h"
#include "tests/screens/trading/orders/order_screen_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The trader's subscription 600002, of 50 NEW03 at 36, is not confirmed yet.
using Subscription = OrderScreenTest;

// 2001 is one above the upper limit, and the refusal must leave the dialog open for a second
// quantity. The accepted 20 then joins the 100 and 50 already listed.
TEST_F(Subscription, AnApplicationJoinsTheListUnlessItIsRefused)
{
    QWidget* screen = Open<TVQFrameSubscribe>();
    SaveScreen(screen, "subscribe_wares");
    const OnDialog subscribe([&](QDialog& dialog) {
        Type(&dialog, "edtBuyNum", "2001");
        Click(&dialog, "btnCommit");
        EXPECT_EQ(BoxTexts().constLast(), "认购失败,原因:认购数量应在1到2000之间");
        Type(&dialog, "edtBuyNum", "20");
        SaveScreen(&dialog, "subscribe_dialog");
        ClickLater(&dialog);
    });
    GridDriver(screen).DoubleClickCell(0, "REQWAREID");
    EXPECT_EQ(Called("150003").constLast(), "REQWAREID=NEW01 REQNUM=20");
    EXPECT_EQ(LogTexts(LogKind::Order).constLast(), "认购申请已提交!商品代码:NEW01,商品名称:古树普洱,认购数量:20");

    ShowPage(screen, 1);
    EXPECT_THAT(GridDriver(screen).Column("NUM"), ElementsAre("100", "50", "20"));
    SaveScreen(screen, "subscribe_list");
}

TEST_F(Subscription, AnApplicationWhoseAnswerIsLostIsToldAndAsksBeforeItGoesOutAgain)
{
    QWidget* screen = Open<TVQFrameSubscribe>();
    // With true the request times out while the connection stays up, so the second press needs no
    // new login.
    Script().LoseAnswerOfNext("150003", true);
    const OnDialog subscribe([&](QDialog& dialog) {
        Type(&dialog, "edtBuyNum", "20");
        Click(&dialog, "btnCommit");
        EXPECT_TRUE(ShowsUnknownOutcome("认购结果未知:等待服务器应答超时", LogKind::Order));
        EXPECT_TRUE(dialog.isVisible());

        RefuseSecondSends();
        AdvanceTime(std::chrono::seconds(1));
        Click(&dialog, "btnCommit");
        EXPECT_TRUE(AskedBeforeSendingAgain("认购(商品代码:NEW01,商品名称:古树普洱,认购数量:20)"));
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    GridDriver(screen).DoubleClickCell(0, "REQWAREID");
    EXPECT_THAT(Called("150003"), ElementsAre("REQWAREID=NEW01 REQNUM=20"));
}

// The order question is switched off, yet a confirmation still asks: answering no must send
// nothing. A refusal leaves the row, so the same cell can be pressed again, and the success
// empties the list.
TEST_F(Subscription, AConfirmationAlwaysAsksAndOnlyItsSuccessRemovesTheRow)
{
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::OrderMsgBoxFlag, false);
    QWidget* screen = Open<TVQFrameRGCommit>();
    SaveScreen(screen, "subscription_unconfirmed");
    const GridDriver open(screen);
    onBox = [](const ShownBox&) { return false; };
    open.ClickCell(0, "OPT");
    EXPECT_THAT(Called("150001"), IsEmpty());

    onBox = {};
    Script().RefuseNext("150001", "已过确认期限");
    open.ClickCell(0, "OPT");
    EXPECT_EQ(BoxTexts().constLast(), "认购确认失败,原因:已过确认期限");
    open.ClickCell(0, "OPT");
    EXPECT_EQ(Called("150001").constLast(), "KEYID=600002 REQWAREID=NEW03 TYPE=A STATE=Y");
    EXPECT_EQ(open.RowCount(), 0);
    // 50 at 36 cost 1800, and 998200 is that much short of a million.
    EXPECT_EQ(Exchange().Balance("100001"), 998200);

    ShowPage(screen, 1);
    EXPECT_THAT(GridDriver(screen).Column("KEYID"), ElementsAre("600001", "600002"));
    SaveScreen(screen, "subscription_confirmed");
}

TEST_F(Subscription, TheIssueScreenLogsWhatWasConfirmed)
{
    QWidget* screen = Open<TFSFrameQueryEx>();
    ShowPage(screen, 4);
    GridDriver(screen).ClickCell(0, "OPT");
    EXPECT_THAT(LogTexts(LogKind::Order), ElementsAre("认购确认成功!商品代码:NEW03,商品名称:金丝皇菊,确认数量:50罐"));
}

class Campaign : public OrderScreenTest {
protected:
    enum Column { VIEW = 2, APPLY = 3 };

    // Cards are painted cells with no widgets of their own, so a press is aimed at the middle of a
    // cell. Grabbing the viewport first makes the tree lay itself out, without which the cell's
    // rectangle might not be settled yet.
    void ClickCard(int card, Column column) const
    {
        const TVirtualDrawTree& tree = screen->Grid.Tree();
        tree.viewport()->grab();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          tree.visualRect(tree.model()->index(card, column)).center());
    }

    TVQFrameCampaign* screen = Open<TVQFrameCampaign>();
};

// Each press gives two boxes, a question and a result. The refused leave keeps the trader joined,
// so the third press asks to leave again and sends N once more.
TEST_F(Campaign, TheCardsLinkJoinsAndThenLeaves)
{
    ClickCard(1, APPLY);
    screen->Grid.Tree().FitColumns();
    SaveScreen(screen, "campaigns");
    Script().RefuseNext("150002", "活动已开始");
    ClickCard(1, APPLY);
    ClickCard(1, APPLY);
    EXPECT_THAT(BoxTexts(), ElementsAre("确定要报名吗?", "报名成功!", "确定要取消报名吗?",
                                        "取消报名失败,原因:活动已开始", "确定要取消报名吗?", "取消报名成功!"));
    const QString card = "FDATE=" + exchange::BookDate() + " SERIALNO=2 ISJOIN=";
    EXPECT_THAT(Called("150002"), ElementsAre(card + "Y", card + "N", card + "N"));

    // A refused query empties the cards and does not keep the old ones.
    Script().RefuseNext("FS_10006", "系统繁忙");
    screen->QueryData();
    EXPECT_EQ(screen->GetRowCount(), 0);
}

TEST_F(Campaign, AJoinWhoseAnswerIsLostIsToldAndTheCardShowsWhatBecameOfIt)
{
    // With false the connection drops, and the box names that as the reason in place of a timeout.
    // The join itself took effect, as the card read afterwards shows.
    Script().LoseAnswerOfNext("150002", false);
    ClickCard(1, APPLY);
    EXPECT_TRUE(ShowsUnknownOutcome("报名结果未知:服务器连接断开", LogKind::Order));

    // Re-read with no press, the card offers to leave: the next press is another request.
    ClickCard(1, APPLY);
    EXPECT_EQ(BoxTexts().constLast(), "取消报名成功!");
    const QString card = "FDATE=" + exchange::BookDate() + " SERIALNO=2 ISJOIN=";
    EXPECT_THAT(Called("150002"), ElementsAre(card + "Y", card + "N"));
}

// The page address is a root followed by the page's path. At first the root is the sandbox's web
// address, and the page is also stored in the local web folder.
TEST_F(Campaign, APageIsAlwaysOpenedAsAWebAddress)
{
    const QString page = "file/txt/INFO/C001/C001.HTML";
    ClickCard(0, VIEW);
    EXPECT_THAT(openedAddresses, ElementsAre(sandbox->Web().Address(page)));
    EXPECT_TRUE(FileExists(Files().WebFolder() + page));

    // With the code blanked, the root comes from the settings file instead.
    FindDataSet("TB_WH_COMDBCONFIG")->Set(0, "CFGCODE", QString(" "));
    for (const auto& [root, opened] : {std::pair{"https://news.test/", "https://news.test/"},
                                       {"news.test/", "http://news.test/"},
                                       {"news.test/?from=http://", "http://news.test/?from=http://"}}) {
        PutTextFile(Files().ConfigFile(), QString("[NEWS]\nRootNode=") + root);
        // Opened anew for each root, after the settings file has been written.
        screen = Open<TVQFrameCampaign>();
        ClickCard(0, VIEW);
        EXPECT_EQ(openedAddresses.last(), opened + page);
    }
}

} // namespace
