/*
 * Closes contracts through the dialog of the holdings list and checks the lists that report on
 * them: the day's contracts, the day's profit and the profit history. Close and Trade prepare the
 * deals, the first through the screen and the second straight at the exchange. The expected
 * numbers follow from the contracts the trader starts with, so a change to those changes the
 * figures here. Lists show a deal only once they are opened or queried after it.
 */
#include "tests/support/testing.h"

#include "controls/edits/date_edit.h"
#include "core/settings/self_params.h"
#include "sandbox/exchange/contracts/lots.h"
#include "screens/trading/contracts/contract_frames.h"
#include "tests/screens/trading/contracts/contracts_test.h"

namespace {

class Holdings : public ContractsTest {
public:
    void Close(const QString& contract, const QString& quantity)
    {
        // Opens a new holdings screen each time, which replaces the one in the panel, so a screen
        // pointer from before must not be used after this call.
        OpenRow(Open<TVQFrameHoldMore>(), "CONTNO", contract, [&](QDialog& dialog) {
            Type(&dialog, "edtPrice", "101.98");
            Type(&dialog, "edtNumber", quantity);
            Click(&dialog, "btnOk");
        });
    }

    void Trade(bool buys, int quantity)
    {
        Exchange().Run([=](exchange::Venue& venue) {
            venue.orders.Place({0, "spot", "100001", "TEA01", buys, 0, quantity});
        });
    }
};

TEST_F(Holdings, ALimitTransferClosesTheChosenContract)
{
    auto* screen = Open<TVQFrameHoldMore>();
    SaveScreen(screen, "holdings_detail");
    OpenRow(screen, "CONTNO", "500005", [&](QDialog& dialog) {
        EXPECT_EQ(CellValue(dialog, "lblWareName"), "普洱熟茶");
        // The contract's whole value: 400 at 101.
        EXPECT_EQ(CellValue(dialog, "lblMoney"), "40400");
        EXPECT_EQ(CellValue(dialog, "lblDate"), Today().addDays(-1).toString("yyyy-MM-dd"));
        EXPECT_EQ(CellValue(dialog, "lblTime"), "10:30:00");
        Type(&dialog, "edtPrice", "101.980");
        // The zeros in front of the quantity and at the end of the price are typed on purpose; the
        // request below carries 150 and 101.98.
        Type(&dialog, "edtNumber", "0150");
        SaveScreen(&dialog, "designated_close");
        // Return in the quantity edit has to submit the dialog, so btnOk is not clicked here.
        QTest::keyClick(Child(&dialog, "edtNumber"), Qt::Key_Return);
        EXPECT_TRUE(dialog.isHidden());
    });
    EXPECT_EQ(LastBody(exchange::CLOSE_CONTRACT),
              "CONTDATE=" + Day(1) + "|CONTNO=500005|WAREID=TEA01|PRICE=101.98|NUM=150|");
    EXPECT_EQ(BoxTexts(), (QStringList{"确定要限价转让吗? 价格:101.98,数量:150", "转让委托已提交!"}));

    const GridDriver grid(screen);
    EXPECT_EQ(grid.Cell(4, "DEALDATE"), Today().addDays(-1).toString("yyyy-MM-dd"));
    // The row still shows 400 after the transfer. Only the query below brings the 250 that are
    // left of it.
    EXPECT_EQ(grid.Cell(4, "NUM"), "400");
    screen->ExecuteQuery();
    EXPECT_EQ(grid.Column("NUM"), (QStringList{"600", "200", "50", "5000", "250"}));
}

TEST_F(Holdings, AMarketTransferSendsPriceZeroWhateverWasTyped)
{
    OpenRow(Open<TVQFrameHoldMore>(), "CONTNO", "500001", [&](QDialog& dialog) {
        Type(&dialog, "edtPrice", "105");
        Child<QAbstractButton>(&dialog, "radMarket")->click();
        EXPECT_TRUE(Child(&dialog, "pnlSJMask")->isVisible());
        // Choosing the market price covers the price edit, so the focus has to move on to the
        // quantity.
        EXPECT_EQ(dialog.focusWidget(), Child(&dialog, "edtNumber"));
        Type(&dialog, "edtNumber", "10");
        SaveScreen(&dialog, "designated_close_market");
        Click(&dialog, "btnOk");
    });
    // The 105 typed before the switch is dropped: the request says 0, and the question names the
    // market price in words.
    EXPECT_TRUE(LastBody(exchange::CLOSE_CONTRACT).endsWith("|PRICE=0|NUM=10|"));
    EXPECT_EQ(BoxTexts().constFirst(), "确定要市价转让吗? 价格:市价,数量:10");
}

TEST_F(Holdings, BadInputANoAndARefusalKeepTheDialogOpen)
{
    OpenRow(Open<TVQFrameHoldMore>(), "CONTNO", "500005", [&](QDialog& dialog) {
        // With both edits untouched the price is complained about first; once it is given, the
        // quantity is.
        Click(&dialog, "btnOk");
        Type(&dialog, "edtPrice", "102");
        Click(&dialog, "btnOk");
        EXPECT_EQ(dialog.focusWidget(), Child(&dialog, "edtNumber"));
        // One more than the 400 held. The dialog does not check this itself, so the question is
        // asked, and the no keeps the request from going out.
        Type(&dialog, "edtNumber", "401");
        onBox = [](const ShownBox&) { return false; };
        Click(&dialog, "btnOk");
        EXPECT_TRUE(Script().Requests(exchange::CLOSE_CONTRACT).empty());

        // Without the question the no set above has nothing to answer, so the request goes out and
        // the exchange itself refuses the 401.
        GetSelfParams().ShortcutTactic.SetFlag(Shortcut::OrderMsgBoxFlag, false);
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(BoxTexts(),
              (QStringList{"转让价格必须大于0!", "转让数量必须大于0!", "确定要限价转让吗? 价格:102,数量:401",
                           "转让失败,原因:转让数量超出该合同的可转让数量"}));
}

TEST_F(Holdings, ALostAnswerIsShownAsUnknownAndTheSameTransferAsksFirstAfterALogin)
{
    Script().CutAfterNext(exchange::CLOSE_CONTRACT);
    Close("500005", "150");
    EXPECT_THAT(Script().Requests(exchange::CLOSE_CONTRACT), testing::SizeIs(1));
    EXPECT_TRUE(ShowsUnknownOutcome("转让结果未知:", LogKind::Order));

    LogIn();
    RefuseSecondSends();
    // Runs in a new screen and a new dialog, so the question cannot depend on the ones that sent
    // the first transfer.
    Close("500005", "150");
    EXPECT_TRUE(AskedBeforeSendingAgain("指定转让(合同号:500005,数量:150)"));
    EXPECT_THAT(Script().Requests(exchange::CLOSE_CONTRACT), testing::SizeIs(1));
}

TEST_F(Holdings, OnlyASaleHasTransferDetails)
{
    Trade(true, 20);
    Close("500005", "100");
    // Settled as two deals, 500 and 150. The first takes 500 of the 600 in contract 500001; the
    // second takes the 100 left there and 50 from 500005, as the details below show.
    Trade(false, 650);
    auto* screen = Open<TVQFrameQueryCont>();
    const GridDriver grid(screen);
    ASSERT_EQ(grid.Column("NUM"), (QStringList{"20", "100", "500", "150"}));
    SaveScreen(screen, "contracts");

    EXPECT_EQ(grid.CellColor(0, "OPT"), QColor(192, 192, 192));
    // The row of a purchase has a grey link, and clicking it must not even ask the exchange.
    grid.ClickCell(0, "OPT");
    EXPECT_TRUE(Script().Requests(exchange::QUERY_CLOSINGS).empty());

    OpenRow(screen, "NUM", "150", [&](QDialog& dialog) {
        const GridDriver details(&dialog);
        EXPECT_EQ(details.Column("BUYCONTNO"), (QStringList{"500001", "500005"}));
        EXPECT_EQ(details.Column("NUM"), (QStringList{"100", "50"}));
        EXPECT_TRUE(Child(&dialog, "btnOk")->isHidden());
        SaveScreen(&dialog, "transfer_details");
    });
    // Row 3 is the sale of 150, the last of the four deals.
    EXPECT_EQ(LastBody(exchange::QUERY_CLOSINGS), "FDATE=" + Day(0) + "|CONTNO=" + grid.Cell(3, "CONTNO") + "|");
}

TEST_F(Holdings, TheOpeningDealsGiveTheDayAPurchaseAndASale)
{
    Exchange().Run(exchange::MakeOpeningDeals);
    EXPECT_EQ(GridDriver(Open<TVQFrameQueryCont>()).Column("BUYORSAL"), (QStringList{"买入", "卖出"}));
}

TEST_F(Holdings, TheWareFilterHoldsUntilTheNextClick)
{
    Close("500001", "100");
    auto* screen = Open<TVQFrameQueryLose>();
    SaveScreen(screen, "profit_today");
    const GridDriver grid(screen);
    const auto filter = [&](const QString& ware) {
        Type(screen, "edtWareID", ware);
        Click(screen, "btnQuery");
        return grid.Column("WAREID");
    };
    // The text is trimmed and put in upper case before it is compared.
    EXPECT_EQ(filter(" tea01"), QStringList{"TEA01"});
    // The average is over both TEA01 contracts: 600 at 96 and 400 at 101 make 98000 for 1000. The
    // gain is therefore not reckoned from the 96 of the contract closed.
    EXPECT_EQ(grid.Cell(0, "SALELOSS"), "398.00"); // 100 x (101.98 - 98 on average)
    Type(screen, "edtWareID", "win01");
    // A query keeps the filter of the last click; the text typed since then does not count yet.
    screen->ExecuteQuery();
    EXPECT_EQ(grid.Column("WAREID"), QStringList{"TEA01"});

    EXPECT_EQ(filter("o'k"), QStringList{});
    // The quote is doubled because it stands inside a quoted value, which it would otherwise end.
    EXPECT_EQ(screen->FilterText, "WAREID='O''K'");
    // A blank text lifts the filter. The five contracts are of four wares, and the list has one
    // row for each.
    EXPECT_EQ(filter(" ").size(), 4);
}

TEST_F(Holdings, TheProfitHistorySendsTheWareEvenWhenBlank)
{
    auto* screen = Open<TVQFrameHisYKQuery>();
    screen->edtBeginDate->SetDate(Today().addDays(-30));
    Click(screen, "btnQuery");
    const exchange::Fields sent = Script().Requests("VQ_10041").back().fields;
    // The field has to be present even though no ware was entered.
    EXPECT_TRUE(sent.Has("WAREID"));
    EXPECT_EQ(sent.Text("BDATE"), Day(30));
    // One row for each contract, unlike the list of the day; the two of TEA01 appear separately
    // below.
    EXPECT_EQ(GridDriver(screen).RowCount(), 5);
    SaveScreen(screen, "profit_history");

    Type(screen, "cmbWareID", "TEA01");
    Click(screen, "btnQuery");
    EXPECT_EQ(GridDriver(screen).Column("BUYNUM"), (QStringList{"600", "400"}));
}

} // namespace
