#include "tests/support/testing.h"

#include "tests/e2e/support/client_test.h"

#include "platform/files.h"

#include <QTabBar>

using FunctionTree = ClientTest;

TEST_F(FunctionTree, StartsAtTheConfiguredNodeAndGivesEachQueryNodeAFreshList)
{
    Configure("ConfigEX", "FirstShowFrameID", "51");
    Start();
    const QPointer today = Screen();
    EXPECT_EQ(GridDriver(today).Column("SERIALNO"), QStringList({"100001", "100002", "100003"}));

    EXPECT_TRUE(SelectNode(52)->inherits("TTZPFrameShareQueryBase"));
    EXPECT_FALSE(today);
    EXPECT_TRUE(SelectNode(1)->inherits("TVQFrameDownOrder"));
}

TEST_F(FunctionTree, FunctionKeysChooseNodesWhileTheFocusIsInThePane)
{
    Start();
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_F2, 2}, {Qt::Key_F3, 3}, {Qt::Key_F1, 1}, {Qt::Key_F4, 5},
                                             {Qt::Key_F5, 5}, {Qt::Key_F7, 5}, {Qt::Key_F6, 9}, {Qt::Key_F1, 9},
                                             {Qt::Key_F2, 9}, {Qt::Key_F3, 3}};
    for (const auto& [key, node] : steps) {
        PressKey(key);
        ASSERT_EQ(CurrentNode(), node) << QKeySequence(key).toString();
    }

    Child(MainForm(), "Grid")->setFocus();
    PressKey(Qt::Key_F1);
    EXPECT_EQ(CurrentNode(), 3);
}

TEST_F(FunctionTree, ANodeIsOfferedOnlyWithItsRight)
{
    ASSERT_TRUE(WriteTextFile(Files().LibraryFolder("Quillon") + "GuideTree.Dat",
                              "买入,0,1,0,1,1,1,0,,TVQFrameDownOrder,\n快速下单,0,20,0,13,13,1,4,RZFLAG,,\n"));
    for (const bool financing : {false, true}) {
        Configure("Config", "RZRHVisible", financing ? "1" : "0");
        Start();
        EXPECT_EQ(NodeIds().contains(20), financing);
        EXPECT_EQ(Shows("pnlKind"), financing);
        PressKey(Qt::Key_F8);
        EXPECT_EQ(FindWindow("TfrmVQPopDownOrder") != nullptr, financing);
        CloseWindow();
    }
}

TEST_F(FunctionTree, TheKeysAloneReachATabAndARowsLink)
{
    const auto tabTo = [](const QWidget* control) {
        for (int presses = 0; presses < 40 && !control->hasFocus(); ++presses)
            PressKey(Qt::Key_Tab);
        return control->hasFocus();
    };
    Start();
    ASSERT_TRUE(tabTo(Screen()->findChild<QTabBar*>()));
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Right);

    const GridDriver orders(Screen());
    ASSERT_TRUE(tabTo(orders.View()));
    PressKey(Qt::Key_Home);
    PressKey(Qt::Key_Space);
    EXPECT_TRUE(WaitFor([&] { return orders.Column("SERIALNO") == QStringList({"100002", "100003"}); }));
}
