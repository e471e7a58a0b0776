/*
 * Tests the pane's quote list: its tabs and blocks, pushed prices, sorting, fixed columns, the
 * layout file with its settings dialog, the user's own list and the grid's menu. Tests that need a
 * special layout write the file before Start, because the pane reads it while opening. Results are
 * taken from the model, from the subscriptions that reached the exchange, from the saved file and,
 * where painting matters, from the pixels on the screen.
 */
#include "tests/screens/framework/market/pane_test.h"

#include "controls/lists/skin_scroll_bar.h"
#include "controls/lists/vertical_sheet.h"
#include "core/params/texts.h"
#include "platform/files.h"
#include "screens/framework/market/market_layout.h"

#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>

using namespace testing;

namespace {

// Holds the cases that reading and saving must cope with: a hidden column, escaped characters in a
// name, a Visible that is absent or "yes" (both count as shown), an id without a value, and
// attributes such as Owner that have to survive a save. HoldNum is hidden and gets no column in
// the model, so the model's columns are ROW, WareID, WareName, NewPrice and Nothing, numbered from
// 0.
constexpr char LAYOUT[] = R"(<?xml version="1.0" encoding="GBK"?>
<Market FixedNum="1" DefaultSort="NewPrice" MarketChangeMode="1" Owner="desk">
  <col ID="WareID" Name="代码" AllowSort="1" Visible="1"/>
  <col ID="HoldNum" Name="库存" Visible="0" FieldType="3"/>
  <col ID="WareName" Name="A&amp;B &quot;&lt;" FontSize="9"/>
  <col ID="NewPrice" Name="最新" Format="-1" AllowSort="1" Visible="yes"/>
  <col ID="Nothing" Name="无" AllowSort="1"/>
</Market>)";

class QuoteList : public PaneTest {
public:
    void PushPrice(const QString& wareId, Currency price)
    {
        // Only the last price is changed. Feed settles afterwards, so the model can be checked as
        // soon as this returns.
        Feed([&](auto& feed) { feed.PushQuote(wareId, [&](exchange::FeedQuote& quote) { quote.last = price; }); });
    }

    /// What the screen shows of the cell; `grab` would paint it anew.
    QImage OnScreen(int row, int column) const
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        // visualRect counts from the viewport, while grabWindow counts from the window's corner,
        // so the corner has to be mapped to the panel first.
        const QPoint corner = grid->viewport()->mapTo(panel.get(), cell.topLeft());
        return panel->screen()
            ->grabWindow(panel->winId(), corner.x(), corner.y(), cell.width(), cell.height())
            .toImage();
    }

    static QString LayoutText() { return ReadTextFile(MarketLayoutFile()).value_or(QString()); }
};

TEST_F(QuoteList, OpensOnTheDefaultBlockAndFollowsTheTabs)
{
    Start();
    EXPECT_THAT(tabs->Tabs().Captions(), ElementsAre("全部商品", "自选", "农林产品", "名茶名酒"));
    EXPECT_THAT(TakeSubscriptions(), ElementsAre("Kind=0|BKList=01|"));
    EXPECT_THAT(Column("WareID").sliced(0, 3), ElementsAre("IDX01", "TEA01", "TEA02"));
    EXPECT_EQ(Cell("TEA01", "NewPrice"), "102.00");
    // 102 against a previous close of 100 is a rise of 2%. The flash test rests on the same close:
    // 103.5 gives LOSS=3.5.
    EXPECT_EQ(Cell("TEA01", "UpLoseRate"), "2.00%");
    EXPECT_EQ(MarkedButton(), "btnM");
    EXPECT_TRUE(grid->hasFocus());

    // The first tab stands for all goods of the category, so its one request names both blocks, in
    // the order of their tabs.
    tabs->SetTabIndex(0);
    EXPECT_THAT(TakeSubscriptions(), ElementsAre("Kind=0|BKList=02,01|"));
    EXPECT_EQ(Column("WareID").size(), 28);
    // The sum is not there as soon as the quotes are, so the label is waited for.
    EXPECT_TRUE(WaitFor([&] { return Child<QLabel>(frame, "lblSum")->text().contains("亿"); }));
    AdvanceTime(std::chrono::seconds(5));
    Feed([](auto& feed) { feed.Advance(1); });
    SaveScreen(frame, "market_list");

    // Another category brings its own block tabs, while the first two tabs stay.
    Child<TVerticalSheet>(frame, "CategorySheet")->SetTabIndex(1);
    EXPECT_THAT(tabs->Tabs().Captions(), ElementsAre("全部商品", "自选", "工业原料"));
    EXPECT_THAT(TakeSubscriptions(), ElementsAre("Kind=0|BKList=03|"));
    EXPECT_THAT(Failures() + BoxTexts(), IsEmpty());
}

TEST_F(QuoteList, APushedPriceFlashesAndReachesTheOrderEntryUnlessItIsAnIndex)
{
    Start();
    AdvanceTime(std::chrono::seconds(5));
    const int row = 1;
    const int priceColumn = 3;
    // A flash fills the cell with blue. The corner pixel lies outside the text, and without a
    // flash it has no blue at all.
    const auto flashes = [&] { return OnScreen(row, priceColumn).pixelColor(0, 0).blue() > 0; };
    // The first quotes may have made the cell flash too. Without this wait, an old flash could
    // pass for the one that the push below has to cause.
    EXPECT_TRUE(WaitFor([&] { return !flashes(); }));
    orderEntry.messages.clear();

    // The index is pushed first and must not be told to the order entry, so the single
    // notification expected below is that of TEA01.
    PushPrice("IDX01", 1600);
    PushPrice("TEA01", "103.5"_c);
    EXPECT_EQ(Cell("TEA01", "NewPrice"), "103.50");
    EXPECT_TRUE(WaitFor(flashes));
    EXPECT_THAT(TakeNotifications(NOTIFY_PUSHED_QUOTE), ElementsAre(Truly([](const QString& text) {
                    return text.startsWith("WAREID=TEA01\1") && text.contains("\1NP=103.5\1LOSS=3.5\1");
                })));
    AdvanceTime(std::chrono::seconds(2));
    EXPECT_TRUE(WaitFor([&] { return !flashes(); }));

    const int volumeColumn = 11;
    // A picture from before the push is compared, because the model's new value alone would not
    // prove that the cell was painted again.
    const QImage volume = OnScreen(row, volumeColumn);
    Feed([](auto& feed) { feed.PushQuote("TEA01", [](exchange::FeedQuote& quote) { quote.volume += 111; }); });
    EXPECT_TRUE(WaitFor([&] { return OnScreen(row, volumeColumn) != volume; }));
}

TEST_F(QuoteList, OnlyTheTraderMovesTheFocusToAnotherOrderWare)
{
    Start();
    // Down leaves the index for TEA01 and Up returns to the index, which is not reported. The
    // click then chooses TEA02, so just two wares are notified.
    Press(Qt::Key_Down);
    Press(Qt::Key_Up); // The index.
    FocusWare("TEA02");
    EXPECT_THAT(TakeNotifications(NOTIFY_SELECT_WARE), ElementsAre("TEA01", "TEA02"));

    Choose("popGrid", "UpLoseRate");
    ClickHeader("UpLoseRate");
    EXPECT_EQ(Column("WareID").constFirst(), "TEA08");
    // At 109, TEA01 is 9% above its close of 100 and passes TEA08, which moves the rows while
    // another ware has the focus.
    PushPrice("TEA01", 109);
    EXPECT_THAT(Column("WareID").sliced(0, 2), ElementsAre("TEA01", "TEA08"));
    // Sorting, a reloaded layout and reloaded base data can all shift rows under the focus. None
    // of them may count as a choice, so the order entry must hear nothing.
    grid->LoadLayout(MarketLayoutFile());
    SendNotification(MarketWindow, NOTIFY_LOAD_BASE_DATA);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_THAT(TakeNotifications(NOTIFY_SELECT_WARE), IsEmpty());
}

TEST_F(QuoteList, SortsOnlyBySortableColumnsAndAgreesWithItsArrowAfterAReload)
{
    PutTextFile(MarketLayoutFile(), LAYOUT);
    Start();
    const QStringList byPrice = Column("WareID");
    EXPECT_EQ(byPrice.first(), "TEA07");
    // None of these may sort: the row number, a column without AllowSort, and one that allows it
    // but has no value to sort by.
    for (const char* id : {"ROW", "WareName", "Nothing"})
        ClickHeader(id);
    // The reload sorts by DefaultSort again. Equal orders before and after show that the three
    // clicks left no sorting behind.
    grid->LoadLayout(MarketLayoutFile());
    EXPECT_EQ(Column("WareID"), byPrice);
    // Column 3 is NewPrice, so the arrow stands at the column that the rows are really sorted by.
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), "最新↑");
    EXPECT_THAT(Column("Nothing"), Each(QString()));
}

TEST_F(QuoteList, FixedColumnsNeitherScrollNorMove)
{
    Start();
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    // A column that is scrolled out is not among the shown ones: after two steps the price in
    // column 3 is gone, and the rate comes right after the fixed columns.
    EXPECT_THAT(ColumnIds().sliced(0, 4), ElementsAre("ROW", "WareID", "WareName", "UpLoseRate"));
    // Tries to drop a later column between the fixed ones, at position 1. The check after
    // scrolling to the end shows that it was not let in.
    grid->horizontalHeader()->moveSection(6, 1);
    grid->MidBar()->triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_THAT(ColumnIds().sliced(0, 3), ElementsAre("ROW", "WareID", "WareName"));
    // The columns left on the screen fit into the view, so the last one can be seen whole at the
    // end of the scroll range.
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());

    // A column that is scrolled out keeps its width in the file.
    const std::optional<MarketLayout> before = ReadMarketLayout(MarketLayoutFile());
    ASSERT_TRUE(grid->SaveLayout(MarketLayoutFile()));
    EXPECT_EQ(ReadMarketLayout(MarketLayoutFile())->Columns[2].Width, before->Columns[2].Width);
}

TEST_F(QuoteList, SavingKeepsHiddenColumnsAndUnknownAttributes)
{
    PutTextFile(MarketLayoutFile(), LAYOUT);
    Start();
    // Puts NewPrice, the model's column 3, in front of WareName. The model's numbers do not change
    // with a move, so the width on the next line still goes to NewPrice.
    grid->horizontalHeader()->moveSection(3, 2);
    grid->setColumnWidth(3, 123);
    Choose("popGrid", "SaveGrid");
    EXPECT_THAT(BoxTexts(), ElementsAre(MessageText("m2104")));

    // Loading builds the columns in the saved order, so NewPrice is now column 2, with its width
    // of 123, and WareName is column 3.
    grid->LoadLayout(MarketLayoutFile());
    EXPECT_THAT(ColumnIds(), ElementsAre("ROW", "WareID", "NewPrice", "WareName", "Nothing"));
    EXPECT_EQ(grid->columnWidth(2), 123);
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), "A&B \"<");
    // The last text belongs to HoldNum, which the grid does not hold. A save that wrote just the
    // grid's columns would lose it, as well as Owner and FontSize.
    for (const char* kept :
         {R"(DefaultSort="NewPrice")", R"(Owner="desk")", R"(FontSize="9")", R"(Visible="0" FieldType="3")"})
        EXPECT_TRUE(LayoutText().contains(kept)) << kept;
}

TEST_F(QuoteList, ADamagedLayoutIsReportedAndTheRestIsSetUp)
{
    PutTextFile(MarketLayoutFile(), "<Market><col");
    Start();
    // The quotes are subscribed all the same: a layout that cannot be read must not stop the rest
    // of the pane.
    EXPECT_THAT(TakeSubscriptions(), ElementsAre("Kind=0|BKList=01|"));
    const OnDialog settings([](QDialog& dialog) { EXPECT_FALSE(Child(&dialog, "btnOk")->isEnabled()); });
    Click(frame, "btnSet");
    const QString error = "配置文件[" + MarketLayoutFile() + "]格式不正确!";
    // The error comes twice, once when the pane opens and once when the settings are opened.
    EXPECT_THAT(BoxTexts(), ElementsAre(error, error));
    // The file stays as it was, so the user can still repair it by hand.
    EXPECT_EQ(LayoutText(), "<Market><col");
}

// Nested below its columns, or in an element beside its root, a layout is none that the program writes: saved again,
// each level would be written indented, 10,000 levels in 200 MB.
TEST_F(QuoteList, ALayoutNestedBelowItsColumnsIsReportedAndNeverSaved)
{
    // Makes one chain of elements 10,000 deep out of just 70,000 characters: 3 for each opening
    // tag and 4 for each closing one.
    const QString deep = QString("<a>").repeated(10'000) + QString("</a>").repeated(10'000);
    const QString belowAColumn = "<Market><col ID=\"WareID\">" + deep + "</col></Market>";
    PutTextFile(MarketLayoutFile(), belowAColumn);
    Start();
    // While the pane opens, the error becomes a message box. Called directly, as below, LoadLayout
    // throws it instead.
    EXPECT_THAT(BoxTexts(), ElementsAre("配置文件[" + MarketLayoutFile() + "]格式不正确!"));
    // The second text has a sound Market element and the deep chain in an element beside it, so
    // looking below the root alone would miss it.
    for (const QString& nested : {belowAColumn, "<Market><col ID=\"WareID\"/></Market><b>" + deep + "</b>"}) {
        PutTextFile(MarketLayoutFile(), nested);
        EXPECT_THROW(grid->LoadLayout(MarketLayoutFile()), Error);
        EXPECT_THROW(grid->SaveLayout(MarketLayoutFile()), Error);
        // The unchanged text shows that SaveLayout threw before it wrote anything.
        EXPECT_EQ(LayoutText(), nested);
    }
}

TEST_F(QuoteList, TheSettingsDialogMovesAndShowsColumnsOutsideTheFixedOnes)
{
    PutTextFile(MarketLayoutFile(), LAYOUT);
    Start();
    // The handler must be set before Choose opens the dialog, and it runs within that call. The
    // columns can therefore be checked right after it.
    const OnDialog settings([&](QDialog& dialog) {
        auto* rows = Child<QTableView>(&dialog, "DBGrid");
        EXPECT_FALSE(Child(&dialog, "btnUp")->isEnabled());
        rows->setCurrentIndex(rows->model()->index(1, 2));
        Click(&dialog, "btnDown");
        EXPECT_FALSE(Child(&dialog, "btnOk")->isEnabled());
        QTest::keyClick(rows, Qt::Key_Space);
        Click(&dialog, "btnUp");
        Click(&dialog, "btnUp");
        // Nine is more than the layout's five columns, and the file ends up with FixedNum="5".
        Child<QSpinBox>(&dialog, "edtFixedNum")->setValue(9);

        // Answers the box after the first OK with false. The dialog then stays open and the file
        // keeps its old contents, so the same dialog can be confirmed again.
        onBox = [](const ShownBox&) { return false; };
        Click(&dialog, "btnOk");
        // Runs of white space are made equal on both sides, so a different line break does not
        // count as a change.
        EXPECT_EQ(LayoutText().simplified(), QString(LAYOUT).simplified());
        onBox = {};
        Click(&dialog, "btnOk");
    });
    Choose("popGrid", "UserSet");
    EXPECT_THAT(ColumnIds(), ElementsAre("ROW", "WareID", "WareName", "NewPrice", "HoldNum", "Nothing"));
    EXPECT_TRUE(LayoutText().contains(R"(FixedNum="5" DefaultSort="NewPrice" MarketChangeMode="1")"));
}

TEST_F(QuoteList, CancellingTheSettingsChangesNothing)
{
    Start();
    const QString before = LayoutText();
    const OnDialog settings([](QDialog& dialog) {
        // Something has to be altered before the cancel, or an unchanged file would prove nothing.
        Child<QSpinBox>(&dialog, "edtFixedNum")->setValue(3);
        SaveScreen(&dialog, "market_settings");
        Click(&dialog, "btnCancel");
    });
    Click(frame, "btnSet");
    EXPECT_EQ(LayoutText(), before);
}

TEST_F(QuoteList, TheOwnListIsStoredAndSubscribedByWare)
{
    // Puts the own list behind the blocks, at index 3 of the four tabs. It has to be set before
    // Start, which builds the tabs.
    GetSelfParams().Config.CustomBKLast = true;
    Start();
    EXPECT_FALSE(MenuItem("popGrid", "m_DelCustom")->isVisible());
    // TEA02 is added twice but must be stored once, as the subscription and the section's values
    // below show.
    for (const char* ware : {"TEA02", "WIN01", "TEA02"}) {
        FocusWare(ware);
        Choose("popGrid", "m_AddCustom");
    }
    // Drops what was subscribed so far, so that the next call returns just what F6 causes.
    TakeSubscriptions();
    Press(Qt::Key_F6);
    EXPECT_EQ(tabs->GetTabIndex(), 3);
    // The own list is asked for by ware, each id with its block in front, not by block as the
    // other tabs are.
    EXPECT_THAT(TakeSubscriptions(), ElementsAre("Kind=0|WareList=01TEA02,01WIN01"));

    // Removes the focused ware, here TEA02, from the grid and from the stored section alike.
    Choose("popGrid", "m_DelCustom");
    EXPECT_THAT(Column("WareID"), ElementsAre("WIN01"));
    EXPECT_THAT(GetSelfParams().Config.ReadSectionValues("Custom"), ElementsAre("01WIN01"));
    TakeSubscriptions();
    Choose("popGrid", "m_DelCustom");
    // With the last ware gone there is nothing to ask for, so no request with an empty list may be
    // sent.
    EXPECT_THAT(TakeSubscriptions(), IsEmpty());

    // With no ware to show, the four buttons and the Return key each bring the same message, five
    // in all, and the view stays at the list.
    for (const char* button : {"btnK", "btnX", "btnLastK", "btnF10"})
        Click(frame, button);
    Press(Qt::Key_Return);
    EXPECT_EQ(BoxTexts(), QStringList(5, MessageText("m2098")));
    EXPECT_EQ(ShownView(), "Grid");
}

TEST_F(QuoteList, AShortcutWorksBeforeAnyMenuHasBeenShown)
{
    GetSelfParams().Config.CustomBKLast = true;
    Start();
    // Neither MenuItem nor Choose may come before this key: both announce the menu's opening,
    // which is just what this test has to do without.
    Press(Qt::Key_F6);
    EXPECT_EQ(tabs->GetTabIndex(), 3);
}

TEST_F(QuoteList, TheFirstRightClickOpensTheMenuWithItsItemsSetForTheList)
{
    Start();
    // Sends the signal that a right click leads to, with a position in the viewport's coordinates.
    emit grid->customContextMenuRequested(grid->viewport()->rect().center());
    auto* menu = Child<QMenu>(frame, "popGrid");
    ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); }));
    EXPECT_TRUE(Child<QAction>(menu, "m_AddCustom")->isVisible());
    EXPECT_FALSE(Child<QAction>(menu, "m_DelCustom")->isVisible());
    EXPECT_FALSE(Child<QAction>(menu, "ExitFullScreen")->isEnabled());
    // The menu has to be sized for the items as they are set now. Sized before that, it could
    // leave some of them outside its rectangle.
    EXPECT_TRUE(menu->rect().contains(menu->actionGeometry(Child<QAction>(menu, "UserSet"))));
    SaveScreen(menu, "market_grid_menu");
    menu->close();
}

TEST_F(QuoteList, TheGridIsSkinnedFromTheStripsBesideTheLibraryWhenNoneWereLoaded)
{
    // The images are shared beyond one test and may have been loaded by an earlier one, so they
    // are cleared before the grid is made.
    GetScrollBarRes() = {};
    Start();
    EXPECT_TRUE(GetScrollBarRes().loaded);
    EXPECT_TRUE(grid->findChild<TSkinScrollBar*>());
}

TEST_F(QuoteList, ARefusedRequestIsSkippedAndTheNextLoadKeepsTheTab)
{
    // Set before Start, so that the refusal meets a request made while the pane opens. The failure
    // is noted once and the category sheet is not built.
    Script().RefuseNext(0xF003, "忙");
    Start();
    EXPECT_EQ(Failures().size(), 1);
    EXPECT_EQ(frame->findChild<TVerticalSheet*>(), nullptr);
    tabs->SetTabIndex(2);

    SendNotification(MarketWindow, NOTIFY_LOAD_BASE_DATA);
    EXPECT_NE(frame->findChild<TVerticalSheet*>(), nullptr);
    // The load may send more than one request, so the last one counts. It asks for the block of
    // tab 2, which was chosen while the data was incomplete.
    EXPECT_EQ(TakeSubscriptions().constLast(), "Kind=0|BKList=02|");
    EXPECT_EQ(Cell("FRT01", "NewPrice"), "50.12");
}

} // namespace
