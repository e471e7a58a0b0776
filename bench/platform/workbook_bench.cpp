// Workbooks that unpack to far more than a trader's list, refused, beside the largest list that the import takes.

#include "bench/support/figure.h"
#include "bench/support/reading.h"
#include "core/host/host_link.h"
#include "core/session/session.h"
#include "platform/compound_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/little_endian.h"
#include "platform/workbook_reader.h"
#include "platform/xls_writer.h"
#include "sandbox/app/sandbox.h"
#include "screens/trading/transfers/transfer_import.h"
#include "tests/support/zip_package.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <map>

namespace {

// Makes workbooks on disk and measures how long each takes to read or import and how far memory
// rises. MakeFigures turns each row of CASES into two figures; both call Measured, which starts
// this program again through ReadApart with the file's path in an environment variable. A child
// with READ_ONE set reads its file while the figures are still being built, one with IMPORT_ONE
// set when its first import figure runs. It prints its result, split by tabs, and exits. The
// parent alone makes the files, since a child ends before it reaches Files.
constexpr qsizetype BOMB_BYTES = 127 << 20;
// Ten relationships to one 32 MiB member come to 320 MiB if the member is unpacked once for each.
constexpr int RELATIONSHIPS = 10;

constexpr char READ_ONE[] = "WORKBOOK_BENCH_READ";
constexpr char IMPORT_ONE[] = "WORKBOOK_BENCH_IMPORT";
/// What a process started for an import runs of the figures: any of those of an import.
constexpr char IMPORT_FIGURES[] = "workbook import:";

/// Reads the file once in this process, which was started for it alone, so that its peak is that of the reading; and
/// when `imported`, reads the applications of the sheet, as the import does.
Reading Read(const QString& path, bool imported = false)
{
    const double before = KilobytesOf("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    Reading reading;
    Guarded(
        [&] {
            const Sheet sheet = ReadFirstSheet(path);
            reading.outcome = QString("%1 rows").arg(sheet.UsedRange().height());
            if (imported) {
                const SheetImport found = ReadApplications(sheet, "F0001", [](const TransferApplication&) {});
                qsizetype characters = 0;
                for (const QString& line : found.lines)
                    characters += line.size();
                reading.outcome += QString(", %1 lines of %2 characters").arg(found.lines.size()).arg(characters);
            }
        },
        [&](const QString& reason) { reading.outcome = reason; });
    reading.seconds = timer.nsecsElapsed() / 1e9;
    // VmHWM is the highest resident size the process has had, in KB. The size before the reading
    // is taken off, so that the program itself is not counted: a peak of 150,000 over 47,600 gives
    // 102,400 KB, or 100 MB.
    reading.megabytes = (KilobytesOf("VmHWM:") - before) / 1024;
    return reading;
}

// Sends the result to the parent as seconds, megabytes and outcome with a tab between, so an
// outcome may hold no tab itself. The flush has to come before _Exit, which runs no destructors
// and need not write out buffered output.
[[noreturn]] void Report(const Reading& reading)
{
    std::printf("%f\t%f\t%s", reading.seconds, reading.megabytes, qUtf8Printable(reading.outcome));
    std::fflush(stdout);
    std::_Exit(0);
}

/// The same with a trader logged in, whose session the import needs.
[[noreturn]] void Import(const QString& path)
{
    const QTemporaryDir folder;
    Sandbox sandbox(folder.path());
    SetLibraryFile(sandbox.Files().LibraryFile(MODULE_NAME));
    // HostApp points into a local, which holds because Report never returns and so the sandbox
    // lives until the process ends.
    HostApp = &sandbox.Host();
    const exchange::Trader trader =
        sandbox.Exchange().Run([](exchange::Venue& venue) { return venue.settings.traders.at(0); });
    sandbox.Host().Login(trader.id, trader.password);
    StartSession();
    Report(Read(path, true));
}

/// Each reading in a process of its own. An import's runs past the start of the application, which its session needs.
Reading ReadApart(const QString& path, bool imported = false)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(imported ? IMPORT_ONE : READ_ONE, path);
    child.setProcessEnvironment(environment);
    // A reading child ends ahead of main, so its argument goes unused. An importing one has to run
    // a figure to reach Measured, so it gets the prefix that import figures share; which of them
    // runs first makes no difference, as the path comes from the environment.
    child.start(QCoreApplication::applicationFilePath(), {imported ? IMPORT_FIGURES : "none"});
    if (!child.waitForFinished(60'000) || child.exitCode() != 0)
        throw Error("the reading process failed: " + QString::fromUtf8(child.readAllStandardError()));
    const QStringList fields = QString::fromUtf8(child.readAllStandardOutput()).split(u'\t');
    // Output such as 0.25, 80.5 and "10001 rows" with tabs between gives three fields; a child
    // that printed nothing gives one empty field.
    if (fields.size() != 3)
        throw Error("the reading process said nothing");
    return {fields[0].toDouble(), fields[1].toDouble(), fields[2]};
}

QString WrittenXls(const QString& name, const std::vector<SheetRow>& rows)
{
    // The folder is static, so that the file outlasts this call and can be read by the children.
    static const QTemporaryDir folder;
    QString path = folder.filePath(name);
    if (QString error; !WriteXls(path, rows, &error))
        throw Error(error);
    return path;
}

// One heading row, then MOST_IMPORTED_ROWS rows. The first two cells of a row are indexes into the
// shared strings that Files passes beside this sheet, so the two must agree: row 7 has index 7 % 3
// = 1, F0001, then index 3, TEA01, then 101.5 and 7.
QByteArray ListRows()
{
    QByteArray rows =
        R"(<row r="1"><c t="inlineStr"><is><t>交易商</t></is></c><c t="inlineStr"><is><t>商品</t></is></c>)"
        R"(<c t="inlineStr"><is><t>价格</t></is></c><c t="inlineStr"><is><t>数量</t></is></c></row>)";
    for (int row = 2; row <= MOST_IMPORTED_ROWS + 1; ++row) {
        rows += QString(R"(<row r="%1"><c r="A%1" t="s"><v>%2</v></c><c r="B%1" t="s"><v>3</v></c>)"
                        R"(<c r="C%1" s="1"><v>101.5</v></c><c r="D%1"><v>%1</v></c></row>)")
                    .arg(row)
                    .arg(row % 3)
                    .toUtf8();
    }
    return rows;
}

/// An .xls whose first sheet holds `rows` rows of 255 numbers, packed as a writer packs a row of numbers.
QByteArray XlsOfNumbers(int rows)
{
    // A row's record holds 4 bytes of position, 255 numbers of 6 bytes and 2 bytes for the last
    // column: 1,536, or 1,540 with its header. So 16,448 rows make 4,194,240 cells in about 25 MB,
    // and 8,000 rows 2,040,000 cells in about 12 MB.
    constexpr int NUMBERS = 255;
    // The packed form keeps the upper half of a double, with its two lowest bits as flags. 1.0 is
    // 0x3FF0000000000000, so nothing is lost.
    constexpr std::uint32_t ONE = 0x3FF00000; // 1.0, packed
    const auto record = [](int type, const QByteArray& data) { return Words(type, data.size()) + data; };
    const QByteArray globals =
        record(0x0809, Words(0x0600, 0x0005)) + record(0x0085, DoubleWords(0)) + record(0x000A, {});
    QByteArray numbers;
    for (int column = 0; column < NUMBERS; ++column)
        numbers += Words(0) + DoubleWords(ONE);
    QByteArray stream = globals + record(0x0809, Words(0x0600, 0x0010));
    for (int row = 0; row < rows; ++row)
        stream += record(0x00BD, Words(row, 0) + numbers + Words(NUMBERS - 1));
    stream += record(0x000A, {});
    // Puts in the sheet's offset, left 0 above. The first record takes 8 bytes and the header of
    // the second 4, so its data starts at byte 12. The globals are 8 + 8 + 4 = 20 bytes, and the
    // sheet starts there.
    stream.replace(12, 4, DoubleWords(globals.size()));
    return CompoundFile(u"Workbook", stream);
}

/// An .xls stream of `globals` (past the first record) and a sheet of `cells`, in a workbook.
QByteArray XlsStream(const QByteArray& globals, const QByteArray& cells)
{
    const auto record = [](int type, const QByteArray& data) { return Words(type, data.size()) + data; };
    const QByteArray head = record(0x0809, Words(0x0600, 0x0005)) + globals;
    // The sheet starts past the head, the 8 bytes of the record that holds this very offset and
    // the 4 of the empty one after it. With no globals given, that is 8 + 8 + 4 = 20.
    const QByteArray sheetAt = DoubleWords(head.size() + 8 + 4);
    const QByteArray stream = head + record(0x0085, sheetAt) + record(0x000A, {})
                              + record(0x0809, Words(0x0600, 0x0010)) + cells + record(0x000A, {});
    return CompoundFile(u"Workbook", stream);
}

/// A text of one-byte characters as an .xls spells it.
QByteArray XlsText(qsizetype length, char character)
{
    // The length is a 16-bit word, as is a record's. A text of 65,000 takes 65,003 bytes, which
    // leaves room in a record for the few bytes that the callers put before it.
    return Words(length) + QByteArray(1, 0) + QByteArray(length, character);
}

/// 50,000 numbers under one cell format whose code is 65,000 characters long.
QByteArray XlsOfOneLongFormat()
{
    const auto record = [](int type, const QByteArray& data) { return Words(type, data.size()) + data; };
    // The long code reaches the cells by this number: the first record gives it to the code, the
    // second, style 0, names it, and each cell names style 0.
    constexpr int CUSTOM = 164;
    constexpr int NUMBERS = 250;
    const QByteArray globals =
        record(0x041E, Words(CUSTOM) + XlsText(65'000, '0')) + record(0x00E0, Words(0, CUSTOM) + QByteArray(16, 0));
    QByteArray row;
    for (int column = 0; column < NUMBERS; ++column)
        row += Words(0) + DoubleWords(0x3FF00000);
    QByteArray cells;
    for (int line = 0; line < MOST_WORKBOOK_CELLS / NUMBERS; ++line)
        cells += record(0x00BD, Words(line, 0) + row + Words(NUMBERS - 1));
    return XlsStream(globals, cells);
}

/// 10,000 rows of four cells that all name one shared text of 65,000 characters.
QByteArray XlsOfOneLongText()
{
    const auto record = [](int type, const QByteArray& data) { return Words(type, data.size()) + data; };
    // The two counts are 40,000 uses and one text. A copy for each cell would come to 40,000 times
    // 65,000 characters, or 2.6 billion.
    const QByteArray globals = record(0x00FC, DoubleWords(4 * MOST_IMPORTED_ROWS, 1) + XlsText(65'000, 'x'))
                               + record(0x00E0, QByteArray(20, 0));
    QByteArray cells;
    for (int line = 0; line < MOST_IMPORTED_ROWS; ++line) {
        for (int column = 0; column < 4; ++column)
            cells += record(0x00FD, Words(line, column, 0) + DoubleWords(0));
    }
    return XlsStream(globals, cells);
}

/// `rows` rows of four numbers under one cell format whose code has `length` characters.
QByteArray XlsxOfOneLongFormat(int rows, qsizetype length)
{
    // A cell's s="1" picks the second xf, counted from 0, and that one names format 164, the long
    // code.
    const QByteArray styles =
        R"(<styleSheet><numFmts><numFmt numFmtId="164" formatCode=")" + QByteArray(length, '0')
        + R"("/></numFmts><cellXfs><xf numFmtId="0"/><xf numFmtId="164"/></cellXfs></styleSheet>)";
    return XlsxPackage(QByteArray(R"(<row><c s="1"><v>1</v></c><c s="1"><v>2</v></c><c s="1"><v>3</v></c>)"
                                  R"(<c s="1"><v>4</v></c></row>)")
                           .repeated(rows),
                       {},
                       R"(<Relationship Id="styles" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
                       R"(relationships/styles" Target="styles.xml"/>)",
                       {{"xl/styles.xml", styles}});
}

// The same cells as ListRows, so that the two list cases hold the same list in two file formats:
// row 7 gives F0001, from 1 padded to four digits, TEA01, 101.5 and 7.
std::vector<SheetRow> ListXlsRows()
{
    std::vector<SheetRow> rows{{QString("交易商"), QString("商品"), QString("价格"), QString("数量")}};
    for (int row = 2; row <= MOST_IMPORTED_ROWS + 1; ++row)
        rows.push_back({QString("F%1").arg(row % 3, 4, 10, QChar(u'0')), QString("TEA01"), 101.5, row});
    return rows;
}

/// Each file of the table, made once, by its name.
const std::map<QString, QString>& Files()
{
    // Made on the first call, outside the timing, which each child does for itself. A key has to
    // match a name in CASES, as Measured looks it up with at(), which throws on a missing one.
    static const std::map<QString, QString> files = [] {
        QElapsedTimer timer;
        timer.start();
        std::map<QString, QString> made;
        const QByteArray oneCell = "<row><c><v>1</v></c></row>";
        made["empty cells"] =
            Written("cells.xlsx", XlsxPackage("<row>" + QByteArray("<c/>").repeated(BOMB_BYTES / 4) + "</row>"));
        made["shared strings"] =
            Written("strings.xlsx", XlsxPackage(oneCell, QByteArray("<si><t>a</t></si>").repeated(BOMB_BYTES / 17)));
        QByteArray links;
        for (int link = 0; link < RELATIONSHIPS; ++link) {
            links += QString(R"(<Relationship Id="more%1" Type="http://schemas.openxmlformats.org/officeDocument/)"
                             R"(2006/relationships/sharedStrings" Target="nothing.xml"/>)")
                         .arg(link)
                         .toUtf8();
        }
        made["one member"] =
            Written("member.xlsx", XlsxPackage(oneCell, {}, links, {{"xl/nothing.xml", QByteArray(32 << 20, ' ')}}));
        made["xls numbers"] = Written("numbers.xls", XlsOfNumbers(16'448));
        made["xls numbers under the file's bound"] = Written("fewer.xls", XlsOfNumbers(8'000));
        // As many cells with a value as may be, and as much markup besides: the most that a workbook read costs.
        QByteArray full;
        // Each row has 4 cells with a value and 56 without: 12,500 rows give the 50,000 values
        // allowed and 700,000 empty cells.
        for (int row = 1; row <= MOST_WORKBOOK_CELLS / 4; ++row) {
            full += QString(R"(<row r="%1"><c r="A%1"><v>1</v></c><c r="B%1"><v>2</v></c><c r="C%1"><v>3</v></c>)"
                            R"(<c r="D%1"><v>4</v></c>)")
                        .arg(row)
                        .toUtf8()
                    + QByteArray("<c/>").repeated(56) + "</row>";
        }
        made["just under"] = Written("under.xlsx", XlsxPackage(full));
        // The order of the strings matters: the sheet names them by index, 0 to 2 in its first
        // column and 3 in its second.
        made["list xlsx"] = Written("list.xlsx", XlsxPackage(ListRows(), "<si><t>F0000</t></si><si><t>F0001</t></si>"
                                                                         "<si><t>F0002</t></si><si><t>TEA01</t></si>"));
        made["list xls"] = WrittenXls("list.xls", ListXlsRows());
        made["one format"] = Written("format.xlsx", XlsxOfOneLongFormat(10'000, 10'000));
        made["one large format"] = Written("large_format.xlsx", XlsxOfOneLongFormat(MOST_WORKBOOK_CELLS / 4, 1 << 20));
        made["xls format"] = Written("format.xls", XlsOfOneLongFormat());
        // 40,000 cells of 100,000 characters would be 4 billion if each held its own copy.
        made["one text"] =
            Written("text.xlsx", XlsxPackage(QByteArray(R"(<row><c t="s"><v>0</v></c><c t="s"><v>0</v>)"
                                                        R"(</c><c t="s"><v>0</v></c><c t="s"><v>0</v></c>)"
                                                        R"(</row>)")
                                                 .repeated(MOST_IMPORTED_ROWS),
                                             "<si><t>" + QByteArray(100'000, 'x') + "</t></si>"));
        made["xls text"] = Written("text.xls", XlsOfOneLongText());
        made["good rows"] =
            Written("good.xlsx", XlsxPackage(QByteArray(R"(<row><c t="s"><v>0</v></c><c t="s"><v>1</v>)"
                                                        R"(</c><c><v>1</v></c><c><v>1</v></c>)"
                                                        R"(</row>)")
                                                 .repeated(MOST_IMPORTED_ROWS),
                                             "<si><t>" + QByteArray(100'000, 'x') + "</t></si><si><t>TEA01</t></si>"));
        std::fprintf(stderr, "made in %.1f s\n", timer.nsecsElapsed() / 1e9);
        return made;
    }();
    return files;
}

// The best of three children. Seconds and megabytes are each the least seen, so they may come from
// different runs: 0.30 s with 80 MB and 0.28 s with 85 MB give 0.28 s and 80 MB. The outcome is
// the first run's.
Reading Measured(const QString& name, bool imported)
{
    // ReadApart sets this for its child, which has to import its own file here, before Files would
    // make them all again. Import does not return.
    if (const QString path = qEnvironmentVariable(IMPORT_ONE); !path.isEmpty())
        Import(path);
    const QString path = Files().at(name);
    Reading best = ReadApart(path, imported);
    for (int run = 0; run < 2; ++run) {
        const Reading next = ReadApart(path, imported);
        best.seconds = std::min(best.seconds, next.seconds);
        best.megabytes = std::min(best.megabytes, next.megabytes);
    }
    std::fprintf(stderr, "%s (%lld KB): %s\n", qUtf8Printable(name), QFileInfo(path).size() / 1024LL,
                 qUtf8Printable(best.outcome));
    return best;
}

// A name, which is the key in Files, with the titles of its two figures. The titles of an imported
// case begin with IMPORT_FIGURES, by which a child finds a figure to run.
struct Case {
    const char* name;
    const char* seconds;
    const char* megabytes;
    bool imported = false;
};

const Case CASES[] = {
    {"empty cells", "workbook: .xlsx, a sheet of 127 MiB of <c/>, refused (s)",
     "workbook: .xlsx, a sheet of 127 MiB of <c/>, refused (MB at the peak)"},
    {"shared strings", "workbook: .xlsx, 127 MiB of shared strings, refused (s)",
     "workbook: .xlsx, 127 MiB of shared strings, refused (MB at the peak)"},
    {"one member", "workbook: .xlsx, a 32 MiB member named by 10 relationships, refused (s)",
     "workbook: .xlsx, a 32 MiB member named by 10 relationships, refused (MB at the peak)"},
    {"xls numbers", "workbook: .xls, 4.19 million number cells, refused (s)",
     "workbook: .xls, 4.19 million number cells, refused (MB at the peak)"},
    {"xls numbers under the file's bound", "workbook: .xls, 2.04 million number cells in 12 MB, refused (s)",
     "workbook: .xls, 2.04 million number cells in 12 MB, refused (MB at the peak)"},
    {"just under", "workbook: .xlsx, just under the bounds of markup and cells, read (s)",
     "workbook: .xlsx, just under the bounds of markup and cells, read (MB at the peak)"},
    {"list xlsx", "workbook: .xlsx, the most rows that the import takes, read (s)",
     "workbook: .xlsx, the most rows that the import takes, read (MB at the peak)"},
    {"list xls", "workbook: .xls, the most rows that the import takes, read (s)",
     "workbook: .xls, the most rows that the import takes, read (MB at the peak)"},
    {"one format", "workbook: .xlsx, 40,000 numbers under one 10 KB format, read (s)",
     "workbook: .xlsx, 40,000 numbers under one 10 KB format, read (MB at the peak)"},
    {"one large format", "workbook: .xlsx, 50,000 numbers under one 1 MB format, read (s)",
     "workbook: .xlsx, 50,000 numbers under one 1 MB format, read (MB at the peak)"},
    {"xls format", "workbook: .xls, 50,000 numbers under one format of 65,000 characters, read (s)",
     "workbook: .xls, 50,000 numbers under one format of 65,000 characters, read (MB at the peak)"},
    {"one text", "workbook import: .xlsx, 10,000 rows whose cells name one 100 KB text (s)",
     "workbook import: .xlsx, 10,000 rows whose cells name one 100 KB text (MB at the peak)", true},
    {"good rows", "workbook import: .xlsx, 10,000 rows of a known ware whose receiver is one 100 KB text (s)",
     "workbook import: .xlsx, 10,000 rows of a known ware whose receiver is one 100 KB text (MB at the peak)", true},
    {"xls text", "workbook import: .xls, 10,000 rows whose cells name one text of 65,000 characters (s)",
     "workbook import: .xls, 10,000 rows whose cells name one text of 65,000 characters (MB at the peak)", true},
};

std::vector<Figure> MakeFigures()
{
    // Runs before main, as WORKBOOK_FIGURES is a global. Report does not return, so a reading
    // child builds no figures.
    if (const QString path = qEnvironmentVariable(READ_ONE); !path.isEmpty())
        Report(Read(path));
    constexpr double MOST_SECONDS = 1;
    constexpr double MOST_MEGABYTES = 200;
    std::vector<Figure> figures;
    figures.reserve(2 * std::size(CASES));
    for (const Case& test : CASES) {
        figures.emplace_back(test.seconds, MOST_SECONDS, "s",
                             [name = test.name, imported = test.imported] { return Measured(name, imported).seconds; });
        figures.emplace_back(test.megabytes, MOST_MEGABYTES, "MB", [name = test.name, imported = test.imported] {
            return Measured(name, imported).megabytes;
        });
    }
    return figures;
}

} // namespace

const std::vector<Figure> WORKBOOK_FIGURES = MakeFigures();
