#include "tests/fundrail/support/bank_test.h"

#include "fundrail/funds/record_grids.h"
#include "fundrail/records/grid_print.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "tests/support/read_xls.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>

using namespace fundrail;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr char LAYOUT[] = "ColWidth=120,90,60,70\n"
                          "ColTotal=1,3,4,2\n"
                          "ColVisual=1,1,0,1\n"
                          "ColTag=\n"
                          "ColAlign=C,\"#,##0.00\",0.0,D\n"
                          "ColColor=\nColStyle=\nColDBWidth=\n"
                          "ColDataType=0,2,2,0\n"
                          "Account=账号\nMoney=金额\nFee=手续费\nKind=类型\nMemo=备注";

QList<IniEntry> Lines(const QString& text)
{
    QList<IniEntry> lines;
    for (const QString& line : SplitLines(text))
        lines += IniEntry{line.section(u'=', 0, 0), line.section(u'=', 1)};
    return lines;
}

DataSet Transfers()
{
    DataSet rows = DataSet::OfTexts({"ACCOUNT", "Money", "Fee", "Kind", "Memo"});
    rows.AppendTexts({"0062220200001234567", "1200.10", "3", "1", "<b>货款&"});
    rows.AppendTexts({"62", "99.20", "", "0", "甲\t乙"});
    rows.AppendTexts({"63", "10000.00", "2", "7", ""});
    return rows;
}

class RecordGridTest : public BankTest {
public:
    RecordGridTest()
    {
        ActAsLibrary("Fundrail");
        SetNow({{2024, 3, 8}, {10, 0}});
        WriteSection("TestGrid", LAYOUT);
    }

    void WriteSection(const QString& section, const QString& text)
    {
        IniFile ini(BankFile("Bank.ini"));
        ini.EraseSection(section);
        for (const auto& [key, value] : Lines(text))
            ini.WriteString(section, key, value);
        ASSERT_TRUE(ini.Save());
    }

    void Show(
        LayoutKind kind = LayoutKind::ByFieldName, const std::function<void()>& prepare = [] {})
    {
        grid = std::make_unique<TFormatDBGrid>("Grid", "Test");
        prepare();
        grid->FormatDBGrid(kind, true);
        grid->SetCodeList("kind", {"0", "1"}, {"出金", "入金"});
        grid->SetRows(Transfers());
        grid->resize(800, 200);
        grid->show();
    }

    QStringList Column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < grid->Records().rowCount(); ++row)
            texts += grid->model()->index(row, column).data().toString();
        return texts << grid->Records().TotalText(column);
    }

    void ClickCell(int row, int column)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, column)).center());
    }

    void ClickTitle(int column)
    {
        QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          {grid->columnViewportPosition(column) + 20, 8});
    }

    Color ColorOfRow(int row) const
    {
        const QPoint corner = grid->visualRect(grid->model()->index(row, 1)).topLeft();
        return FromQColor(grid->viewport()->grab().toImage().pixelColor(corner + QPoint(1, 1)));
    }

    /// Picks the menu's entry and types the name into the file dialog.
    void Export(const QString& entry, const QString& name)
    {
        WhenShown("QFileDialog", [&](QWidget* dialog) {
            Type(dialog, "fileNameEdit", output.filePath(name));
            static_cast<QDialog*>(dialog)->accept();
        });
        Child<QAction>(grid.get(), entry)->trigger();
    }

    QStringList PrintedPages(const PrintTexts& texts)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(output.filePath("grid.pdf"));
        EXPECT_TRUE(PrintGrid(*grid, texts, printer));
        return ReadPages(printer.outputFileName());
    }

    static QStringList ReadPages(const QString& path)
    {
        QProcess reader;
        reader.start("pdftotext", {"-layout", path, "-"});
        EXPECT_TRUE(reader.waitForFinished());
        return QString::fromUtf8(reader.readAll()).remove(u' ').split(u'\f', Qt::SkipEmptyParts);
    }

    std::string ErrorLog() const
    {
        return ReadTextFile(ProgramFolder() + "logs/20240308.txt").value_or("").toStdString();
    }

    QTemporaryDir output;
    std::unique_ptr<TFormatDBGrid> grid;
};

TEST_F(RecordGridTest, ListsCountByPositionAndMayBeShort)
{
    const auto [columns, fields] = ParseGridLayout(
        Lines("a=50,60\nb=0,99,7\nc=1,1,-1\nd=1,10,2\ne=E,D,\"#,##0.00\"\nf=clRed\ng=2,clBlue,1\nh=5,6,7\ni=0,1,0\n"
              "x=甲\ny=乙\nz=丙"),
        LayoutKind::ByTag);

    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].tag, CHECK_BOX_TAG);
    EXPECT_EQ(columns[0].color, clRed);
    EXPECT_EQ(columns[0].fontStyle, FontStyle{.italic = true});
    EXPECT_EQ(columns[1].field, "Col10");
    EXPECT_EQ(columns[1].tag, EDIT_BUTTON_TAG);
    EXPECT_EQ(columns[1].fontColor, clBlue);
    EXPECT_EQ(columns[2].width, 80);
    EXPECT_EQ(columns[2].displayFormat, "#,##0.00");
    EXPECT_EQ(columns[2].total, Total::None);
    EXPECT_FALSE(columns[2].visible);
    EXPECT_THAT(fields, ElementsAre(testing::FieldsAre("Col1", FieldType::String, 5),
                                    testing::FieldsAre("Col2", FieldType::Integer, 0),
                                    testing::FieldsAre("Col10", FieldType::String, 7)));
}

TEST_F(RecordGridTest, FaultyLayoutIsLoggedAndKeepsTheColumnsBeforeIt)
{
    SetBankIni("TestGrid", "ColWidth", "120,宽");
    Show();
    EXPECT_THAT(grid->ShownColumns(), ElementsAre(0));
    EXPECT_THAT(ErrorLog(), testing::StartsWith("20240308: uQDBGrid -> InitGrid -> 表格配置文件有误!"));

    WriteSection("TestGrid", "ColWidth=1");
    Show();
    EXPECT_EQ(grid->model()->columnCount(), 0);
    EXPECT_FALSE(grid->CurrentRecord());
}

TEST_F(RecordGridTest, TotalsParseTheTextsAndFollowTheFilter)
{
    Show();
    EXPECT_THAT(Column(0), ElementsAre("0062220200001234567", "62", "63", "合计"));
    EXPECT_THAT(Column(1), ElementsAre("1,200.10", "99.20", "10,000.00", "11,299.30"));
    EXPECT_THAT(Column(2), ElementsAre("3.0", "", "2.0", "2.5"));
    EXPECT_THAT(Column(3), ElementsAre("入金", "出金", "7", "3"));
    EXPECT_TRUE(Child(grid.get(), "GridFooter")->isVisible());

    grid->SetFilter([](const Record& row) { return row.Text("Kind") == "0"; });
    grid->SetRows(Transfers());
    EXPECT_THAT(Column(1), ElementsAre("99.20", "99.20"));
    EXPECT_EQ(grid->CurrentRecord()->Row(), 1);

    grid->SetRows({});
    EXPECT_THAT(Column(2), ElementsAre("0.0"));
    EXPECT_FALSE(grid->CurrentRecord());
}

TEST_F(RecordGridTest, SpacerFollowsTheWindowAndTheColumns)
{
    Show();
    EXPECT_EQ(grid->columnWidth(5), 800 - 360 - 30);
    grid->setColumnWidth(0, 550);
    EXPECT_EQ(grid->columnWidth(5), 20);
    grid->resize(700, 200);
    EXPECT_EQ(grid->columnWidth(5), 0);
    grid->setColumnWidth(0, 0);
    EXPECT_THAT(grid->ShownColumns(), ElementsAre(1, 3, 4));
}

TEST_F(RecordGridTest, IndexAndTitlesSortAndTheCurrentRecordIsTheOneShown)
{
    SetBankIni("GridParam", "CreateIndexFlag", "1");
    WriteSection("TestGridIndex", "Name=ByKind\nFields=kind;Money\nKind=1");
    Show();
    EXPECT_THAT(Column(3), ElementsAre("7", "入金", "出金", "3"));

    ClickTitle(1);
    EXPECT_THAT(Column(1), ElementsAre("99.20", "1,200.10", "10,000.00", "11,299.30"));
    ClickCell(1, 0);
    EXPECT_EQ(grid->CurrentRecord()->Row(), 0);
    ClickTitle(1);
    EXPECT_EQ(grid->CurrentRecord()->Text("Money"), "10000.00");
    EXPECT_TRUE(grid->isColumnHidden(2));
    ClickTitle(5); // The spacer's title is no button.
    EXPECT_EQ(grid->horizontalHeader()->sortIndicatorSection(), 1);

    ClickTitle(1);
    grid->SetRows(Transfers());
    EXPECT_THAT(Column(3), ElementsAre("7", "入金", "出金", "3"));
}

TEST_F(RecordGridTest, RowsAlternateAndClicksReachCheckBoxesAndButtons)
{
    WriteSection("GridParam", "ChangeDataColorFlag=1\nOldColor=clAqua\nEvenColor=clYellow\nSelectColor=clLime\n"
                              "CheckedColor=clRed\nRowSelectFlag=1");
    SetBankIni("TestGrid", "ColAlign", "C,C,C,E");
    SetBankIni("TestGrid", "ColTotal", "0,0,0,0,99");
    Show(LayoutKind::ByFieldName, [this] { grid->checkColFlag = 3; });
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_THAT((std::array{ColorOfRow(0), ColorOfRow(1), ColorOfRow(2)}), ElementsAre(clRed, clYellow, clAqua));

    ClickCell(0, 3);
    EXPECT_EQ(grid->CurrentRecord()->Text("Kind"), "0");
    EXPECT_EQ(ColorOfRow(0), clLime);

    QSignalSpy clicks(grid.get(), &TFormatDBGrid::EditButtonClick);
    ClickCell(2, 4);
    EXPECT_THAT(clicks, ElementsAre(QVariantList{2}));
}

TEST_F(RecordGridTest, ColumnsThatDoNotFitScrollByTheBarBelowTheTotals)
{
    Show();
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());

    SetBankIni("TestGrid", "ColWidth", "900,90,60,70");
    Show();
    QScrollBar* bar = grid->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const QWidget* footer = Child(grid.get(), "GridFooter");
    EXPECT_TRUE(footer->isVisible());
    EXPECT_LE(footer->geometry().bottom(), bar->mapTo(grid.get(), QPoint(0, 0)).y());
    const auto lastInView = [this] { return grid->columnAt(grid->viewport()->width() - 10); };
    EXPECT_EQ(lastInView(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, {bar->width() - 3, bar->height() / 2}); // its right arrow
    EXPECT_EQ(lastInView(), grid->ShownColumns().back());
    SaveScreen(grid.get(), "bank_grid_scrolled");
}

TEST_F(RecordGridTest, AColumnThatTheEdgeCutsShowsNoTextUntilItIsScrolledIntoView)
{
    SetBankIni("TestGrid", "ColWidth", "720,90,60,70");
    SetBankIni("TestGrid", "ColAlign", "C,C,0.0,D"); // Its start is in view.
    Show();
    const auto hasText = [this](int column) {
        const QImage image = grid->viewport()->grab().toImage();
        const QRect cell = grid->visualRect(grid->model()->index(0, column)).adjusted(2, 2, -2, -2);
        const QRect shown = cell.intersected(image.rect());
        for (int x = shown.left(); x <= shown.right(); ++x) {
            for (int y = shown.top(); y <= shown.bottom(); ++y) {
                if (image.pixel(x, y) != image.pixel(shown.topLeft()))
                    return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(grid->CutsAtRightEdge(1));
    EXPECT_TRUE(hasText(0));
    EXPECT_FALSE(hasText(1)) << "1200.10 cut short reads as another amount";

    QScrollBar* bar = grid->horizontalScrollBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, {bar->width() - 3, bar->height() / 2});
    ASSERT_FALSE(grid->CutsAtRightEdge(1));
    EXPECT_TRUE(hasText(1));
}

TEST_F(RecordGridTest, FrozenColumnsStayWhileTheOthersScroll)
{
    WriteSection("TestGrid", "a=100,300,300,300,300\nb=\nc=\nd=0,1,2,3,4\ne=\nf=\ng=\nh=\ni=\nv=1\nw=2\nx=3\ny=4\nz=5");
    SetBankIni("FrozenCols", "TestGrid", "1");
    Show(LayoutKind::ByTag);
    for (const int position : {1, 2, 0}) {
        grid->horizontalScrollBar()->setValue(position);
        EXPECT_EQ(grid->columnAt(50), 0);
        EXPECT_EQ(grid->columnAt(150), 1 + position);
    }
}

TEST_F(RecordGridTest, MenuNeedsTenCaptionsAndListsColumnsUnderTheirEntry)
{
    QAction columns("显示列");
    Show(LayoutKind::ByFieldName, [&] { grid->addAction(&columns); });
    QContextMenuEvent click(QContextMenuEvent::Mouse, {30, 30}, {30, 30});
    QApplication::sendEvent(grid->viewport(), &click);
    auto* menu = Child<QMenu>(grid.get(), "GridPopupMenu");
    ASSERT_TRUE(menu->isVisible());
    const auto captioned = [](const char* text) { return testing::Property(&QAction::text, text); };
    EXPECT_THAT(menu->actions(), ElementsAre(&columns, captioned("导出"), captioned("打印")));
    columns.menu()->actions().at(2)->trigger();
    columns.menu()->actions().at(0)->trigger();
    EXPECT_THAT(grid->ShownColumns(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(grid->columnWidth(2), 60);

    SetBankIni("GridMenu", "Item1", "打印");
    Show();
    emit Child<QMenu>(grid.get(), "GridPopupMenu")->aboutToShow();
    EXPECT_NE(Child<QAction>(grid.get(), "p06")->menu(), nullptr);

    SetBankIni("GridMenu", "Item10", "多余");
    Show();
    EXPECT_EQ(grid->findChild<QMenu*>(), nullptr);
}

TEST_F(RecordGridTest, ExportsReadBack)
{
    Show();
    Export("p0501", "report.txt");
    const std::vector<SheetRow> sheet = ReadXlsBack(output.filePath("report.txt.xls"));
    const auto text = [](const char* cell) { return Value(QString(cell)); };
    ASSERT_EQ(sheet.size(), 5u);
    EXPECT_THAT(sheet[0], ElementsAre(text("账号"), text("金额"), text("类型"), text("备注")));
    EXPECT_THAT(sheet[1], ElementsAre(text("0062220200001234567"), Value(1200.1), text("入金"), text("<b>货款&")));
    EXPECT_EQ(sheet[4][1], Value(11299.3));

    Export("p0502", "report");
    EXPECT_THAT(ReadFile(output.filePath("report.htm")).value().toStdString(),
                HasSubstr("<td>1,200.10</td><td>入金</td><td>&lt;b&gt;货款&amp;</td>"));

    Export("p0503", "REPORT.TXT");
    EXPECT_THAT(SplitLines(ReadTextFile(output.filePath("REPORT.TXT")).value()),
                ElementsAre("账号\t金额\t类型\t备注", "0062220200001234567\t1,200.10\t入金\t<b>货款&",
                            "62\t99.20\t出金\t甲 乙", "63\t10,000.00\t7\t", "合计\t11,299.30\t3\t"));
}

TEST_F(RecordGridTest, FailedExportAndPrintingAreOnlyLogged)
{
    Show();
    ASSERT_TRUE(EnsureFolder(output.filePath("taken.a.txt")));
    Export("p0503", "taken.a");
    EXPECT_THAT(ErrorLog(), HasSubstr("uQDBGrid -> ExportGridToText ->"));

    QPrinter printer;
    printer.setOutputFileName(output.filePath("missing/grid.pdf"));
    EXPECT_FALSE(PrintGrid(*grid, {}, printer));
    EXPECT_THAT(ErrorLog(), HasSubstr("uQDBGrid -> Print -> 数据打印失败!"));
    EXPECT_THAT(bankBoxes, testing::IsEmpty());
}

TEST_F(RecordGridTest, EveryPrintedPageHasTheTitlesAndNoRowIsLost)
{
    constexpr int ROWS = 120;
    Show();
    DataSet rows = DataSet::OfTexts({"Account", "Money"});
    for (int row = 0; row < ROWS; ++row)
        rows.AppendTexts({Format("A%.3d", row), "10"});
    grid->SetRows(rows);

    const QStringList pages = PrintedPages({"明细 %[Today]", {"之前"}, {"之后"}});
    ASSERT_GE(pages.size(), 3);
    for (int number = 0; const QString& page : pages) {
        EXPECT_THAT(page.toStdString(), HasSubstr("明细2024-03-08星期五"));
        EXPECT_THAT(page.toStdString(), HasSubstr("账号金额类型备注"));
        EXPECT_THAT(page.toStdString(), HasSubstr(Format("第%d页", ++number).toStdString()));
    }
    for (int row = 0; row < ROWS; ++row)
        EXPECT_EQ(pages.join("").count(Format("A%.3d10.00", row)), 1) << row;
    EXPECT_THAT(pages.first().toStdString(), HasSubstr("之前"));
    EXPECT_THAT(pages.last().toStdString(), testing::ContainsRegex("合计1,200.00120.*之后"));
}

TEST_F(RecordGridTest, WideGridIsPreviewedAndPrintedWhole)
{
    grid.reset(MakeRecordGrid(HISTORY_GRID));
    DataSet rows = DataSet::OfTexts({"TradeDate", "TradeType", "ChangeMoney", "CustBankAcctNo", "BankWaterID", "Memo"});
    for (int row = 0; row < 40; ++row)
        rows.AppendTexts({"2024-03-08", "1", "123456.70", "6222020000123456", "20240308000000017", "最右一列"});
    grid->SetRows(rows);

    WhenShown("frmPrintPreview", [&](QWidget* preview) {
        SaveScreen(preview, "bank_print_preview");
        Click(preview, "btnNext");
        EXPECT_EQ(TextOf(preview, "lblPage"), "第 2 页，共 2 页");
        WhenShown("PrintDialog", [&](QWidget* dialog) {
            SaveScreen(dialog, "bank_print_dialog");
            auto* printers = Child<QComboBox>(dialog, "printers");
            printers->setCurrentIndex(printers->count() - 1); // To a file.
            Type(dialog, "filename", output.filePath("wide.pdf"));
            static_cast<QDialog*>(dialog)->accept();
        });
        Click(preview, "btnPrint");
    });
    Child<QAction>(grid.get(), "p06")->trigger();

    const QStringList pages = ReadPages(output.filePath("wide.pdf"));
    EXPECT_EQ(pages.size(), 2);
    EXPECT_EQ(pages.join("").count("最右一列"), 40);
}

} // namespace
