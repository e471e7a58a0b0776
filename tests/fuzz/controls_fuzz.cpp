/*
 * Feeds arbitrary bytes to the markup and card template code, looking for crashes and broken rules
 * rather than exact output. The markup test keeps one label and image across cases, while the
 * template test builds a fresh grid for each. Both go on to paint, so that layout and drawing meet
 * the same input.
 */
#include "tests/fuzz/fuzz.h"

#include "controls/cards/card_markup.h"
#include "controls/cards/market_grid.h"
#include "controls/drawing/markup_text.h"
#include "controls/panels/html_label.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/font.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

// Marking keywords may split pieces and add tags, so the lists cannot be compared directly; the
// text outside tags must stay the same.
QString Joined(const std::vector<MarkupPiece>& pieces)
{
    QString text;
    for (const MarkupPiece& piece : pieces)
        text += piece.isTag ? QString() : piece.text;
    return text;
}

TEST(Fuzzed, Markup)
{
    QImage image(60, 40, QImage::Format_RGB32);
    TQ7HTMLLabel label;
    label.setWordWrap(true);
    Fuzz("markup", [&](const QByteArray& bytes) {
        const QString text = QString::fromUtf8(bytes);
        EXPECT_LE(MarkupToPlainText(text).size(), text.size());
        label.SetCaption(text);

        const std::vector<MarkupPiece> pieces = ScanMarkup(text);
        const std::vector<MarkupPiece> marked = MarkKeywords(pieces, {"ZG", "1", "库"});
        EXPECT_EQ(Joined(marked), Joined(pieces));

        QPainter painter(&image);
        // The one-pixel rectangle forces layout with practically no room.
        for (const QRect& rect : {image.rect(), QRect(5, 5, 1, 1)}) {
            DrawMarkupText(painter, text, rect, label.Spacing());
            DrawCardMarkup(painter, marked, rect, {MakeFont(), clBlack, clYellow});
        }
    });
}

TEST(Fuzzed, CardTemplate)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("template.xml");
    Fuzz("card_template", [&](const QByteArray& bytes) {
        TVirtualDrawTree tree;
        TQ7MarketGridWrap grid(&tree);
        tree.resize(320, 160);
        grid.SetImageFolder(folder.path());
        // The rows cover a value that names its own placeholder, missing fields and a price that
        // is no number.
        for (QString row : {"CODE=cu01|NAME=中国铜|PRICE=71250.5|YCLOSE=70000|DAY=20260105",
                            "CODE=AL02|NAME=<B>{NAME}|PRICE=-9|YCLOSE=10|STATE=halt", "CODE=?|PRICE=n/a"}) {
            const QString key = row.section(u'|', 0, 0);
            // replace() changes row itself, so the key is cut off first, while the bars are still
            // there.
            grid.UpdateRow(key, row.replace(u'|', ROW_SEPARATOR));
        }

        ASSERT_TRUE(WriteFile(path, bytes));
        // A refused template must give a reason, and the grid must still search, paint and take
        // clicks afterwards.
        Guarded([&] { grid.LoadTemplate(path); }, [](const QString& reason) { EXPECT_FALSE(reason.isEmpty()); });
        for (const char* search : {"", "zg"}) {
            grid.SetSearchText(search);
            EXPECT_LE(tree.NodeCount(), grid.GetRowCount());
            tree.grab();
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, {60, 12});
        }
    });
}

} // namespace
