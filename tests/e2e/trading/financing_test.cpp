#include "tests/e2e/support/client_test.h"

#include "sandbox/exchange/financing/financing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTabWidget>

using testing::IsEmpty;

using Financing = ClientTest;

TEST_F(Financing, EachTreeKeepsItsNodeAndEveryFinancingNodeOpens)
{
    Start();
    const QSize size = window->size();
    SelectNode(2);
    Click(MainForm(), "btnRZ");
    Settle();
    EXPECT_TRUE(Screen()->inherits("TRZFrameDownOrder"));
    for (const int node : {2, 3, 4, 5, 6, 7, 8}) {
        EXPECT_TRUE(SelectNode(node)->isVisible()) << node;
        EXPECT_EQ(window->size(), size) << node;
    }
    {
        const OnDialog transfer([](QDialog& dialog) { EXPECT_TRUE(dialog.inherits("TfrmRZInteriorFundrail")); });
        SelectNode(16);
    }
    SelectNode(2);
    Click(MainForm(), "btnFS");
    Settle();
    EXPECT_EQ(CurrentNode(), 2);
    EXPECT_FALSE(Screen()->inherits("TRZFrameDownOrder"));
    EXPECT_THAT(BoxTexts(), IsEmpty());
    EXPECT_THAT(Failures(), IsEmpty());
}

TEST_F(Financing, AHoldingsDoubleClickReachesTheScreenThatReplacesItsOwn)
{
    Start();
    Click(MainForm(), "btnRZ");
    for (const auto& [ware, node] : {std::pair{"TEA02", 3}, {"WIN01", 4}}) {
        Child<QTabWidget>(SelectNode(5), "Page")->setCurrentIndex(1);
        SaveScreen(window.get(), "financing_main_window");
        const GridDriver holdings(Screen());
        holdings.DoubleClickCell(holdings.FindRow("WAREID", ware), "WARENAME");
        Settle();
        EXPECT_EQ(CurrentNode(), node);
        EXPECT_EQ(Child<QComboBox>(Screen(), "cmbWareID")->currentText(), ware);
    }
}

TEST_F(Financing, TheNextTraderIsCheckedAgainAndCanApply)
{
    Start();
    Click(MainForm(), "btnRZ");
    Click(MainForm(), "btnExit");
    Settle();
    LogIn(1);
    Settle();
    boxes.clear();
    {
        const OnDialog apply([](QDialog& dialog) {
            Child<QAbstractButton>(&dialog, "chkAgree")->click();
            Click(&dialog, "btnOk");
        });
        Click(MainForm(), "btnRZ");
    }
    Click(MainForm(), "btnRZ");
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_TRUE(boxes[0].text.contains("50000.00"));
    EXPECT_TRUE(boxes[1].text.contains("F0002"));
    EXPECT_EQ(boxes[2].text, boxes[1].text) << "the application is pending";
    EXPECT_EQ(Script().Requests(exchange::FINANCING_APPLY).size(), 1);
    EXPECT_TRUE(Child<QAbstractButton>(MainForm(), "btnFS")->isChecked());
    EXPECT_FALSE(Screen()->inherits("TRZFrameDownOrder"));
}
