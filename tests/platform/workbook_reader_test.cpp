/*
 * Checks that .xlsx and .xls workbooks come out as the same plain cell texts, and that damaged,
 * locked or oversized ones end in an Error. Whole files go through ReadFirstSheet and are compared
 * as a Sheet, while single xls records go through ReadXlsCells and number formats through
 * CellText. Input is a stored fixture, a file made by WriteXls or XlsxPackage, or an xls stream
 * put together record by record and wrapped with CompoundFile. Rows and columns count from 1 in
 * what the readers return, but from 0 in the raw records.
 */
#include "platform/compound_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/little_endian.h"
#include "platform/workbook_reader.h"
#include "platform/xls_writer.h"
#include "tests/support/testing.h"
#include "tests/support/zip_package.h"

#include <QtEndian>

#include <QTemporaryDir>

namespace {

QString Fixture(const QString& name)
{
    return SourceFile("tests/platform/fixtures/" + name);
}

// Joins columns 1 to 4 whatever the sheet's width, so a missing cell still leaves its separator: a
// sheet with the single cell 7 gives "7|||".
QString RowText(const Sheet& sheet, int row)
{
    return QStringList{sheet.Cell(row, 1), sheet.Cell(row, 2), sheet.Cell(row, 3), sheet.Cell(row, 4)}.join(u'|');
}

TEST(WorkbookReader, BothFormatsGiveTheFirstSheetWithPlainNumbers)
{
    for (const char* name : {"plain.xlsx", "plain.xls"}) {
        const Sheet sheet = ReadFirstSheet(Fixture(name));
        // QRect takes left, top, width and height, so this is four columns by three rows.
        EXPECT_EQ(sheet.UsedRange(), QRect(1, 1, 4, 3)) << name;
        EXPECT_EQ(RowText(sheet, 1), "交易商|商品|价格|数量") << name;
        EXPECT_EQ(RowText(sheet, 2), "0002|AU01|0.3|100") << name;
        // Numbers must not turn into exponents; QString::number's defaults would give 1e-05 and
        // 1e+16 here.
        EXPECT_EQ(RowText(sheet, 3), "13800138000||0.00001|10000000000000000") << name;
    }
}

TEST(WorkbookReader, ReadsRichAndInlineStringsAndStoredResults)
{
    const Sheet sheet = ReadFirstSheet(Fixture("rich.xlsx"));
    // The range starts at column 2, row 2, yet Cell still counts from the sheet's own corner, so
    // the row text opens with an empty column.
    EXPECT_EQ(sheet.UsedRange(), QRect(2, 2, 3, 1));
    EXPECT_EQ(RowText(sheet, 2), "|黄金|白银|2.5");
}

/// The cells of cells.xlsx and cells.xls as their source in scripts/make_workbook_fixtures.py gives them.
const std::vector<QStringList> OUTSIDE_CELLS = {
    {"数字", "10", "20", "30", "-42", "101.5"},
    {"大小", "13800138000", "0.00001", "10000000000000000", "3.14159", "0.5"},
    {"文字", "F0002", "普洱熟茶", "<b>&amp;</b>", "普洱茶"},
    {"算数", "270.25", "20", "0.3", "#DIV/0!", "#N/A"},
    {"算字", "WIN01", "是", "", QString(5000, u'茶')},
    {"日期", "2024-02-29", "2024-02-29", "1900-03-01", "2024-03-01"},
    {"时间", "12:30:00", "13:45:10", "00:00:00", "23:59:59"},
    {"日时", "2024-02-29 13:45:10", "2024-03-01 06:00:30"},
    {"真假", "TRUE", "FALSE", "TRUE", "FALSE"},
    {"空白", "", "", "", "", "1"},
    {"长文字", QString("天地玄黄").repeated(1500), QString("ABCDEFGHIJ").repeated(900)},
};

// The texts of 5000 to 9000 characters do not fit in one xls record, whose data ends at 8224
// bytes, so the xls reader has to join a text across records.
TEST(WorkbookReader, ASpreadsheetProgramsWorkbookReadsAlikeFromBothFormats)
{
    for (const char* name : {"cells.xlsx", "cells.xls"}) {
        const Sheet sheet = ReadFirstSheet(Fixture(name));
        EXPECT_EQ(sheet.UsedRange(), QRect(1, 1, 6, 11)) << name;
        for (int row = 1; row <= 11; ++row) {
            for (int column = 1; column <= 6; ++column) {
                // value() gives an empty string past the end of a short row, so the columns that
                // the table leaves out are checked to be empty too.
                EXPECT_EQ(sheet.Cell(row, column), OUTSIDE_CELLS[row - 1].value(column - 1))
                    << name << " row " << row << " column " << column;
            }
        }
    }
}

TEST(WorkbookReader, DatesCountedFrom1904GiveTheSameDays)
{
    // A count from 1904 stores 2024-02-29 as 43889, which is 1462 less than the 45351 of the count
    // from 1900. The fourth cell is a plain number, so its 45351 must come through unshifted.
    for (const char* name : {"dates_1904.xlsx", "dates_1904.xls"})
        EXPECT_EQ(RowText(ReadFirstSheet(Fixture(name)), 1), "2024-02-29|12:30:00|2024-02-29 13:45:10|45351") << name;
}

// The format decides which parts are shown, not their layout: m/d still gives the full date and
// mm:ss the full time. The fraction is part of a day, so 0.5730324074 * 86400 is 49510 seconds, or
// 13:45:10. A bracketed h or m counts elapsed time, so 1.5 days are 36 hours, unless the format
// shows a date as well.
TEST(WorkbookReader, TheNumberFormatDecidesBetweenNumberDateAndTime)
{
    struct Case {
        double value;
        // With an empty code the id picks a built-in format. A code that is given wins over the
        // id, as {14, "0.00"} shows.
        NumberFormat format;
        const char* text;
    };
    // Letters in colour names, in quotes, in E+00 or in a section after the first semicolon must
    // not make a positive number a date. The count from 1900 gives number 60 to a 29 February that
    // did not exist, so 59 and 61 are neighbouring days. A negative day stays a number, and
    // 0.999999999 rounds up to midnight.
    const Case cases[] = {
        {45351.5730324074, {0, {}}, "45351.5730324074"},
        {45351, {14, {}}, "2024-02-29"},
        {45351.5730324074, {22, {}}, "2024-02-29 13:45:10"},
        {0.5730324074, {21, {}}, "13:45:10"},
        {0.5730324074, {56, {}}, "13:45:10"},
        {45351, {58, {}}, "2024-02-29"},
        {45351, {14, "0.00"}, "45351"},
        {45351, {164, "yyyy\\年m\\月"}, "2024-02-29"},
        {45351, {164, "m/d"}, "2024-02-29"},
        {0.5730324074, {164, "mm:ss"}, "13:45:10"},
        {1.5, {164, "[h]:mm"}, "36:00:00"},
        {0.0104166667, {164, "[mm]:ss"}, "00:15:00"},
        {2.25, {164, "[hh]:mm:ss"}, "54:00:00"},
        {45351.5, {164, "yyyy-mm-dd [h]:mm"}, "2024-02-29 12:00:00"},
        {0.5730324074, {164, "h:mm AM/PM"}, "13:45:10"},
        {45351.5730324074, {164, "[$-F800]dddd\\, mmmm dd\\, yyyy hh:mm"}, "2024-02-29 13:45:10"},
        {45351, {164, "[Red]#,##0.00;[Blue]-#,##0.00"}, "45351"},
        {12.5, {164, "[Magenta]0.00"}, "12.5"},
        {45351, {164, "0.00E+00"}, "45351"},
        {45351, {164, "\"day\" 0"}, "45351"},
        {45351, {164, "General;yyyy-mm-dd"}, "45351"},
        {59, {14, {}}, "1900-02-28"},
        {61, {14, {}}, "1900-03-01"},
        {-1, {14, {}}, "-1"},
        {0.999999999, {21, {}}, "00:00:00"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CellText(test.value, test.format, false), test.text)
            << test.format.code.toStdString() << ' ' << test.format.id << ' ' << test.value;
    // The last argument switches to the count from 1904, whose day 0 is a date of its own.
    EXPECT_EQ(CellText(0.0, {14, {}}, true), "1904-01-01");
    EXPECT_EQ(CellText(true, {}, false), "TRUE");
}

TEST(WorkbookReader, AFileThatIsCutShortOrMissingIsAnError)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("cut");
    // Nothing has been written to the path yet, so this read meets a missing file.
    EXPECT_THROW(ReadFirstSheet(path), Error);
    for (const char* name : {"plain.xlsx", "plain.xls"}) {
        // The first 1000 bytes still open like the real format, but what follows is gone, such as
        // the directory that closes a zip.
        ASSERT_TRUE(WriteFile(path, ReadFile(Fixture(name))->left(1000)));
        EXPECT_THROW(ReadFirstSheet(path), Error) << name;
    }
}

TEST(WorkbookReader, TextsStoredInTheirCellsAndFormulasBesideThemAreRead)
{
    // An xls record is its type and the length of its data, two bytes each, and then the data.
    const auto record = [](int type, const QByteArray& data) { return Words(type, data.size()) + data; };
    // The workbook's own part: a start record marked 0x0005, the sheet's entry 0x0085 with a zero
    // where its position goes, and the end record. It is 8 + 8 + 4 = 20 bytes long.
    const QByteArray globals =
        record(0x0809, Words(0x0600, 0x0005)) + record(0x0085, DoubleWords(0)) + record(0x000A, {});
    // Each cell starts with its row, and a single one goes on with column and format. The byte
    // before a text is 0 for one byte a character and 1 for two. 0x0201 and 0x00BE are blank
    // cells, one and a run of two, and must add nothing to the result. In the formula, 0xFFFF
    // marks a result that is no number, and the zeros before it say that a text follows in 0x0207.
    const QByteArray sheet =
        record(0x0809, Words(0x0600, 0x0010)) + record(0x0204, Words(0, 0, 0, 3) + '\0' + "abc")
        + record(0x0204, Words(0, 1, 0, 2) + '\1' + Utf16(u"黄金")) + record(0x0201, Words(0, 2, 0))
        + record(0x00BE, Words(0, 3, 0, 0, 4))
        // A formula whose text result follows it, after a record of its own.
        + record(0x0006, Words(1, 0, 0) + QByteArray(6, '\0') + Words(0xFFFF) + QByteArray(8, '\0'))
        + record(0x04BC, QByteArray(10, '\0')) + record(0x0207, Words(2) + '\0' + "ok") + record(0x000A, {});
    QByteArray stream = globals + sheet;
    // Offset 12 is the data of the 0x0085 record, after 8 bytes of start record and 4 of its own
    // header. It gets 20, where the sheet's part begins, which is known once globals is complete.
    stream.replace(12, 4, DoubleWords(globals.size()));

    const StoredSheet read = ReadXlsCells(CompoundFile(u"Workbook", stream));
    ASSERT_EQ(read.cells.size(), 3u);
    EXPECT_EQ(read.cells[0].value, StoredValue(QString("abc")));
    EXPECT_EQ(read.cells[1].value, StoredValue(QString("黄金")));
    EXPECT_EQ(read.cells[2].row, 2);
    EXPECT_EQ(read.cells[2].value, StoredValue(QString("ok")));
}

// The lowest bit marks a value stored a hundredfold, the next one an integer. 0x405EC001 without
// its low bits is the top of the double 123, so it gives 1.23. 0x0000C0E7 has both bits: 49383 >>
// 2 is 12345, so it gives 123.45. 0xFFFFFFE6 is -26, which shifts to -7 if the sign is kept.
TEST(WorkbookReader, NumbersPackedIntoThirtyTwoBitsReadInAllFourForms)
{
    // The top 30 bits of a double, or a 30-bit integer, either perhaps a hundred times the value.
    const std::pair<std::uint32_t, double> packed[] = {
        {0x3FF80000, 1.5}, {0x405EC001, 1.23}, {0xFFFFFFE6, -7}, {0x0000C0E7, 123.45}};
    const auto record = [](int type, const QByteArray& data) { return Words(type, data.size()) + data; };
    const QByteArray globals =
        record(0x0809, Words(0x0600, 0x0005)) + record(0x0085, DoubleWords(0)) + record(0x000A, {});
    QByteArray sheet = record(0x0809, Words(0x0600, 0x0010));
    for (int row = 0; row < 4; ++row)
        sheet += record(0x027E, Words(row, 0, 0) + DoubleWords(packed[row].first));
    // One record for a run of cells in row index 4: the first column, a format and a packed number
    // for each cell, then the last column. It gives the fifth and sixth results.
    sheet += record(0x00BD, Words(4, 0) + Words(0) + DoubleWords(packed[1].first) + Words(0)
                                + DoubleWords(packed[3].first) + Words(1));
    QByteArray stream = globals + sheet + record(0x000A, {});
    stream.replace(12, 4, DoubleWords(globals.size()));

    const StoredSheet read = ReadXlsCells(CompoundFile(u"Workbook", stream));
    ASSERT_EQ(read.cells.size(), 6u);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(read.cells[row].value, StoredValue(packed[row].second)) << row;
    EXPECT_EQ(read.cells[5].row, 5);
    EXPECT_EQ(read.cells[5].column, 2);
    EXPECT_EQ(read.cells[5].value, StoredValue(123.45));
}

TEST(WorkbookReader, TheWorkbookIsTheStreamBesideTheRootNotOneInsideAnEmbeddedObject)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.xls");
    ASSERT_TRUE(WriteXls(path, {{QString("商品"), 1.5}}));
    QByteArray file = ReadFile(path).value();

    // The directory holds the root and the workbook. It is rewritten so that the first entry after the root is a
    // storage, as an embedded object has, that holds an empty stream named "Workbook"; the workbook itself follows
    // as the storage's sibling.
    constexpr std::uint32_t NO_ENTRY = 0xFFFFFFFF;
    constexpr std::uint32_t END_OF_CHAIN = 0xFFFFFFFE;
    // Builds a 128-byte directory entry: the name padded to 64 bytes, its length in bytes with the
    // closing zero (18 for "Workbook"), the type (1 storage, 2 stream), the colour, and the left,
    // right and child entries. From 0x74 on come the first sector and the size, here those of an
    // empty stream.
    const auto entry = [](QStringView name, char type, std::uint32_t right, std::uint32_t child) {
        const QByteArray head = Utf16(name).leftJustified(64, '\0') + Words(name.size() * 2 + 2) + type + '\1'
                                + DoubleWords(NO_ENTRY, right, child);
        return head.leftJustified(0x74, '\0') + DoubleWords(END_OF_CHAIN, 0, 0);
    };
    constexpr qsizetype ENTRY = 128;
    // The header holds the directory's first sector at 0x30. It takes up 512 bytes itself, so
    // sector n starts at (n + 1) * 512.
    const qsizetype directory = (qsizetype{qFromLittleEndian<std::uint32_t>(file.constData() + 0x30)} + 1) * 512;
    // Copied out first, because the replacement writes over this entry and puts it back as number
    // 3.
    const QByteArray workbook = file.mid(directory + ENTRY, ENTRY);
    // The root still leads to entry 1, now the storage, whose child is entry 2 and whose right
    // sibling is entry 3. The root and these three fill one 512-byte sector exactly, so nothing
    // behind it is overwritten.
    file.replace(directory + ENTRY, 3 * ENTRY,
                 entry(u"MBD00000001", '\1', 3, 2) + entry(u"Workbook", '\2', NO_ENTRY, NO_ENTRY) + workbook);
    ASSERT_TRUE(WriteFile(path, file));

    EXPECT_EQ(RowText(ReadFirstSheet(path), 1), "商品|1.5||");
}

TEST(WorkbookReader, DamageInsideAnXlsIsAnErrorAndNothingIsReadPastIt)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.xls");
    ASSERT_TRUE(WriteXls(path, {{QString("商品"), 1.5}}));
    const QByteArray good = ReadFile(path).value();
    ASSERT_EQ(RowText(ReadFirstSheet(path), 1), "商品|1.5||");

    // Where the records of the number, the text cell, the table of texts and the code page start.
    const auto at = [&](const char* hex) { return good.indexOf(QByteArray::fromHex(hex)); };
    // The patterns are a record's type and length in file order: 03020E00 is type 0x0203 with 14
    // bytes of data. A pattern that is not found gives -1, which the assertion below stops.
    const qsizetype number = at("03020E00");
    const qsizetype textCell = at("FD000A00");
    const qsizetype texts = at("FC000F00");
    const qsizetype codePage = at("42000200");
    ASSERT_TRUE(number > 0 && textCell > 0 && texts > 0 && codePage > 0);
    const auto put = [](QByteArray& bytes, qsizetype offset, std::uint32_t value) {
        qToLittleEndian(value, bytes.data() + offset);
    };
    // The header names the first sector of the sector table at 0x4C. Entry n of that table holds
    // the sector that follows sector n.
    const qsizetype firstTable = (qsizetype{qFromLittleEndian<std::uint32_t>(good.constData() + 0x4C)} + 1) * 512;
    const qsizetype directory = (qsizetype{qFromLittleEndian<std::uint32_t>(good.constData() + 0x30)} + 1) * 512;
    // A 0 in the first table entry makes sector 0 its own successor. 0xFFF00203 keeps the type
    // 0x0203 but sets the length to 65520. A text cell's number lies behind 4 bytes of header and
    // 6 of row, column and format; the table has one text, so 7 is past it. Byte 13 of the table's
    // record is the high half of the text's length, which goes from 2 to 0x7F02, or 32514
    // characters.
    const std::pair<const char*, std::function<void(QByteArray&)>> damages[] = {
        {"a chain of sectors that loops", [&](QByteArray& b) { put(b, firstTable, 0); }},
        {"a stream longer than the file", [&](QByteArray& b) { put(b, directory + 128 + 0x78, 0x7FFFFFFF); }},
        {"a record longer than the stream", [&](QByteArray& b) { put(b, number, 0xFFF00203); }},
        {"a text number past the table", [&](QByteArray& b) { put(b, textCell + 10, 7); }},
        {"a text longer than its record", [&](QByteArray& b) { b[texts + 13] = '\x7F'; }},
    };
    for (const auto& [damage, apply] : damages) {
        // Each damage gets a fresh copy, so an earlier one cannot cause the error expected of a
        // later one.
        QByteArray bytes = good;
        apply(bytes);
        EXPECT_THROW(ReadXlsCells(bytes), Error) << damage;
    }

    // A workbook locked with a password says so.
    QByteArray locked = good;
    // Turns the type 0x0042 into 0x002F, the record that marks an encrypted workbook. The length
    // stays, so the records behind it still line up.
    locked[codePage] = '\x2F';
    try {
        ReadXlsCells(locked);
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(ErrorText(error), "工作簿有密码保护,无法读取");
    }
}

// Gives the error text that reading these bytes ends in, or an empty string if no error is
// reported. A failed write gives a text that matches no expected refusal.
QString Refusal(const QByteArray& file)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("book");
    if (!WriteFile(path, file))
        return "not written";
    QString reason;
    Guarded([&] { ReadFirstSheet(path); }, [&](const QString& text) { reason = text; });
    return reason;
}

// Hands back the bytes and not the path, because the folder is deleted on return. The result is
// empty if WriteXls fails.
QByteArray XlsFile(const std::vector<SheetRow>& rows)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.xls");
    return WriteXls(path, rows) ? ReadFile(path).value() : QByteArray();
}

TEST(WorkbookReader, AWorkbookThatPassesABoundIsRefusedByName)
{
    const QByteArray oneCell = "<row><c><v>1</v></c></row>";
    std::vector<SheetRow> numbers(MOST_WORKBOOK_CELLS + 1, SheetRow{1.5});
    std::vector<SheetRow> texts;
    // The <= makes one text more than the bound, and the row number keeps them all different, so
    // sharing equal texts could not bring the count down.
    for (int row = 0; row <= MOST_WORKBOOK_STRINGS; ++row)
        texts.push_back({QString::number(row) + "号"});
    // The 1,100,000 empty cells hold no value, so they pass the bound on markup and not the one on
    // filled cells. The repeated <si> shows that equal texts count each time. The last file is 16
    // MB of zeros, put over the bound by the two bytes "PK".
    const std::pair<const char*, QByteArray> cases[] = {
        {"解压后超过16 MB", XlsxPackage(oneCell + QByteArray(17 << 20, ' '))},
        {"标记超过1000000个", XlsxPackage("<row>" + QByteArray("<c/>").repeated(1'100'000) + "</row>")},
        {"有值的单元格超过50000个", XlsxPackage("<row>" + QByteArray("<c><v>1</v></c>").repeated(50'001) + "</row>")},
        {"文字超过50000条", XlsxPackage(oneCell, QByteArray("<si><t>a</t></si>").repeated(50'001))},
        {"有值的单元格超过50000个", XlsFile(numbers)},
        {"文字超过50000条", XlsFile(texts)},
        {"文件超过16 MB", "PK" + QByteArray(16 << 20, '\0')},
    };
    for (const auto& [bound, file] : cases)
        EXPECT_EQ(Refusal(file), QString("工作簿过大,不予读取: ") + bound) << bound;
}

TEST(WorkbookReader, EmptyCellsCountForNothingAndTheLargestSheetIsRead)
{
    // Four filled cells a row bring the sheet exactly to the bound; the three <c/> in each row
    // would carry it over if they counted.
    constexpr int ROWS = MOST_WORKBOOK_CELLS / 4;
    QByteArray rows;
    std::vector<SheetRow> xlsRows;
    for (int row = 1; row <= ROWS; ++row) {
        rows += QString("<row r=\"%1\"><c r=\"A%1\" t=\"s\"><v>0</v></c><c r=\"B%1\"><v>%1</v></c><c/><c/><c/>"
                        "<c r=\"C%1\"><v>2.5</v></c><c r=\"D%1\" t=\"inlineStr\"><is><t>%1</t></is></c></row>")
                    .arg(row)
                    .toUtf8();
        xlsRows.push_back({QString("0002"), row, 2.5, QString::number(row)});
    }
    for (const QByteArray& file : {XlsxPackage(rows, "<si><t>0002</t></si>"), XlsFile(xlsRows)}) {
        const QTemporaryDir folder;
        ASSERT_TRUE(WriteFile(folder.filePath("book"), file));
        const Sheet sheet = ReadFirstSheet(folder.filePath("book"));
        EXPECT_EQ(sheet.UsedRange(), QRect(1, 1, 4, ROWS));
        EXPECT_EQ(RowText(sheet, ROWS), QString("0002|%1|2.5|%1").arg(ROWS));
    }
}

TEST(WorkbookReader, OneTableOfTextsIsReadOnceHoweverManyRelationshipsNameIt)
{
    // Read twice, or read beside the other that a later relationship names, it would pass the bound of what the
    // members unpack to.
    const QByteArray nothing = "<sst>" + QByteArray(9 << 20, ' ') + "</sst>";
    QByteArray links;
    // The first four targets are one member, spelled in another case, from the package's root or
    // with "./"; other.xml is a second one.
    for (const char* target : {"big.xml", "BIG.xml", "/xl/big.xml", "./big.xml", "other.xml"}) {
        links += QByteArray("<Relationship Id=\"more") + target
                 + "\" Type=\"http://schemas.openxmlformats.org/"
                   "officeDocument/2006/relationships/sharedStrings\" Target=\""
                 + target + "\"/>";
    }
    const QByteArray file =
        XlsxPackage("<row><c><v>7</v></c></row>", {}, links, {{"xl/big.xml", nothing}, {"xl/other.xml", nothing}});
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("book"), file));
    EXPECT_EQ(RowText(ReadFirstSheet(folder.filePath("book")), 1), "7|||");
}

TEST(WorkbookReader, MomentsStoredAsTextReadAsDates)
{
    // A cell's s picks an entry of cellXfs by position: 1 is the built-in date format 14, and 2 is
    // [h]:mm, whose code stands behind the entry that uses it.
    const QByteArray styles = R"(<styleSheet><cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="14"/>
        <xf numFmtId="164"/></cellXfs><numFmts><numFmt numFmtId="164" formatCode="[h]:mm"/></numFmts></styleSheet>)";
    const QByteArray link = R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
                            R"(relationships/styles" Target="styles.xml"/>)";
    const QByteArray row = R"(<row r="1"><c t="d"><v>2024-02-29T13:45:10</v></c><c t="d"><v>2024-02-29</v></c>)"
                           R"(<c t="d"><v>13:45:10.250</v></c><c t="d" s="1"><v>2024-02-29T13:45:10Z</v></c>)"
                           R"(<c t="d"><v>1900-02-28</v></c><c t="d" s="2"><v>1900-01-01T12:00:00</v></c>)"
                           R"(<c t="d"><v>next week</v></c><c t="d"><v>1850-01-01</v></c></row>)";
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("book"), XlsxPackage(row, {}, link, {{"xl/styles.xml", styles}})));
    const Sheet sheet = ReadFirstSheet(folder.filePath("book"));
    // Without a style, the parts that the text has decide what is shown. Style 1 drops the time;
    // under style 2, noon on 1900-01-01 is day 1.5 and so 36:00:00. A text that is no date, or a
    // day before the count begins, stays as written.
    const QStringList expected{"2024-02-29 13:45:10", "2024-02-29", "13:45:10",  "2024-02-29",
                               "1900-02-28",          "36:00:00",   "next week", "1850-01-01"};
    for (int column = 1; column <= expected.size(); ++column)
        EXPECT_EQ(sheet.Cell(1, column), expected[column - 1]) << column;
}

TEST(WorkbookReader, AnErrorCodeOfALaterProgramIsThatCellsValueAndTheRestIsRead)
{
    const auto record = [](int type, const QByteArray& data) { return Words(type, data.size()) + data; };
    const QByteArray globals =
        record(0x0809, Words(0x0600, 0x0005)) + record(0x0085, DoubleWords(0)) + record(0x000A, {});
    constexpr char UNKNOWN = '\x55';
    // In 0x0205 the code is followed by a 1 for an error, where a 0 would mean a truth value. In
    // the formula's result the first byte, 2, says error and the third is the code.
    const QByteArray sheet = record(0x0809, Words(0x0600, 0x0010)) + record(0x0205, Words(0, 0, 0) + UNKNOWN + '\1')
                             + record(0x0205, Words(0, 1, 0) + '\x07' + '\1')
                             + record(0x0006, Words(0, 2, 0) + Words(2, UNKNOWN, 0, 0xFFFF) + QByteArray(6, '\0'))
                             + record(0x0203, Words(0, 3, 0) + LittleEndian(2.5)) + record(0x000A, {});
    QByteArray stream = globals + sheet;
    stream.replace(12, 4, DoubleWords(globals.size()));

    const StoredSheet read = ReadXlsCells(CompoundFile(u"Workbook", stream));
    ASSERT_EQ(read.cells.size(), 4u);
    EXPECT_EQ(read.cells[0].value, StoredValue(QString("#N/A")));
    EXPECT_EQ(read.cells[1].value, StoredValue(QString("#DIV/0!")));
    EXPECT_EQ(read.cells[2].value, StoredValue(QString("#N/A")));
    EXPECT_EQ(read.cells[3].value, StoredValue(2.5));
}

} // namespace
