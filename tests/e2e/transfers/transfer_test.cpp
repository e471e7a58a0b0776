/*
 * Takes a transfer of holdings from an imported workbook to the receiver's confirmation, and
 * checks that an oversized workbook adds nothing. The helpers answer the dialogs that the import
 * and send buttons open, while holdings and balances are read from the exchange itself and not
 * from the screen. The client is closed and started again between the steps, so what is seen later
 * does not come from the old window.
 */
#include "tests/support/testing.h"

#include "platform/files.h"
#include "sandbox/exchange/transfers/transfers.h"
#include "sandbox/host/dialogs.h"
#include "tests/e2e/support/client_test.h"
#include "tests/support/zip_package.h"

#include <QTemporaryDir>

namespace {

using testing::ElementsAre;

constexpr int APPLY_NODE = 112;
constexpr int CONFIRM_NODE = 113;

class Transfer : public ClientTest {
protected:
    void ImportBatch()
    {
        // Declared outside the handler, so that the answer to the following dialog is still in
        // place after the handler for the file dialog has returned.
        std::optional<OnDialog> results;
        const OnDialog choose([&](QDialog& dialog) {
            ChooseFile(SourceFile("tests/screens/trading/transfers/fixtures/batch.xlsx"))(dialog);
            results.emplace([](QDialog&) {});
        });
        Click(Screen(), "btnCheckIn");
    }

    void SendChecked()
    {
        std::optional<OnDialog> results;
        const OnDialog prompt([&](QDialog& dialog) {
            Type(&dialog, "edtPass", "123456");
            Click(&dialog, "btnOk");
            // Set only once the password is confirmed, so that it meets the next dialog and not
            // this one.
            results.emplace([](QDialog&) {});
        });
        Click(Screen(), "btnSend");
    }

    std::int64_t Held(const char* trader)
    {
        return Exchange().Run(
            [&](exchange::Venue& venue) { return venue.accounts.HoldingOf(trader, "TEA01").quantity; });
    }
};

TEST_F(Transfer, AnImportedApplicationMovesTheHoldingOnceTheReceiverConfirms)
{
    Start();
    const GridDriver prepared(SelectNode(APPLY_NODE));
    ImportBatch();
    prepared.ClickCell(0, "CHECK");
    SaveScreen(window.get(), "transfer_in_client");
    SendChecked();
    // Sending is only an application: the receiver still holds 1000.
    EXPECT_EQ(Held("200001"), 1000);

    CloseWindow();
    Start();
    // The sent TEA01 row is gone after a new start, while the two rows that were not checked are
    // still prepared.
    EXPECT_THAT(GridDriver(SelectNode(APPLY_NODE)).Column("WAREID"), ElementsAre("WIN01", "TEA02"));
    EXPECT_EQ(Script().Requests(exchange::APPLY_FOR_TRANSFER).size(), 1);

    CloseWindow();
    Start(1);
    const GridDriver open(SelectNode(CONFIRM_NODE));
    open.ClickCell(open.FindRow("WAREID", "TEA01"), "OPT");
    // Ten units go one way and 1015 of money the other. The two balances still add up to 1500000,
    // so nothing is lost or made on the way.
    EXPECT_EQ(Held("100001"), 990);
    EXPECT_EQ(Held("200001"), 1010);
    EXPECT_EQ(Exchange().Balance("100001"), 1001015);
    EXPECT_EQ(Exchange().Balance("200001"), 498985);
}

TEST_F(Transfer, AWorkbookPastItsBoundsIsRefusedAtOnceByNameAndAddsNothing)
{
    Start();
    const GridDriver prepared(SelectNode(APPLY_NODE));
    const QTemporaryDir folder;
    const QString bomb = folder.filePath("transfers.xlsx");
    // 8 << 20 is 8388608 empty cells, about 32 MB of markup and far past the 1000000 that the
    // refusal names.
    ASSERT_TRUE(WriteFile(bomb, XlsxPackage("<row>" + QByteArray("<c/>").repeated(8 << 20) + "</row>")));
    const OnDialog choose(ChooseFile(bomb));
    Click(Screen(), "btnCheckIn");

    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_EQ(BoxTexts().constFirst(), "导入失败,原因:工作簿过大,不予读取: 标记超过1000000个");
    EXPECT_EQ(prepared.RowCount(), 0);
    // As the sandbox shows the box.
    const OnDialog shown([](QDialog& box) { SaveScreen(&box, "transfer_workbook_refused"); });
    ShowMessageBox(BoxKind::Error, BoxTexts().constFirst());
}

} // namespace
