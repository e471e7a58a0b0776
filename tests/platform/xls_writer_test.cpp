/*
 * Writes rows with WriteXls and compares them with what ReadXlsBack finds in the file, then checks
 * the limit on rows.
 */
#include "tests/support/read_xls.h"
#include "tests/support/testing.h"

#include <QTemporaryDir>

TEST(XlsWriter, TextsAndNumbersReadBackAsTheirTypes)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.xls");
    ASSERT_TRUE(WriteXls(path, {{QString("账号"), QString("金额"), Value()}, {QString("0062220001"), "12.5"_c, 7}}));
    // The text keeps its leading zeros, while the integer 7 and the decimal 12.5 both come back as
    // doubles.
    const std::vector<SheetRow> expected = {{QString("账号"), QString("金额"), Value()},
                                            {QString("0062220001"), 12.5, 7.0}};
    EXPECT_EQ(ReadXlsBack(path), expected);
}

TEST(XlsWriter, ALargeSheetComesBackWholeAndAnOversizedOneIsRefused)
{
    // Over 7 MB, where the container's header can no longer list its own table.
    std::vector<SheetRow> rows;
    rows.reserve(3000);
    // 3000 texts of 1300 two-byte characters make 7,800,000 bytes. The header lists 109 table
    // sectors of 128 entries, enough for 7,143,424 bytes.
    for (int row = 0; row < 3000; ++row)
        rows.push_back({QString::number(row) + QString(1300, u'金'), double(row)});
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.xls");
    ASSERT_TRUE(WriteXls(path, rows));
    EXPECT_TRUE(ReadXlsBack(path) == rows);

    QString error;
    // One row more than the format's 65536.
    EXPECT_FALSE(WriteXls(path, std::vector<SheetRow>(65537), &error));
    EXPECT_TRUE(error.contains("65536"));
}
