/*
 * Tests the grid list against a small stock table: columns built from a description, sorting,
 * filters, checks, row actions, pushed updates, exports and saved layouts. The list holds the
 * records and the frame's own filter text, while the model adds header filters and sort order on
 * top, so tests check both what is stored and what is seen. Input goes through real clicks on
 * cells, headers and menus where possible, and the results are read back as column texts. Layout
 * tests reopen the list to see what was kept.
 */
#include "tests/screens/framework/list_test.h"

#include "controls/theme/theme.h"
#include "platform/files.h"
#include "screens/framework/grid/grid_header.h"
#include "tests/support/read_xls.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QListView>
#include <QRandomGenerator>
#include <QScrollBar>

using testing::ElementsAre;
using testing::IsEmpty;
using enum FilterOperator;

namespace {

class GridTest : public ListTest {
public:
    // Many expected values rest on these rows: A1, A2, B1 and B2 in this order, with NUM 9, 100,
    // 20 and -3, which add up to 126.
    GridTest() { AddStock(); }

    QString Total(const QString& field) const { return Model().SummaryText(Model().ColumnOf(field)); }

    // Opens the filter list by its header button and clicks the entry found by its text. A failed
    // assertion leaves just this helper, so the calling test would go on.
    void ChooseFilterValue(const QString& field, const QString& text)
    {
        auto* header = list->findChild<GridHeader*>();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          header->FilterButton(Model().ColumnOf(field)).center());
        auto* values = Child<QListView>(QApplication::activePopupWidget(), "FilterValues");
        const QModelIndexList found = values->model()->match(values->model()->index(0, 0), Qt::DisplayRole, text);
        ASSERT_THAT(found, testing::SizeIs(1));
        QTest::mouseClick(values->viewport(), Qt::LeftButton, {}, values->visualRect(found.front()).center());
    }
};

// The index picks the condition line by the order in which findChildren returns the boxes. An
// empty column leaves that choice untouched, as needed in the dialog that belongs to one column.
void SetCondition(QWidget* dialog, int index, const QString& column, const QString& op, const QString& value)
{
    if (!column.isEmpty())
        dialog->findChildren<QComboBox*>("cmbColumn").at(index)->setCurrentText(column);
    dialog->findChildren<QComboBox*>("cmbOperator").at(index)->setCurrentText(op);
    dialog->findChildren<QComboBox*>("cmbValue").at(index)->setEditText(value);
}

} // namespace

TEST_F(GridTest, FollowsItsDescription)
{
    const GridDriver grid = Grid();
    EXPECT_FALSE(grid.VisibleFields().contains("SECRET"));
    // The heading of NAME has nine characters, giving 9 * 12 + 25 = 133.
    EXPECT_EQ(grid.View()->columnWidth(Model().ColumnOf("NAME")), 9 * 12 + 25);
    EXPECT_THAT(grid.Column("BUYORSAL"), ElementsAre("买入", "卖出", "卖出", "买入"));
    EXPECT_EQ(grid.CellColor(3, "BUYORSAL"), ToQColor(Theme().UI_COLOR_RED));
    EXPECT_EQ(grid.CellColor(1, "BUYORSAL"), ToQColor(clGreen));
    EXPECT_THAT(grid.Column("PRICE"), ElementsAre("10.50", "市价", "7.25", "2.25"));
    EXPECT_EQ(grid.Cell(0, "OPT"), "撤单");
    EXPECT_EQ(Model().Columns()[Model().ColumnOf("TOOLS")].glyphs.size(), 2u);
    // The 5 under PRICE equals 10.50 + 7.25 + 2.25 = 20 spread over four rows, while NUM is a
    // plain sum.
    EXPECT_THAT((QStringList{Total("ID"), Total("PRICE"), Total("NUM")}), ElementsAre("合计", "5", "126"));
    // The grid's own entry replaces the default one, whose columns fill the view.
    EXPECT_FALSE(list->cxGridDBTableView->Options().columnsAutoWidth);

    grid.ClickCell(2, "CHECK");
    grid.ClickHeader("NUM");
    Model().SetFilter({.conditions = {{"NUM", Greater, {"0"}}}});
    list->Q7ContainerTool->show();
    // Lets the layout settle after the tool bar appears, before the picture is taken.
    QCoreApplication::processEvents();
    SaveScreen(panel.get(), "grid_column_kinds");
}

TEST_F(GridTest, ValuesThatDoNotFitBecomeZeroAndTextsAreCutBetweenCharacters)
{
    // Field names ignore case and the first one wins, so num=1.5 beats NUM=7 and, not being an
    // integer, becomes 0. An empty PRICE turns into null and the unknown OTHER does no harm.
    list->AddRow(Row("num=1.5|ID=" + QString(60, u'x') + "|NAME=a龙井绿茶|PRICE=|NUM=7|OTHER=1"));
    const GridRow row = list->GridData().RowAt(4);
    EXPECT_EQ(row["NUM"], Value(std::int64_t{0}));
    EXPECT_EQ(row.Text("ID").size(), 50);
    EXPECT_EQ(row.Text("NAME"), "a龙井绿");
    EXPECT_TRUE(row["PRICE"].IsNull());
}

TEST_F(GridTest, DescribedSortOrderAndTemplateVariablesApply)
{
    OpenList("Sorted");
    for (const char* row : {"NUM=9", "NUM=100|TRADERID=own", "NUM=20"})
        list->AddRow(Row(row));
    // Numeric descending order; as text, 9 would come first. Rows without a TRADERID receive
    // 100001, while the row that brings its own value keeps it.
    EXPECT_THAT(Grid().Column("NUM"), ElementsAre("100", "20", "9"));
    EXPECT_THAT(Grid().Column("TRADERID"), ElementsAre("own", "100001", "100001"));
    Grid().ClickHeader("NUM");
    EXPECT_EQ(Grid().Cell(0, "NUM"), "100") << "without ColFilter a column does not sort";
}

TEST_F(GridTest, DescriptionThatMakesNoDataSetIsReportedToTheHost)
{
    list->SetFunctionCode("Twice");
    EXPECT_FALSE(list->Formatter->Formatted());
    EXPECT_TRUE(list->Formatter->PopupMenu().isEmpty());
    // One report, not several, although the formatting fails as a whole. The list stays usable
    // enough to be asked for its menu, which is empty.
    ASSERT_THAT(Reports(ReportKind::GridError), testing::SizeIs(1));
    EXPECT_TRUE(Reports(ReportKind::GridError).at(0).contains("数据集创建失败!"));
}

TEST_F(GridTest, ActionGetsTheRowThatIsSeenAfterSortingAndFiltering)
{
    QStringList actedOn;
    list->SetRowAction([&](const GridRow& row) { actedOn << row.Text("ID"); });
    const GridDriver grid = Grid();
    // The first click sorts upwards by NUM (-3, 9, 20, 100) and the second downwards. With the
    // filter on 卖出 this leaves A2 above B1, so a position taken from the stored order would act on
    // the wrong record.
    grid.ClickHeader("NUM");
    EXPECT_THAT(grid.Column("ID"), ElementsAre("B2", "A1", "B1", "A2"));
    grid.ClickHeader("NUM");
    ChooseFilterValue("BUYORSAL", "卖出");
    EXPECT_THAT(grid.Column("ID"), ElementsAre("A2", "B1"));
    EXPECT_EQ(Total("NUM"), "120");

    grid.ClickCell(1, "OPT");
    grid.ClickCell(0, "TOOLS");
    grid.ClickCell(1, "STAR");
    grid.DoubleClickCell(0, "NAME");
    grid.DoubleClickCell(0, "CHECK");
    grid.ClickCell(1, "NAME");
    // The first three clicks hit links or icons and the fourth entry comes from the double click
    // on NAME. A double click on the check box and a single click on NAME add nothing, but the
    // latter makes B1 current, which must survive clearing the filter.
    EXPECT_THAT(actedOn, ElementsAre("B1", "A2", "B1", "A2"));

    Click(list, "btnClearFilter");
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(list->CurrentRow()->Text("ID"), "B1");
}

TEST_F(GridTest, DoubleClickOnALinkActsOnce)
{
    int actions = 0;
    list->SetRowAction([&](const GridRow&) { ++actions; });
    Grid().DoubleClickCell(0, "OPT");
    EXPECT_EQ(actions, 1);
}

TEST_F(GridTest, DoubleClickOnALinkThatRemovesItsRowSparesTheNextRow)
{
    list->SetRowAction([&](const GridRow& row) { list->DeleteRow(row); });
    // The first press removes A1 and A2 moves up under the cursor. The rest of the double click
    // must not remove A2 as well.
    Grid().DoubleClickCell(0, "OPT");
    EXPECT_THAT(Grid().Column("ID"), ElementsAre("A2", "B1", "B2"));
}

TEST_F(GridTest, ReloadLeavesTheColumnsInView)
{
    Grid().View()->setColumnWidth(Model().ColumnOf("NAME"), 2 * panel->width());
    QScrollBar* bar = Grid().View()->horizontalScrollBar();
    // The scroll range follows the new width only after layout, and scrolling to a maximum of zero
    // would prove nothing.
    ASSERT_TRUE(WaitFor([&] { return bar->maximum() > panel->width(); }));
    bar->setValue(bar->maximum());
    list->ApplyGridFilter();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(GridTest, CopiedRowIsFoundAgainAfterPushesAndReloads)
{
    Grid().ClickCell(2, "NAME");
    // A copy of B1, not a position. Removing A1 by the push shifts the rows, and the later reload
    // replaces all records, yet the copy must still lead to B1.
    const GridRow row = *list->CurrentRow();
    list->UpdateRow(Row("ID=A1"), true);
    list->SetRowValue(row, "NUM", "21");
    EXPECT_THAT(Grid().Column("NUM"), ElementsAre("100", "21", "-3"));

    list->GridData().Clear();
    AddStock();
    list->DeleteRow(row);
    // The second removal finds no such record and must not take a neighbour instead.
    list->DeleteRow(row);
    EXPECT_THAT(Grid().Column("ID"), ElementsAre("A1", "A2", "B2"));
}

TEST_F(GridTest, PushesReachHiddenRecordsAndLeaveTheCurrentRow)
{
    const GridDriver grid = Grid();
    grid.ClickHeader("NUM");
    list->FilterText = FieldFilter("NAME", "龙井");
    list->ApplyGridFilter();
    grid.ClickCell(grid.FindRow("ID", "A1"), "NAME");

    // A2 is hidden by the name filter until this push gives it a matching name. With NUM 1 it
    // sorts above A1 (9), and B2 with 50 goes below.
    list->UpdateRow(Row("ID=A2|NAME=龙井|NUM=1"));
    list->UpdateRow(Row("ID=B2|NAME=龙井|NUM=50"));
    // Asks to remove a record that does not exist, which must neither fail nor add one.
    list->UpdateRow(Row("ID=ZZ|NAME=龙井|NUM=5"), true);
    EXPECT_THAT(grid.Column("ID"), ElementsAre("A2", "A1", "B2"));
    EXPECT_EQ(list->GridData().Records().RowCount(), 4);
    // The current record stays A1 although A2 now stands above it, so its visible position becomes
    // 1.
    EXPECT_EQ(list->CurrentRow()->Text("ID"), "A1");
    EXPECT_EQ(grid.CurrentRow(), 1);
    EXPECT_TRUE(list->GridData().RowAt(3)["PRICE"].IsNull()) << "a push blanks the fields that it lacks";
}

TEST_F(GridTest, SingleChangesGiveWhatAFreshSortAndTotalGive)
{
    // Stops the run as soon as the model's signals contradict its contents.
    const QAbstractItemModelTester tester(&Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const GridDriver grid = Grid();
    grid.ClickHeader("NUM");
    Model().SetFilter({.conditions = {{"NUM", Less, {"15"}}}});
    // A fixed seed makes a failure repeatable. Twelve possible IDs cause frequent repeats, and NUM
    // from 0 to 19 against the limit of 15 moves records in and out of view; every fourth step
    // removes.
    QRandomGenerator random(1);
    for (int step = 0; step < 300; ++step) {
        list->UpdateRow(Row(QString("ID=%1|NUM=%2").arg(random.bounded(12)).arg(random.bounded(20))), step % 4 == 0);
        if (grid.CurrentRow() >= 0)
            ASSERT_EQ(list->CurrentRow().value().Text("ID"), grid.Cell(grid.CurrentRow(), "ID"));
        const QStringList shown = grid.Column("ID") << Total("NUM");
        if (step % 10 == 0) {
            // Setting the same keys again forces a full sort, against which the result of the
            // single changes is compared.
            Model().SetSortKeys(Model().SortKeys());
            ASSERT_EQ(shown, grid.Column("ID") << Total("NUM")) << "step " << step;
        }
    }
}

TEST_F(GridTest, ChecksFollowTheFramesFilterButNotTheHeaders)
{
    list->AddRow(Row("ID=O'K|NAME=O'K"));
    list->FilterText = FieldFilter("NAME", "龙井");
    list->ApplyGridFilter();
    Model().SetFilter({.conditions = {{"ID", Equal, {"a1"}}}});
    list->SetAllChecks(CheckMode::Set);
    // B2 is checked although the header filter shows A1 alone: checking follows FilterText, not
    // the filter set on the model.
    EXPECT_THAT(list->GetCheckedValues("ID"), ElementsAre("A1", "B2"));
    EXPECT_THAT(list->GetCheckedValues("NOSUCH"), IsEmpty());

    Model().SetFilter({});
    // The quote in the value must not end the filter expression early.
    list->FilterText = FieldFilter("NAME", "O'K");
    list->ApplyGridFilter();
    EXPECT_THAT(Grid().Column("ID"), ElementsAre("O'K"));

    list->FilterText = "NOSUCH='x'";
    list->ApplyGridFilter();
    // A filter on an unknown field hides nothing, so all five rows are inverted: A2, B1 and O'K
    // become checked. The click on row 1 then clears A2.
    list->SetAllChecks(CheckMode::Invert);
    Grid().ClickCell(1, "CHECK");
    EXPECT_THAT(list->GetCheckedValues("ID"), ElementsAre("B1", "O'K"));
}

TEST_F(GridTest, ConditionsCompareByTheColumnsType)
{
    // Numbers compare as numbers, so 9 fails against 9.5, and a value that is no number matches
    // nothing. Like ignores case and knows % and _, but takes .* literally. The negated case keeps
    // rows that are neither A1 nor above 50, and a condition on an unknown column is ignored.
    const std::pair<GridFilter, QStringList> cases[] = {
        {{.conditions = {{"NUM", GreaterEqual, {"9.5"}}}}, {"A2", "B1"}},
        {{.conditions = {{"NUM", Between, {"-3", "9"}}}}, {"A1", "B2"}},
        {{.conditions = {{"NUM", Less, {"abc"}}}}, {}},
        {{.conditions = {{"PRICE", InList, {"10.50", "7.25"}}}}, {"A1", "B1"}},
        {{.conditions = {{"ID", Like, {"a%"}}}}, {"A1", "A2"}},
        {{.conditions = {{"ID", NotLike, {"_1"}}}}, {"A2", "B2"}},
        {{.conditions = {{"ID", Like, {".*"}}}}, {}},
        {{.conditions = {{"DONE", Blank}}}, {"B2"}},
        {{.any = true, .negated = true, .conditions = {{"ID", Equal, {"A1"}}, {"NUM", Greater, {"50"}}}}, {"B1", "B2"}},
        {{.conditions = {{"GONE", Equal, {"1"}}}}, {"A1", "A2", "B1", "B2"}},
    };
    for (const auto& [filter, ids] : cases) {
        Model().SetFilter(filter);
        EXPECT_EQ(Grid().Column("ID"), ids) << DescribeFilter(filter, Model().Columns());
        // Each filter must also survive being saved and loaded unchanged.
        EXPECT_EQ(LoadFilter(SaveFilter(filter)), filter);
    }
}

TEST_F(GridTest, FilterDialogsEditTheSameFilter)
{
    ChooseFilterValue("NUM", "(自定义...)");
    QWidget* custom = QApplication::activeModalWidget();
    ASSERT_TRUE(custom);
    SetCondition(custom, 0, {}, "小于", "0");
    SetCondition(custom, 1, {}, "大于等于", "20");
    Click(custom, "rbOr");
    SaveScreen(custom, "grid_filter_dialog");
    Click(custom, "btnOk");
    EXPECT_THAT(Grid().Column("ID"), ElementsAre("A2", "B1", "B2"));

    list->ShowFilterDialog();
    QWidget* builder = QApplication::activeModalWidget();
    Click(builder, "btnAddCondition");
    QCoreApplication::processEvents();
    // Index 2 is the new line, after the two conditions made in the first dialog. The text is
    // split at the comma into two list values.
    SetCondition(builder, 2, "编号", "包含", "B1, B2");
    SaveScreen(builder, "grid_filter_builder");
    Click(builder, "btnApply");
    EXPECT_EQ(Child<QLabel>(list, "FilterDescription")->text(),
              "筛选条件: (编号 包含 (B1, B2)) 并且 ((数量 小于 0) 或者 (数量 大于等于 20))");

    const auto useFile = [&](const char* button, const QString& name) {
        const OnDialog choose(ChooseFile(UserFile(name)));
        Click(builder, button);
    };
    useFile("btnSave", "mine");
    Model().SetFilter({});
    // Valid JSON with an unknown operator, so the error must come from reading the filter rather
    // than from parsing.
    PutTextFile(UserFile("damaged.flt"), "{\"conditions\": [{\"operator\": \"?\"}]}");
    useFile("btnOpen", "damaged.flt");
    EXPECT_EQ(boxes.value(0).kind, BoxKind::Error);
    Click(builder, "btnRemove");
    useFile("btnOpen", "mine.flt");
    Click(builder, "btnOk");
    EXPECT_THAT(Grid().Column("ID"), ElementsAre("B1", "B2"));

    // Choosing all values for NUM drops the conditions on that column and keeps the one on ID.
    ChooseFilterValue("NUM", "(全部)");
    EXPECT_EQ(DescribeFilter(Model().Filter(), Model().Columns()), "编号 包含 (B1, B2)");
}

TEST_F(GridTest, ExportsHoldWhatIsSeen)
{
    list->HideColumns({"CHECK", "ID", "DONE", "STAR", "TOOLS", "OPT"});
    Grid().ClickHeader("PRICE");
    Model().SetFilter({.conditions = {{"BUYORSAL", Equal, {"卖出"}}}});
    // The chosen file type decides the extension, so one base name yields three files.
    for (const int filter : {0, 1, 2}) {
        const OnDialog choose(ChooseFile(UserFile("stock"), filter));
        list->ExportGrid();
    }

    const auto text = [](const char* value) { return Value(QString(value)); };
    // The market price stays the text 市价 as on screen, while ordinary prices and quantities are
    // exported as numbers.
    EXPECT_THAT(ReadXlsBack(UserFile("stock.XLS")),
                ElementsAre(SheetRow{text("很长很长的商品名称"), text("买卖"), text("价格"), text("数量")},
                            SheetRow{text("白茶"), text("卖出"), text("市价"), 100.0},
                            SheetRow{text("<普&洱>"), text("卖出"), 7.25, 20.0}));
    EXPECT_TRUE(ReadFile(UserFile("stock.HTM"))->contains("<td>&lt;普&amp;洱&gt;</td>"));
    EXPECT_EQ(ReadTextFile(UserFile("stock.TXT")),
              "很长很长的商品名称\t买卖\t价格\t数量\r\n白茶\t卖出\t市价\t100\r\n<普&洱>\t卖出\t7.25\t20\r\n");
    EXPECT_EQ(BoxTexts().value(0), "[" + UserFile("stock.XLS") + "]文件导出成功!");
}

TEST_F(GridTest, CancelledExportIsSilentAndAFailedOneShowsTheError)
{
    {
        // The callback chooses nothing, which counts as cancelling, and that must show no box.
        const OnDialog cancel([](QDialog&) {});
        Grid().ChooseMenuItem("cm08");
    }
    EXPECT_THAT(boxes, IsEmpty());

    {
        // Groups the many additions and ends before the export starts. With the stock rows and a
        // heading they exceed the 65536 rows an XLS sheet can hold, so the export must fail and
        // leave no file behind.
        const LoadScope load(list->GridData());
        for (int row = 0; row < 65536; ++row)
            list->AddRow("ID=1");
    }
    const OnDialog choose(ChooseFile(UserFile("big")));
    Grid().ChooseMenuItem("cm06");
    ASSERT_THAT(boxes, testing::SizeIs(1));
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_FALSE(FileExists(UserFile("big.XLS")));
}

TEST_F(GridTest, SavedLayoutReturnsInTheNextRunWithTheWithheldColumns)
{
    list->HideColumns({"CHECK"});
    // Columns withheld by the program or the description get no menu entry, so a user cannot bring
    // them back.
    for (const char* field : {"CHECK", "SECRET", "STAR"})
        EXPECT_FALSE(list->findChild<QAction*>(field)) << field;
    Grid().ChooseMenuItem("DONE");
    Grid().View()->horizontalHeader()->moveSection(Model().ColumnOf("NUM"), 0);
    Grid().View()->setColumnWidth(Model().ColumnOf("NUM"), 144);
    Grid().ChooseMenuItem("cm01");
    EXPECT_THAT(boxes, ElementsAre(ShownBox{BoxKind::Information, "表格布局保存成功!"}));

    FreeFrame(list);
    Restart();
    OpenList("Stock");
    // DONE was hidden by the user and stays away. CHECK was hidden by HideColumns in the earlier
    // run, so it returns in this list, which has not called that.
    EXPECT_THAT(Grid().VisibleFields(),
                ElementsAre("NUM", "CHECK", "ID", "NAME", "BUYORSAL", "PRICE", "STAR", "TOOLS", "OPT"));
    EXPECT_EQ(Grid().View()->columnWidth(0), 144);
}

TEST_F(GridTest, LayoutThatCannotBeWrittenChangesNothing)
{
    // An ordinary file stands where the layout path needs a folder, so writing must fail.
    PutTextFile(UserFile("blocked"), "");
    list->Formatter->LayoutFile = UserFile("blocked/Quillon.dat");
    Grid().ChooseMenuItem("DONE");
    Grid().ChooseMenuItem("cm01");
    EXPECT_THAT(boxes, ElementsAre(ShownBox{BoxKind::Warning, "表格布局保存失败!"}));
    OpenList("Stock");
    EXPECT_TRUE(Grid().VisibleFields().contains("DONE"));
}

TEST_F(GridTest, MenuFitsTheColumnsAndItsRefreshKeepsTheRows)
{
    Grid().ChooseMenuItem("cm04");
    EXPECT_EQ(Grid().View()->horizontalHeader()->length(), Grid().View()->viewport()->width());
    list->Formatter->AddFieldIndex("PRICE");
    // Ascending by PRICE, with the market price row first. The refresh afterwards drops this order
    // and returns to the stored one without losing rows.
    EXPECT_THAT(Grid().Column("ID"), ElementsAre("A2", "B2", "B1", "A1"));
    Grid().ChooseMenuItem("cm03");
    EXPECT_THAT(Grid().Column("ID"), ElementsAre("A1", "A2", "B1", "B2"));

    GridMenu& menu = list->Formatter->PopupMenu();
    menu.addAction("own");
    // Rebuilding replaces the whole menu, including the action added by hand just before.
    menu.BuildMenu({"only,cm01,,1,1,-1"});
    EXPECT_THAT(menu.actions(), testing::SizeIs(1));
}
