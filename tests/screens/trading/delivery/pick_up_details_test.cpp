/*
 * Opens the details dialog of a pick-up application, from today's list, from the history or
 * directly with made-up fields, and checks what it shows and lets the user change. Edits run two
 * dialogs deep: the list opens the details, a cell there opens an edit dialog, and the inner
 * driver has finished before the outer one reads the card again. The recorded requests then tell
 * what was sent, and the list shows whether the change reached it. The last test covers the pacts'
 * screen with its detail grid.
 */
#include "tests/support/testing.h"

#include "controls/edits/combo_box.h"
#include "platform/files.h"
#include "screens/trading/delivery/pick_frames.h"
#include "screens/trading/delivery/pick_up_details.h"
#include "tests/screens/trading/delivery/delivery_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The first trader has applied for TEA01 today (300003), had TEA02 mailed (300002) and fetched WIN01 (300001).
class PickUpDetails : public DeliveryTest {
protected:
    // Gives the cells of a card as caption=value, in the order of the card's child widgets, which
    // is the order that ElementsAre compares.
    static QStringList Cells(QDialog& dialog, const QString& card)
    {
        QStringList cells;
        for (const TQ7LabelGrid* cell : Child(&dialog, card)->findChildren<TQ7LabelGrid*>())
            cells << cell->GetCaption() + '=' + cell->GetValue();
        return cells;
    }

    // Page 1 holds the stock and page 2 the parcel's tracking, whose tab is hidden for TEA01's
    // application.
    static PageControl* Pages(QDialog& dialog) { return Child<PageControl>(&dialog, "Page"); }
};

TEST_F(PickUpDetails, TheListGetsTheNewDepotAlsoWhenThePasswordIsChangedAfterIt)
{
    auto* list = Open<TVQFrameQueryPick>();
    SaveScreen(list, "delivery_query");
    OpenWare(list, "TEA01", [](QDialog& details) {
        EXPECT_FALSE(Pages(details)->isTabVisible(2));
        ClickInto(Child(&details, "DEPOTNAME"), "btnEdit", [](QDialog& edit) {
            // OK without another depot gives only the message; the map then supplies D03.
            Click(&edit, "btnOk");
            ChooseOnPage(edit, "btnMap", "D03.click()", "delivery_map");
            SaveScreen(&edit, "delivery_edit_depot");
            Click(&edit, "btnOk");
        });
        ClickInto(Child(&details, "PICKPWD"), "btnEdit", [](QDialog& edit) {
            Click(&edit, "btnOk");
            // The trailing blank counts in the mask, four signs for four characters, but the
            // request carries the password without it.
            Type(&edit, "edtTHPass", "new ");
            EXPECT_EQ(Child<QLineEdit>(&edit, "edtTHPass")->displayText(), "****");
            Click(&edit, "btnEye");
            EXPECT_EQ(Child<QLineEdit>(&edit, "edtTHPass")->displayText(), "new ");
            SaveScreen(&edit, "delivery_edit_password");
            Click(&edit, "btnOk");
        });
        // The card shows six stars although the new password has three characters, so the stars do
        // not tell its length.
        EXPECT_THAT(Cells(details, "sbxPickInfo"),
                    testing::IsSupersetOf({"提货仓库=北京大兴物流仓", "提货密码=******"}));
        EXPECT_THAT(Cells(details, "sbxSpecInfo"), ElementsAre("整箱装=2"));
        SaveScreen(&details, "delivery_details");
    });
    EXPECT_THAT(BoxTexts(), ElementsAre("请选择可受理该商品的提货仓库!", "确定要修改提货仓库吗?", "提货仓库已修改!",
                                        "请输入提货密码!", "确定要修改提货密码吗?", "提货密码已修改!"));
    // Two changes went out, the depot's first, so back() is the password's.
    EXPECT_EQ(Script().Requests("151003").back().fields.Text("PICKPWD"), "new");
    EXPECT_EQ(GridDriver(list).Cell(0, "DEPOTNAME"), "北京大兴物流仓");
    // Still the one query from the start: the list took the new depot over without asking. The
    // query that follows confirms it by its answer.
    EXPECT_EQ(Script().Requests("VQ_10031").size(), 1u);
    Click(list, "btnQuery");
    EXPECT_EQ(GridDriver(list).Cell(0, "DEPOTNAME"), "北京大兴物流仓");
}

TEST_F(PickUpDetails, ARefusedChangeLeavesTheCardAndTheList)
{
    Config().ComboxChooseDepotFlag = true;
    Script().RefuseNext("151003", "已开始备货");
    auto* list = Open<TVQFrameQueryPick>();
    OpenWare(list, "TEA01", [](QDialog& details) {
        ClickInto(Child(&details, "DEPOTNAME"), "btnEdit", [](QDialog& edit) {
            // The setting offers the depots as a drop-down list, where End goes to the last one,
            // D07.
            QTest::keyClick(edit.focusWidget(), Qt::Key_End);
            Click(&edit, "btnOk");
            EXPECT_TRUE(edit.isVisible());
        });
        EXPECT_EQ(CellValue(details, "DEPOTNAME"), "上海浦东中心仓");
    });
    EXPECT_EQ(Script().Requests("151003").at(0).fields.Text("DEPOTID"), "D07");
    EXPECT_EQ(BoxTexts().constLast(), "修改提货仓库失败,原因:已开始备货");
    EXPECT_EQ(GridDriver(list).Cell(0, "DEPOTNAME"), "上海浦东中心仓");
}

TEST_F(PickUpDetails, AChangeWhoseAnswerIsLostIsToldAndAsksBeforeItGoesOutAgainWhateverThePassword)
{
    Script().LoseAnswerOfNext("151003", false);
    auto* list = Open<TVQFrameQueryPick>();
    OpenWare(list, "TEA01", [this](QDialog& details) {
        ClickInto(Child(&details, "PICKPWD"), "btnEdit", [this](QDialog& edit) {
            Type(&edit, "edtTHPass", "new");
            Click(&edit, "btnOk");
            EXPECT_TRUE(ShowsUnknownOutcome("提货信息修改结果未知:服务器连接断开", LogKind::Order));
            EXPECT_TRUE(edit.isVisible());

            RefuseSecondSends();
            // Another password does not make it another change: the question goes by the
            // application's number, 300003.
            Type(&edit, "edtTHPass", "other");
            Click(&edit, "btnOk");
            EXPECT_TRUE(AskedBeforeSendingAgain("提货单300003的修改"));
            EXPECT_TRUE(edit.isVisible());
            edit.reject();
        });
    });
    EXPECT_EQ(Script().Requests("151003").size(), 1u);
    // Joining the entries lets one search show that the password is in no line of the order log.
    EXPECT_FALSE(LogTexts(LogKind::Order).join('|').contains("new"));
}

TEST_F(PickUpDetails, AMailedApplicationOfTheHistoryHasItsStockAndItsTrackingPage)
{
    auto* list = Open<TVQFrameQueryHisPick>();
    list->edtBeginDate->SetDate(Today().addDays(-30));
    Click(list, "btnQuery");
    EXPECT_THAT(GridDriver(list).Column("STATUS"), ElementsAre("已申请", "已发货", "出库完毕"));
    SaveScreen(list, "delivery_history");

    OpenWare(list, "TEA02", [](QDialog& details) {
        EXPECT_THAT(Cells(details, "sbxPickInfo"), Contains("收货人=张明"));
        EXPECT_FALSE(details.findChild<QWidget*>("btnEdit"));
        SaveScreen(&details, "delivery_details_mailed");
        Pages(details)->setCurrentIndex(1);
        EXPECT_THAT(GridDriver(&details).Column("NUM"), ElementsAre("40"));
        SaveScreen(&details, "delivery_details_stock");
        Pages(details)->setCurrentIndex(2);
        auto* page = Child<WebView>(&details, "WebBrowser");
        // %E9%80%92 is 递 in UTF-8, the end of the company's name, so the name is encoded before it
        // enters the address.
        EXPECT_TRUE(page->Address().endsWith("%E9%80%92&number=KD300002"));
        SavePage(page, "delivery_details_tracking");
    });
    for (const char* historyQuery : {"VQ_10008", "VQ_10034"})
        EXPECT_EQ(Script().Requests(historyQuery).at(0).fields.Text("WATERID"), "300002");
}

TEST_F(PickUpDetails, TheDescriptionDecidesTheCellsAndAParcelWithoutNumberHasNoPage)
{
    // With PICKTYPE 1 a row needs 1 in its Kind list, so kind 0, the row without a kind and the
    // note drop out. ZeroHide drops 0.00, and the row without a caption gives no cell. Dict turns
    // 1 into b; x is not in it, so that cell stays with an empty value.
    PutTextFile(LibraryFile("XMLS/PickInfo.xml"), R"(<Root>
        <row Kind="0" Caption="other kind"/> <row Caption="no kind"/> <note Kind="1"/>
        <row Kind="1" Caption="zero" FieldName="ZERO" ZeroHide="Y"/> <row Kind="1" FieldName="TEXT" ZeroHide="Y"/>
        <row Kind="0,1" Caption="listed" FieldName="PICKTYPE" Dict="0=a,1=b" ZeroHide="Y"/>
        <row Kind="1" Caption="unlisted" FieldName="TEXT" Dict="0=a,1=b"/></Root>)");
    const OnDialog drive([](QDialog& details) {
        EXPECT_THAT(Cells(details, "sbxPickInfo"), ElementsAre("listed=b", "unlisted="));
        EXPECT_THAT(Cells(details, "sbxSpecInfo"), IsEmpty());
        Pages(details)->setCurrentIndex(2);
        // The application names a company but no parcel number, so the panel takes the web page's
        // place.
        EXPECT_TRUE(Child(&details, "pnlExpress")->isVisible());
        EXPECT_TRUE(Child(&details, "FrameWeb")->isHidden());
    });
    const FieldList application{{"PICKTYPE", 1}, {"ZERO", "0.00"}, {"TEXT", "x"}, {"EXPRESS_COMPANY", "快递"}};
    CreateForm<TfrmVQPickUpMore>(application, PickList::Today)->ShowModal();
    EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(PickUpDetails, WithoutDescriptionsTheCardIsEmptyAndTheStylesRemain)
{
    for (const char* name : {"XMLS/PickInfo.xml", "XMLS/SpecInfo.xml"})
        ASSERT_TRUE(QFile::remove(ResolvePath(LibraryFile(name))));
    OpenWare(Open<TVQFrameQueryPick>(), "TEA01", [](QDialog& details) {
        EXPECT_THAT(Cells(details, "sbxPickInfo"), IsEmpty());
        // The styles do not come from the descriptions, so this card keeps its cell.
        EXPECT_THAT(Cells(details, "sbxSpecInfo"), ElementsAre("整箱装=2"));
    });
}

TEST_F(PickUpDetails, ThePactsDetailsFollowTheCurrentRowWithOneQueryEach)
{
    auto* screen = Open<TVQFrameQueryGetMoney>();
    const GridDriver items(Child(screen, "FrametMoneyMore"));
    EXPECT_THAT(items.Column("AMOUNT"), ElementsAre("3,840.00"));
    GridDriver(screen->cxGrid).ClickCell(1, "WAREID");
    EXPECT_THAT(items.Column("AMOUNT"), ElementsAre("10,800.00", "20.00"));
    const auto requests = Script().Requests("VQ_10036");
    // One query for the first row on opening and one for the clicked row.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests.back().fields.Text("MATCHNO"), "P300002");
    SaveScreen(screen, "delivery_pacts");
}

} // namespace
