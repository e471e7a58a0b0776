/*
 * Measures how the time to paint one screen of cards changes with the number of rows behind it.
 * Each run writes the template to a temporary folder, loads it into a grid built on a tree, fills
 * the rows and scrolls to the end. Filling and showing are outside the timing, which covers the
 * rendering into a pixmap. Work that depends on the visible cards alone gives a ratio near 1.
 */
#include "bench/support/figure.h"

#include "controls/cards/market_grid.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"

#include <QTemporaryDir>

namespace {

constexpr char TEMPLATE[] = R"xml(<Root>
<Grid><Columns><Column Name="Card" FieldName="PRICE"/></Columns></Grid>
<Templet><Component Kind="TVirtualGridLayout" Column="Card" ColCount="2" RowCount="2">
  <Component Kind="TVirtualLabel" Caption="{NAME}({CODE})"/>
  <Component Kind="TVirtualLabel" Field="PRICE" Format="0.00">
    <Condition Symbol="&gt;" Value="0" ValueType="vtData" Kind="pkFontColor" Data="clRed"/>
  </Component>
  <Component Kind="TVirtualLabel" Caption="仓库 &lt;BLUE&gt;{DEPOT}&lt;/C&gt;" ParseHTML="True"/>
</Component></Templet></Root>)xml";

double PaintOneScreen(int rows)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("cards.xml");
    if (QString error; !WriteTextFile(file, TEMPLATE, &error))
        throw Error(error);

    TVirtualDrawTree tree;
    TQ7MarketGridWrap grid(&tree);
    grid.LoadTemplate(file);
    {
        // Lives for the inner block, so the update has ended before the tree is sized, shown and
        // scrolled.
        const MarketGridUpdate update(grid);
        for (int row = 0; row < rows; ++row) {
            const QStringList fields{"NAME=阴极铜", Format("CODE=CU%.5d", row), Format("PRICE=%d", 70000 + row),
                                     "DEPOT=上海"};
            grid.UpdateRow(QString::number(row), fields.join(ROW_SEPARATOR));
        }
    }
    tree.resize(800, 600);
    tree.show();
    tree.scrollToBottom();

    QPixmap screen(tree.size());
    return Seconds([&](benchmark::State& state) {
        for (auto _ : state)
            tree.render(&screen);
    });
}

const Figure painting("cards: painting one screen, 10,000 rows / 100 rows", 1.5, "x",
                      [] { return PaintOneScreen(10000) / PaintOneScreen(100); });

} // namespace
