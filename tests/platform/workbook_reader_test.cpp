#include "platform/error.h"
#include "platform/files.h"
#include "platform/workbook_reader.h"
#include "tests/support/testing.h"

#include <QTemporaryDir>

namespace {

QString Fixture(const QString& name)
{
    return SourceFile("tests/platform/fixtures/" + name);
}

QString RowText(const Sheet& sheet, int row)
{
    return QStringList{sheet.Cell(row, 1), sheet.Cell(row, 2), sheet.Cell(row, 3), sheet.Cell(row, 4)}.join(u'|');
}

TEST(WorkbookReader, BothFormatsGiveTheFirstSheetWithPlainNumbers)
{
    for (const char* name : {"plain.xlsx", "plain.xls"}) {
        const Sheet sheet = ReadFirstSheet(Fixture(name));
        EXPECT_EQ(sheet.UsedRange(), QRect(1, 1, 4, 3)) << name;
        EXPECT_EQ(RowText(sheet, 1), "交易商|商品|价格|数量") << name;
        EXPECT_EQ(RowText(sheet, 2), "0002|AU01|0.3|100") << name;
        EXPECT_EQ(RowText(sheet, 3), "13800138000||0.00001|10000000000000000") << name;
    }
}

TEST(WorkbookReader, ReadsRichAndInlineStringsAndStoredResults)
{
    const Sheet sheet = ReadFirstSheet(Fixture("rich.xlsx"));
    EXPECT_EQ(sheet.UsedRange(), QRect(2, 2, 3, 1));
    EXPECT_EQ(RowText(sheet, 2), "|黄金|白银|2.5");
}

TEST(WorkbookReader, AFileThatIsCutShortOrMissingIsAnError)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("cut");
    EXPECT_THROW(ReadFirstSheet(path), Error);
    for (const char* name : {"plain.xlsx", "plain.xls"}) {
        ASSERT_TRUE(WriteFile(path, ReadFile(Fixture(name))->left(1000)));
        EXPECT_THROW(ReadFirstSheet(path), Error) << name;
    }
}

} // namespace
