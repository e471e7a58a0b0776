#include "core/requests/analyze_format_string.h"
#include "core/requests/table_query.h"
#include "core/session/local_list.h"
#include "core/session/resource_tables.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz.h"

#include <QTemporaryDir>

namespace {

/// As the screens read a row: by name and as numbers, and again after it has travelled in a message.
void ReadAsAScreen(const FieldList& row)
{
    for (const FieldList& fields : {row, FieldList::Parse(row.ToText())}) {
        for (const char* name : {"SERIALNO", "PRICE", "NUM"}) {
            fields.Int64(name);
            fields.Float(name);
            const Currency amount = fields.Curr(name);
            EXPECT_EQ(Currency::Parse(amount.ToString()), amount);
        }
    }
}

void ReadEveryValue(const DataSet& table)
{
    for (const Record& record : table.Records()) {
        for (int field = 0; field < table.FieldCount(); ++field) {
            record[field].AsString();
            record[field].AsInteger();
            record[field].AsDateTime();
        }
    }
}

} // namespace

TEST(Fuzzed, TradeAnswer)
{
    Fuzz("trade_answer", [](const QByteArray& bytes) {
        const QString text = FromCodePage(bytes);
        TAnalyzeFormatString answer;
        answer.Load(text);
        answer.GetValue("SERIALNO");
        for (const FieldList& row : answer.Rows())
            ReadAsAScreen(row);

        for (const QStringList& keyColumns : {QStringList(), QStringList{"WAREID", "PRICE"}}) {
            const KeyedTable<FieldList> table = ParseTableAnswer(text, keyColumns);
            for (const FieldList& row : table.Rows()) {
                EXPECT_EQ(table.Find(row.At(0).value), &row);
                ReadAsAScreen(row);
            }
        }
    });
}

TEST(Fuzzed, ResourceTable)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("tables.Dat");
    Fuzz("resource_table", [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path, bytes));
        TDataResourceManager().LoadDatFile(path);

        // Also as one block, so that a mutation need not keep the length in front of it right.
        TMemDataSetEx table;
        Guarded([&] { table.LoadFromText(bytes.mid(sizeof(quint32))); },
                [&](const QString&) { EXPECT_EQ(table.FieldCount(), 0); });
        ReadEveryValue(table);
    });
}

TEST(Fuzzed, LocalList)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("PrepData.Dat");
    Fuzz("local_list", [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path, bytes));
        TMemPrepData list;
        list.LoadFromFile(path);
        EXPECT_EQ(ReadFile(path), bytes);
        for (const FieldList& row : list.Rows())
            ReadAsAScreen(row);

        // Whatever the file held, and whatever a value holds, a new row comes back in its columns.
        const QString key = list.NewKey();
        list.AddRow({{"WATERID", key}, {"WARENAME", FromCodePage(bytes)}, {"NUM", 7}});
        list.LoadFromFile(path);
        EXPECT_EQ(list.GetValue(key, "NUM"), "7");
    });
}
