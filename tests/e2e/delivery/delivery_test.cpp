/*
 * Applies for a delivery from the holdings grid, then closes and reopens the client and finds the
 * application in the pick-up query. An OnDialog is set up before each click that opens the dialog
 * it handles, so the one for the counts is nested in the steps of the application.
 */
#include "tests/support/testing.h"

#include "tests/e2e/support/client_test.h"

#include <QTableWidget>
#include <QWebEngineView>

namespace {

constexpr int HOLDINGS_NODE = 5;
constexpr int PICK_UP_QUERY_NODE = 73;

using Delivery = ClientTest;

void ChooseDepotOnMap(QDialog& dialog)
{
    Click(&dialog, "btnMap");
    auto* map = dialog.findChild<QWebEngineView*>();
    ASSERT_TRUE(map && WaitFor([&] { return map->isVisible(); }));
    // The script runs after this call has returned; the map's window hides once the depot is
    // taken, and that is what the next line waits for.
    map->page()->runJavaScript("D02.click()");
    EXPECT_TRUE(WaitFor([&] { return map->window()->isHidden(); }));
}

void FillApplication(QDialog& dialog)
{
    const OnDialog specification([](QDialog& counts) {
        auto* grid = Child<QTableWidget>(&counts, "Grid");
        grid->setCurrentCell(1, grid->columnCount() - 1);
        Type(&counts, "edtCount", "4");
        Click(&counts, "btnOk");
    });
    Click(&dialog, "Q7BitBtn1");
    ChooseDepotOnMap(dialog);
    Click(&dialog, "radDG");
    Click(&dialog, "btnOk");
}

TEST_F(Delivery, AnApplicationFromTheHoldingsIsListedAndTheLibraryLoadsAgainAfterwards)
{
    Start();
    {
        // The block ends the life of the grid driver and the dialog's steps before CloseWindow
        // destroys the widgets they work on.
        const GridDriver holdings(SelectNode(HOLDINGS_NODE));
        const OnDialog application(FillApplication);
        holdings.ClickCell(holdings.FindRow("WAREID", "TEA01"), "OPT");
        EXPECT_EQ(holdings.Cell(holdings.FindRow("WAREID", "TEA01"), "ENABLEPICKNUM"), "940");
    }
    CloseWindow();
    Start();
    const GridDriver applications(SelectNode(PICK_UP_QUERY_NODE));
    EXPECT_EQ(applications.Cell(0, "DEPOTNAME"), "上海宝山综合仓");
    EXPECT_EQ(applications.Cell(0, "TRANSFEE"), "10.00");
    EXPECT_THAT(Failures(), testing::IsEmpty());
    SaveScreen(window.get(), "delivery_client");
}

} // namespace
