/*
 * Runs the pick-up screen against the sandbox exchange: a click on a ware opens the application
 * dialog, where a test enters counts, a depot and passwords or a delivery by mail, and presses OK.
 * The results are read at both ends, from the request bodies and accounts at the exchange and from
 * the boxes, the order log and the grid on the screen. Tests write their settings before the
 * dialog opens, though the screen itself is already open by then. The figures build on the sample
 * data, where 960 of 1000 TEA01 can be picked up.
 */
#include "tests/support/testing.h"

#include "controls/edits/combo_box.h"
#include "platform/code_page.h"
#include "sandbox/exchange/delivery/pick_ups.h"
#include "screens/trading/delivery/pick_frames.h"
#include "tests/screens/support/level_picker_driver.h"
#include "tests/screens/trading/delivery/delivery_test.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>
#include <qpa/qwindowsysteminterface.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PickUp : public DeliveryTest {
protected:
    // The dialog starts with this depot, so the call has to come before OpenWare.
    static void RememberDepot(const QString& id, const QString& name)
    {
        Config().WriteString("Depot", "LastDepotID", id);
        Config().WriteString("Depot", "LastDepotName", name);
    }

    /// The last cell's editor is left open.
    static void EnterCounts(QDialog& pickUp, const QStringList& counts)
    {
        ClickInto(&pickUp, "Q7BitBtn1", [&](QDialog& dialog) {
            auto* grid = Child<QTableWidget>(&dialog, "Grid");
            // Each entry belongs to the table row of the same index; the count stands in the last
            // column, and an empty text leaves that specification out.
            for (int row = 0; row < counts.size(); ++row) {
                grid->setCurrentCell(row, grid->columnCount() - 1);
                Type(&dialog, "edtCount", counts[row]);
            }
            SaveScreen(&dialog, "delivery_specification");
            // click() does not move the focus as a mouse press can, so the dialog has to take the
            // last count from the open editor itself.
            Child<QAbstractButton>(&dialog, "btnOk")->click();
        });
        // The tests go on typing in the pick-up dialog, so it is made the active window again.
        pickUp.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pickUp));
    }

    static void EnterPassword(QDialog& dialog, const QString& password, const QString& repeated)
    {
        Type(&dialog, "edtTHPass", password);
        Type(&dialog, "edtTHPass2", repeated);
    }

    /// The fields after the header, with "|", ":" and ";" for the bytes 1, 2 and 3.
    QStringList Bodies()
    {
        QStringList bodies;
        // The separators are replaced after decoding, and the first double one ends the header;
        // what follows is kept whole.
        for (const exchange::Received& request : Script().Requests(exchange::PICK_APPLY))
            bodies
                << FromCodePage(request.body).replace('\1', '|').replace('\2', ':').replace('\3', ';').section("||", 1);
        return bodies;
    }

    QString Pickable() const
    {
        return GridDriver(screen).Cell(GridDriver(screen).FindRow("WAREID", "TEA01"), "ENABLEPICKNUM");
    }

    TVQFramePick* screen = Open<TVQFramePick>();
};

TEST_F(PickUp, AMapAddressThatIsNoWebAddressIsRefused)
{
    Config().WareMapUrl = "javascript:alert(1)";
    OpenWare(screen, "TEA01", [](QDialog& dialog) {
        Click(&dialog, "btnMap");
        for (const WebView* page : dialog.findChildren<WebView*>("WB"))
            EXPECT_TRUE(page->window()->isHidden());
        Click(&dialog, "btnCancel");
    });
    EXPECT_THAT(BoxTexts(), ElementsAre("网页地址[javascript:alert(1)]无效,只能打开http或https地址!"));
}

TEST_F(PickUp, TheMapOpensOverTheWindowThatAsked)
{
    // On a desktop's screen there is room for the page below the button, where it stood and reached the bottom edge.
    QScreen* display = QGuiApplication::primaryScreen();
    const QRect usual = display->geometry();
    // Qt queues the geometry change, and the flush delivers it before a dialog is placed by the
    // new size.
    const auto resizeScreen = [display](const QRect& geometry) {
        QWindowSystemInterface::handleScreenGeometryChange(display, geometry, geometry);
        QWindowSystemInterface::flushWindowSystemEvents();
    };
    resizeScreen({0, 0, 1920, 1080});
    OpenWare(screen, "TEA01", [](QDialog& dialog) {
        dialog.move(200, 150);
        Click(&dialog, "btnMap");
        QWidget* page = dialog.findChildren<WebView*>("WB").constLast()->window();
        EXPECT_FALSE(page->isHidden());
        // Centres of frames of even and odd sizes differ by the pixel that rounding gives each.
        EXPECT_LE((page->frameGeometry().center() - dialog.frameGeometry().center()).manhattanLength(), 4)
            << page->frameGeometry().center().y() << " " << dialog.frameGeometry().center().y();
        page->close();
        Click(&dialog, "btnCancel");
    });
    // The screen belongs to the whole process, so later tests need its usual size back.
    resizeScreen(usual);
}

TEST_F(PickUp, FetchingInPersonTakesTheDepotFromTheMapAndShowsInTheNextQuery)
{
    SaveScreen(screen, "delivery_pick");
    OpenWare(screen, "TEA01", [](QDialog& dialog) {
        // Three of the first specification and two of the third make 43 pieces: 3 * 1 + 2 * 20.
        EnterCounts(dialog, {"3", "", "2"});
        ChooseOnPage(dialog, "btnMap", "D04.click()", "delivery_map");
        // The mask shows seven signs, blank included, while the request carries the password
        // without the blank.
        EnterPassword(dialog, " secret", " secret");
        for (const char* edit : {"edtTHPass", "edtTHPass2"})
            EXPECT_EQ(Child<QLineEdit>(&dialog, edit)->displayText(), "*******") << edit;
        EXPECT_EQ(EditText(dialog, "edtSpec"), "标准装(3)  整箱装(2)  ");
        EXPECT_EQ(EditText(dialog, "edtDepot"), "杭州西湖茶叶仓");
        SaveScreen(&dialog, "delivery_pick_up_in_person");
        Click(&dialog, "btnOk");
    });
    EXPECT_THAT(Bodies(), ElementsAre("WAREID=TEA01|DEPOTID=D04|PICKNUM=43|PICKTYPE=0|PICK_STYLE=TEA01-1:3;TEA01-3:2|"
                                      "PICKNAME=王强|PICKCARDNO=310000198001010000|CARNO=沪A00001|PICKTEL=13800000003|"
                                      "PICKPWD=secret|PICKFLAG=P|"));
    EXPECT_THAT(BoxTexts(), ElementsAre("确定要提交提货申请吗?", "提货申请已提交!"));
    EXPECT_THAT(LogTexts(LogKind::Order), ElementsAre("提货申请已提交!"));
    // 960 - 43 = 917, reckoned on the screen: the exchange has been asked only once so far.
    EXPECT_EQ(Pickable(), "917");
    EXPECT_EQ(Script().Requests(exchange::QUERY_PICKABLE).size(), 1u);

    screen->Page->setCurrentIndex(1);
    EXPECT_EQ(GridDriver(screen).Cell(0, "DEPOTNAME"), "杭州西湖茶叶仓");
    SaveScreen(screen, "delivery_pick_applications");
    screen->Page->setCurrentIndex(0);
    // Coming back to the first page queries again, so this 917 is the exchange's own figure.
    EXPECT_EQ(Pickable(), "917");
}

TEST_F(PickUp, AnApplicationHoldsItsGoodsBackAndTheNextQueryReadsAsTheHoldings)
{
    const auto row = [this] {
        const GridDriver grid(screen);
        const int tea = grid.FindRow("WAREID", "TEA01");
        return QStringList{grid.Cell(tea, "HOLDNUM"), grid.Cell(tea, "FROZENNUM"), grid.Cell(tea, "ENABLEPICKNUM")};
    };
    // The exchange's account in the same shape and order as the row, so the two lists can be
    // compared directly.
    const auto holding = [this] {
        const exchange::Holding held =
            Exchange().Run([](exchange::Venue& venue) { return venue.accounts.HoldingOf("100001", "TEA01"); });
        return QStringList{QString::number(held.quantity), QString::number(held.frozen), QString::number(held.Free())};
    };
    // The sample application of 40 waits at its depot.
    EXPECT_THAT(row(), ElementsAre("1000", "40", "960"));
    EXPECT_EQ(row(), holding());

    RememberDepot("D01", "上海浦东中心仓");
    OpenWare(screen, "TEA01", [](QDialog& dialog) {
        EnterCounts(dialog, {"10"});
        EnterPassword(dialog, "a", "a");
        Click(&dialog, "btnOk");
    });
    // The row's maximum goes down at once; the rest is the exchange's, as its next answer gives it.
    EXPECT_EQ(row().at(2), "950");
    screen->Page->setCurrentIndex(1);
    // Going to the other page and back brings the second query: 40 + 10 = 50 are frozen and 1000 -
    // 50 = 950 are free.
    screen->Page->setCurrentIndex(0);
    EXPECT_EQ(Script().Requests(exchange::QUERY_PICKABLE).size(), 2u);
    EXPECT_THAT(row(), ElementsAre("1000", "50", "950"));
    EXPECT_EQ(row(), holding());
}

TEST_F(PickUp, BorrowingByMailTakesTheCountFromThePageAndTheDepotByArea)
{
    // With these two settings btnMap opens the picker by area instead of the map's page.
    Config().DepotMapEnabled = true;
    Config().MapChooseDepotFlag = false;
    const Currency funds = Exchange().Available("100001");
    OpenWare(screen, "TEA01", [](QDialog& dialog) {
        // Passwords typed before the switch to mail have to stay out of the request; its body has
        // no PICKPWD.
        EnterPassword(dialog, "unsent", "unsent");
        Click(&dialog, "btnB");
        Click(&dialog, "radDG");
        ChooseOnPage(dialog, "Q7BitBtn1", "count.value = 7; choose.click()", "delivery_specification_page");
        EXPECT_EQ(EditText(dialog, "edtSpec"), "标准装(7)");
        // Freight for 7 pieces at 0.50 each; the account is charged just this 3.5 at the end.
        EXPECT_EQ(CellValue(dialog, "lbgFeerate"), "3.50");

        Click(&dialog, "btnMap");
        const LevelPickerDriver picker(&dialog);
        EXPECT_THAT(picker.Labels(), ElementsAre("北京市", "上海市", "浙江省", "广东省", "云南省"));
        picker.ClickLabels({"上海市", "市辖区"});
        SaveScreen(picker.Window(), "delivery_depot_picker");
        // Going back to the first level and choosing another province replaces the choice of
        // Shanghai, and the request names D07.
        picker.ShowTab(0);
        picker.ClickLabels({"云南省", "昆明市"});
        SaveScreen(picker.Window(), "delivery_depot_picker_last");
        picker.ClickLeaf("昆明普洱茶仓");
        SaveScreen(&dialog, "delivery_pick_up_by_mail");
        Click(&dialog, "btnOk");
    });
    EXPECT_THAT(Bodies(), ElementsAre("WAREID=TEA01|DEPOTID=D07|PICKNUM=7|PICKTYPE=1|PICK_STYLE=TEA01-1:7|"
                                      "RECV_ADDRESS=上海市市辖区浦东新区 示范路88号12层|RECV_NAME=张明|"
                                      "RECV_TEL=13800000001|PICKFLAG=B|"));
    EXPECT_EQ(Exchange().Available("100001"), funds - "3.5"_c);
}

TEST_F(PickUp, FaultsADeclinedQuestionAndARefusalKeepTheDialogAndChangeNothing)
{
    RememberDepot("D01", "上海浦东中心仓");
    Script().RefuseNext(exchange::PICK_APPLY, "仓库盘点中");
    OpenWare(screen, "TEA01", [this](QDialog& dialog) {
        EnterCounts(dialog, {"0"});
        EnterCounts(dialog, {"1"});
        // The comparison minds letter case, and the focus goes to the repeated password.
        EnterPassword(dialog, "a", "A");
        Click(&dialog, "btnOk");
        EXPECT_EQ(dialog.focusWidget()->objectName(), "edtTHPass2");
        EnterPassword(dialog, "a", "a");
        // The first press is answered no and sends nothing; the second is sent and refused. Hence
        // one request in the end and 960 unchanged.
        for (const bool answer : {false, true}) {
            onBox = [answer](const ShownBox&) { return answer; };
            Click(&dialog, "btnOk");
        }
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_THAT(BoxTexts(),
                ElementsAre("请至少为一种规格输入数量!", "两次输入的提货密码不一致!", "确定要提交提货申请吗?",
                            "确定要提交提货申请吗?", "提货申请失败,原因:仓库盘点中"));
    EXPECT_EQ(Bodies().size(), 1);
    EXPECT_EQ(Pickable(), "960");
}

TEST_F(PickUp, AnApplicationWhoseAnswerIsLostIsToldAndAsksBeforeItGoesOutAgain)
{
    RememberDepot("D01", "上海浦东中心仓");
    Script().CutAfterNext(exchange::PICK_APPLY);
    OpenWare(screen, "TEA01", [this](QDialog& dialog) {
        EnterCounts(dialog, {"1"});
        EnterPassword(dialog, "a", "a");
        Click(&dialog, "btnOk");
        EXPECT_TRUE(ShowsUnknownOutcome("提货申请结果未知:", LogKind::Order));
        EXPECT_TRUE(dialog.isVisible());

        // The cut ended the connection; only after a new login does the absence of a second
        // request show that the question held it back.
        LogIn();
        RefuseSecondSends();
        Click(&dialog, "btnOk");
        EXPECT_TRUE(AskedBeforeSendingAgain("提货申请(商品代码:TEA01,仓库:上海浦东中心仓,数量:1)"));
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_EQ(BoxTexts().count("确定要提交提货申请吗?"), 1);
    EXPECT_EQ(Bodies().size(), 1);
}

TEST_F(PickUp, ARememberedDepotThatDoesNotTakeTheWareIsRefused)
{
    RememberDepot("D04", "杭州西湖茶叶仓");
    OpenWare(screen, "WIN01", [](QDialog& dialog) {
        // No password is entered, yet the depot is what gets reported, as its check comes first.
        EnterCounts(dialog, {"1"});
        Click(&dialog, "btnOk");
        EXPECT_EQ(dialog.focusWidget()->objectName(), "edtDepot");
    });
    EXPECT_THAT(BoxTexts(), ElementsAre("请选择可受理该商品的提货仓库!"));
}

TEST_F(PickUp, TheListDropsADepotThatItLacksAndCancellingKeepsTheDepotButNotTheCounts)
{
    Config().ComboxChooseDepotFlag = true;
    Config().RentEnabled = false;
    // The list has no depot of this name, so nothing is selected and the first OK asks for a
    // depot.
    RememberDepot("D01", "旧名称");
    OpenWare(screen, "WIN01", [](QDialog& dialog) {
        EnterCounts(dialog, {"1"});
        EnterPassword(dialog, "a", "a");
        Click(&dialog, "btnOk");
        auto* depots = Child<TQ7ComboBox>(&dialog, "cmbDepot");
        EXPECT_THAT(depots->GetItems(),
                    ElementsAre("上海浦东中心仓", "上海宝山综合仓", "北京大兴物流仓", "广州黄埔港仓"));
        // End selects the last entry, D06, and Escape then closes the dialog with the choice kept.
        QTest::keyClick(depots, Qt::Key_End);
        EXPECT_TRUE(Child(&dialog, "btnB")->isHidden());
        SaveScreen(&dialog, "delivery_pick_up_depot_list");
        QTest::keyClick(depots, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isHidden());
    });
    EXPECT_THAT(Bodies(), IsEmpty());
    // Read from the file itself, so the depot has been written and not merely held in memory.
    EXPECT_EQ(IniFile(UserFile("Config.ini")).ReadString("Depot", "LastDepotID"), "D06");

    OpenWare(screen, "WIN01", [](QDialog& dialog) {
        EXPECT_EQ(Child<TQ7ComboBox>(&dialog, "cmbDepot")->GetText(), "广州黄埔港仓");
        // Entering nothing shows that the count of 1 from the cancelled dialog is gone: OK asks
        // for a quantity.
        EnterCounts(dialog, {});
    });
    EXPECT_THAT(BoxTexts(), ElementsAre("请选择可受理该商品的提货仓库!", "请至少为一种规格输入数量!"));
}

} // namespace
