/*
 * Drives a card and table view of market rows as a user would and reads back what it shows. The
 * fixture joins a tree, a grid wrapper, an image list and a temporary picture folder, loads the
 * "cards" template and puts in four rows, of which that template shows three. Tests change rows,
 * filters, search or template and compare the keys of the shown nodes in order. Clicks go from the
 * tree's viewport through the wrapper's signal into a list of strings.
 */
#include "tests/support/testing.h"

#include "controls/cards/market_grid.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

using testing::ElementsAre;

QImage Dot(QColor color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(1, 1, 14, 14);
    return image;
}

class MarketGrid : public testing::Test {
protected:
    MarketGrid()
    {
        images.Add(Dot(Qt::red));
        images.Add(Dot(Qt::darkGreen));
        Dot(Qt::gray).save(folder.filePath("up.png"));
        Dot(Qt::blue).save(folder.filePath("hot.png"));
        grid.SetImages(&images);
        grid.SetImageFolder(folder.path());
        tree.resize(520, 280);
        tree.show();
        Load("cards");
        Put("cu", "CODE=cu01|NAME=中国铜|PRICE=71250.5|YCLOSE=70000|DEPOT=上海一库|DAY=20260105");
        Put("al", "CODE=AL02|NAME=铝锭|PRICE=9|YCLOSE=10|DEPOT=中国储运|DAY=20260106|STATE=halt");
        Put("zn", "CODE=ZN03|NAME=锌|PRICE=-10|YCLOSE=-11|DEPOT=天津港|DAY=20260107");
        Put("old", "CODE=OLD|NAME=退市|PRICE=9.25|YCLOSE=1|STATE=Gone");
        // onClick runs before the click is read, so a test can empty the grid there and see
        // whether the reported name and caption outlive it.
        QObject::connect(&grid, &TQ7MarketGridWrap::OnComponentClick, &grid, [this](const ComponentClickInfo& click) {
            if (onClick)
                onClick();
            clicks << QString("%1:%2:%3").arg(click.node).arg(click.name, click.caption);
        });
    }

    void Load(const QString& name) { grid.LoadTemplate(SourceFile("tests/controls/cards/fixtures/" + name + ".xml")); }
    void Put(const QString& key, QString text) { grid.UpdateRow(key, text.replace(u'|', ROW_SEPARATOR)); }

    void LoadText(const QString& xml)
    {
        ASSERT_TRUE(WriteTextFile(folder.filePath("t.xml"), xml));
        grid.LoadTemplate(folder.filePath("t.xml"));
    }

    QString Keys() const
    {
        QStringList keys;
        // Walks the nodes, not the stored rows, so hidden rows are left out and the order is the
        // displayed one.
        for (int node = 0; node < tree.NodeCount(); ++node)
            keys << grid.GetRowData(node)->key;
        return keys.join(u' ');
    }

    QPoint Center(int node, int column) const { return tree.visualRect(tree.model()->index(node, column)).center(); }
    void Click(QPoint at) { QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at); }

    void ClickHeader(int column)
    {
        QTest::mouseClick(tree.horizontalHeader()->viewport(), Qt::LeftButton, {}, {Center(0, column).x(), 10});
    }

    QTemporaryDir folder;
    TQ7PngImageList images;
    TVirtualDrawTree tree;
    // Declared after images and tree, whose addresses it is given, so that it is destroyed before
    // them.
    TQ7MarketGridWrap grid{&tree};
    QStringList clicks;
    std::function<void()> onClick;
};

// Keys are trimmed but keep their case: " al " rewrites al, AL becomes a fifth row, and a blank
// key adds nothing. The count of 5 includes old, which the template hides.
TEST_F(MarketGrid, RowsAreKeptByTrimmedKey)
{
    Put(" al ", "NAME=新");
    Put(" ", "NAME=blank");
    Put("AL", "NAME=other");
    EXPECT_EQ(Keys(), "cu al zn AL");
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.FindRow("al")->text, "\x01NAME=新\x01");
}

// zg finds cu through the initials of 中国铜 and al through those of its depot 中国储运; adding CU01
// leaves only cu, whatever the case or number of spaces. halt is in the data of al but in none of
// its labels, so it finds nothing.
TEST_F(MarketGrid, SearchNeedsEveryWordInALabelOrItsInitials)
{
    const char* cases[][2] = {{"zg", "cu al"}, {"zg  CU01", "cu"}, {"天津", "zn"},  {"购买", "cu al zn"},
                              {"halt", ""},    {"blue", ""},       {"", "cu al zn"}};
    for (const auto& [text, keys] : cases) {
        grid.SetSearchText(text);
        EXPECT_EQ(Keys(), keys) << text;
    }
    SaveScreen(&tree, "grid_cards");
    grid.SetSearchText("zg");
    SaveScreen(&tree, "grid_cards_search");
    // The search stays in force for later updates: the new name has the initials zg, so zn joins
    // the two rows already found.
    Put("zn", "NAME=中钢");
    EXPECT_EQ(Keys(), "cu al zn");
}

// The type decides the comparison. As Float, al fails 9 > 10 while zn passes -10 > -11; as String,
// only "9" sorts after "8", since "71250.5" and "-10" begin with lower characters. A name that is
// no number fails >= 0 and passes <= 0, so it ranks below zero.
TEST_F(MarketGrid, FiltersCompareByFieldType)
{
    using enum FieldType;
    const std::tuple<const char*, FieldType, const char*, const char*, const char*> cases[] = {
        {"price", Integer, "=", "9.00", "al"},
        {"PRICE", Float, ">", "{yclose}", "cu zn"},
        {"PRICE", String, ">", "8", "al"},
        {"CODE", String, "=", "cu01", "cu"},
        {"CODE", String, "in", "Cu01,zn03", "cu zn"},
        {"STATE", String, "NOT IN", "halt", "cu zn"},
        {"NAME", Float, ">=", "0", ""},
        {"NAME", Float, "<=", "0", "cu al zn"},
    };
    for (const auto& [field, type, symbol, value, keys] : cases) {
        grid.ClearFilters({.runTime = true});
        grid.AddFilter(field, type, symbol, value);
        EXPECT_EQ(Keys(), keys) << field << symbol << value;
    }
    EXPECT_THROW(grid.AddFilter("A", String, "like", ""), Error);
    EXPECT_THROW(grid.AddFilter("A", Integer, "in", "1"), Error);

    // The NAME filter of the last case is still set and passes these rows, so PRICE < 100 alone
    // keeps cu out after the change of template.
    grid.AddFilter("PRICE", Float, "<", "100");
    Load("lines");
    EXPECT_EQ(Keys(), "old al zn") << "only the template's own filters go with it";
}

// Prices sort as numbers: -10, 9, 9.25, 71250.5, and a second click on the same header reverses
// them. Column 2 does not take over the sort, so the click in between changes nothing.
TEST_F(MarketGrid, HeaderClicksSortByValueAndFlip)
{
    Load("lines");
    EXPECT_EQ(Keys(), "old al cu zn") << "a shorter text comes first";
    ClickHeader(1);
    EXPECT_EQ(Keys(), "zn al old cu");
    ClickHeader(2);
    EXPECT_EQ(tree.SortColumn(), 1);
    ClickHeader(1);
    EXPECT_EQ(Keys(), "cu old al zn");

    Click(Center(1, 3));
    EXPECT_THAT(clicks, ElementsAre("1:open:"));
    SaveScreen(&tree, "grid_lines");
    EXPECT_EQ(tree.horizontalHeader()->length(), 520 - tree.verticalScrollBar()->sizeHint().width() - 4);
}

// STATE is compared first, descending: halt, Gone, then the rows without one. Among those YCLOSE
// decides, and zn and tie, both -11, stay in the order they were added.
TEST_F(MarketGrid, TemplateSortsComeBeforeTheHeadersAndTiesKeepTheirOrder)
{
    LoadText("<R><Grid><Columns><Column FieldName='YCLOSE'/></Columns>"
             "<Sorts><Sort Field='STATE' Direction='sdDescending'/></Sorts></Grid></R>");
    Put("tie", "YCLOSE=-11");
    EXPECT_EQ(Keys(), "al old zn tie cu");
}

TEST_F(MarketGrid, AClickReportsTheEnabledComponentOfItsOwnRow)
{
    Click(Center(1, 2));
    Click(Center(0, 2) + QPoint(0, 25));
    EXPECT_THAT(clicks, ElementsAre());

    const QPoint title(tree.columnViewportPosition(1) + 5, 2 * 64 + 16);
    Click(title);
    // Three rows of 64 pixels end at 192, so y = 250 is empty space and reports node -1 with no
    // name.
    Click({100, 250});
    onClick = [this] {
        grid.ClearRows();
        grid.ClearTemplate();
    };
    Click(Center(0, 2));
    EXPECT_THAT(clicks, ElementsAre("2:title:锌(ZN03)", "-1::", "0:buy:购买"));
    tree.grab();
}

TEST_F(MarketGrid, RewritingRowsOnMouseDownKeepsTheScrollPositionAndTheClick)
{
    {
        // While this object lives the tree keeps its old nodes; the 50 rows appear when the block
        // ends.
        const MarketGridUpdate update(grid);
        for (int i = 0; i < 50; ++i)
            Put(QString::number(i), "NAME=n");
        EXPECT_EQ(tree.NodeCount(), 3);
    }
    QObject::connect(&grid, &TQ7MarketGridWrap::OnCellMouseDown, &grid, [this] {
        // Loops over a copy, because UpdateRow writes to the very rows being listed.
        for (const TMarketData& row : std::vector(grid.Rows()))
            grid.UpdateRow(row.key, row.text);
    });
    // The layout must be done first, or the scroll bar's range would be too short for 1000. Node
    // 17 then starts at 17 * 64 - 1000 = 88 in the viewport, well in view.
    tree.doItemsLayout();
    tree.verticalScrollBar()->setValue(1000);
    Click(Center(17, 2));
    EXPECT_THAT(clicks, ElementsAre("17:buy:购买"));
    EXPECT_EQ(tree.verticalScrollBar()->value(), 1000);
    EXPECT_EQ(tree.currentIndex().row(), 17);
}

TEST_F(MarketGrid, TheComponentUnderTheMouseGivesTheCursor)
{
    const auto cursorAt = [this](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, tree.viewport()->mapToGlobal(at), Qt::NoButton, {}, {});
        QApplication::sendEvent(tree.viewport(), &move);
        return tree.viewport()->cursor().shape();
    };
    const QImage atRest = tree.grab().toImage();
    EXPECT_EQ(cursorAt(Center(0, 2)), Qt::PointingHandCursor);
    EXPECT_NE(tree.grab().toImage(), atRest);
    // The row al is halted, so its button gives neither the hand nor the hot picture, and the
    // image returns to the one at rest.
    EXPECT_EQ(cursorAt(Center(1, 2)), Qt::ArrowCursor);
    EXPECT_EQ(tree.grab().toImage(), atRest);
}

// A price that is no number spoils the row, but the row keeps its node: zn is still node 2.
TEST_F(MarketGrid, ADamagedRowIsNeitherDrawnNorHit)
{
    Put("cu", "NAME=坏|PRICE=n/a|YCLOSE=1");
    const QImage row = tree.viewport()->grab({0, 0, 400, 60}).toImage();
    EXPECT_TRUE(row.allGray() && row.pixelColor(Center(0, 0)) == Qt::white);
    Click(Center(0, 2));
    Click(Center(2, 2));
    EXPECT_THAT(clicks, ElementsAre("2:buy:购买"));
}

TEST_F(MarketGrid, ADamagedTemplateRaisesAndLeavesAUsableGrid)
{
    const auto templet = [](const QString& components) {
        return "<R><Grid/><Templet>" + components + "</Templet></R>";
    };
    const QString nested =
        QString("<Component Kind='TVirtualStackPanel'>").repeated(5000) + QString("</Component>").repeated(5000);
    for (const QString& xml : {QString("<R><Grid>"), QString("<R/>"), templet("<Component Kind='TNone'/>"),
                               templet(nested), templet("<Component Kind='TVirtualGridLayout' ColWidth='wide'/>")}) {
        EXPECT_THROW(LoadText(xml), Error) << xml.left(80);
        tree.grab();
    }
    EXPECT_THROW(Load("missing"), Error);

    // These odd numbers must load without an error, and painting, clicking and adding a row must
    // go on working. This template has no filter, so old is shown too and makes five nodes with
    // new.
    LoadText("<R><Grid><Options><RowHeight>0</RowHeight></Options><Columns><Column/></Columns></Grid><Templet>"
             "<Component Kind='TVirtualGridLayout' Column='Col0' ColCount='999' RowCount='-1'/></Templet></R>");
    tree.grab();
    Click({5, 5});
    Put("new", "A=1");
    EXPECT_EQ(tree.NodeCount(), 5);
}

} // namespace
