/*
 * Guards the opening of the exchange's books against unintended change. One test opens an exchange
 * under a fixed clock with fixed accounts, writes its tables, depth and resource files out as text
 * and compares that with a stored fixture. The other inserts the same rows once as a JSON batch
 * and once as bound values, and requires both to read back alike, down to their storage types.
 */
#include "tests/support/testing.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/format.h"
#include "sandbox/exchange/books/books.h"
#include "sandbox/exchange/exchange.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

using namespace exchange;

namespace {

/// Every table of the books, row by row in the order of their row ids, every ware's depth as the feed has it, and
/// each resource file's size and digest.
QString DumpOpenedExchange(Exchange& exchange, const QString& resourceFolder)
{
    QString dump = exchange.Run([](Venue& venue) {
        QString text;
        // Sorted by type and name, so the order in which tables and indexes are created does not
        // show in the dump.
        const DataSet objects = venue.books.Select("SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
        for (const Record& object : objects.Records()) {
            // Whitespace in the SQL is folded, so a statement that is only laid out differently
            // still compares equal and stays on one line.
            text += Format("%s %s: %s\n", object.Text("TYPE"), object.Text("NAME"), object.Text("SQL").simplified());
        }
        for (const Record& object : objects.Records()) {
            if (object.Text("TYPE") != "table")
                continue;
            // Without an explicit order SQLite promises none, and equal books could give different
            // dumps.
            const DataSet rows = venue.books.Select(Format("SELECT * FROM %s ORDER BY rowid", object.Text("NAME")));
            QStringList names;
            for (const Field& field : rows.Fields())
                names << field.name;
            text += Format("\n[%s] %s\n", object.Text("NAME"), names.join(u'|'));
            for (int row = 0; row < rows.RowCount(); ++row) {
                QStringList values;
                for (int field = 0; field < rows.FieldCount(); ++field) {
                    const Value& value = rows.Get(row, field);
                    // A null is spelled out, so that it can be told from an empty text.
                    values << (value.IsNull() ? QString("NULL") : value.AsString());
                }
                text += values.join(u'|') + u'\n';
            }
        }
        text += "\n[depth]\n";
        for (const Ware& ware : venue.wares.All()) {
            const FeedBook book = venue.feed.Quote(ware.id).value().book;
            QStringList sides;
            // Bids come first: the line below takes sides[0] as the bids and sides[1] as the asks.
            for (const auto* side : {&book.bids, &book.asks}) {
                QStringList levels;
                for (const FeedLevel& level : *side)
                    levels << Format("%s x %d", level.price.ToString(), level.quantity);
                sides << levels.join(", ");
            }
            text += Format("%s bids %s; asks %s\n", ware.id, sides[0], sides[1]);
        }
        return text;
    });
    dump += "\n[resources]\n";
    for (const QFileInfo& file : QDir(resourceFolder).entryInfoList(QDir::Files, QDir::Name)) {
        // A file that cannot be read is listed with a size of 0, and so shows up as a difference
        // from one with content.
        const QByteArray bytes = ReadFile(file.filePath()).value_or("");
        dump += Format("%s %d %s\n", file.fileName(), bytes.size(),
                       QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
    }
    return dump;
}

} // namespace

// Opening the books is tuned for speed, and must keep giving the same books: the fixture is what they held before.
TEST(ExchangeOpening, GivesTheSameBooksFeedAndResourcesAsBefore)
{
    EnvironmentOverrides environment;
    // Set before the exchange is constructed, since anything dated from the current time would
    // otherwise differ from the fixture on another day.
    environment.now = [] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)); };
    const QTemporaryDir resources;
    // The sandbox's demonstration accounts.
    Settings settings{.traders = {{"100001", "123456", "F0001", "华东茶业有限公司", "", 1'000'000},
                                  {"200001", "654321", "F0002", "岭南商贸有限公司", "", 500'000},
                                  {"500001", "123456", "F0003", "西湖茶行有限公司", "", 0}},
                      .webAddress = "http://127.0.0.1:8000/"};
    Exchange exchange(std::move(settings), resources.path());

    const QString dump = DumpOpenedExchange(exchange, resources.path());
    const QString fixture = SourceFile("tests/exchange/fixtures/opened_books.txt");
    // A missing fixture reads as empty text, so the test fails and does not pass unnoticed.
    const QString expected = QString::fromUtf8(ReadFile(fixture).value_or(""));
    if (dump != expected) {
        // The whole dump goes to a temporary file, where it can be compared with the fixture line
        // by line.
        const QString actual = QDir::temp().filePath("opened_books.txt");
        FAIL() << "The opened exchange differs from " << fixture << ": "
               << (WriteFile(actual, dump.toUtf8()) ? "see " + actual : QString("its dump could not be written"));
    }
}

TEST(ExchangeOpening, RowsOfOneStatementReadAsBoundValuesWould)
{
    Books books;
    books.Define("CREATE TABLE t(n INTEGER, amount$ INTEGER, text TEXT, none TEXT)");
    // Texts that a JSON batch could spoil: a quote and a backslash, which need escaping, control
    // characters, and an empty text that must not turn into a null.
    const QString texts[] = {"茶\"叶\\", "a\nb\tc\x01", ""};
    RowBatch rows;
    for (const QString& text : texts)
        rows.Add({std::int64_t(-7), Currency::FromRaw(1234567), text, Value()});
    // All rows travel as one JSON parameter. json_each gives one row for each inner array, and ->>
    // takes its elements out as SQL values, with a JSON null as NULL.
    books.Execute("INSERT INTO t SELECT value ->> 0, value ->> 1, value ->> 2, value ->> 3 FROM json_each(?)",
                  {rows.Text()});
    for (const QString& text : texts)
        books.Execute("INSERT INTO t VALUES(?, ?, ?, ?)",
                      {std::int64_t(-7), Currency::FromRaw(1234567), text, Value()});

    // Row ids follow the order of insertion in a new table: 1 to 3 are the batch, 4 to 6 the bound
    // rows.
    const DataSet batch = books.Select("SELECT * FROM t WHERE rowid <= 3 ORDER BY rowid");
    const DataSet bound = books.Select("SELECT * FROM t WHERE rowid > 3 ORDER BY rowid");
    ASSERT_EQ(batch.RowCount(), 3);
    ASSERT_EQ(bound.RowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        for (int field = 0; field < batch.FieldCount(); ++field) {
            // Compared apart from the text, because a null and an empty text may look the same as
            // strings.
            EXPECT_EQ(batch.Get(row, field).IsNull(), bound.Get(row, field).IsNull()) << row << ' ' << field;
            EXPECT_EQ(batch.Get(row, field).AsString(), bound.Get(row, field).AsString()) << row << ' ' << field;
        }
    }
    // Equal strings do not prove equal types: a number stored as text would read the same.
    // SQLite's own typeof shows that the batch kept integers as integers and the null as a null.
    EXPECT_EQ(books.Scalar("SELECT typeof(n) || typeof(amount$) || typeof(text) || typeof(none) FROM t WHERE rowid = 1")
                  .AsString(),
              "integerintegertextnull");
}
