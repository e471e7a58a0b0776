/*
 * Reads a case as a workbook, either a whole file on disk or only the record stream from inside
 * one; a refusal must give a reason.
 */
#include "platform/compound_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/workbook_reader.h"
#include "tests/fuzz/fuzz.h"

#include <QTemporaryDir>

namespace {

void ExpectAReason(const QString& reason)
{
    EXPECT_FALSE(reason.isEmpty());
}

} // namespace

TEST(Fuzzed, Workbook)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("book");
    Fuzz("workbook", [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path, bytes));
        Guarded([&] { ReadFirstSheet(path); }, ExpectAReason);
    });
}

// The records of an .xls, past its container.
TEST(Fuzzed, WorkbookStream)
{
    Fuzz("workbook_stream", [](const QByteArray& bytes) {
        // The bytes become the stream directly, so a mutation need not keep a container valid.
        Guarded([&] { ReadXlsCells(CompoundFile(u"Workbook", bytes)); }, ExpectAReason);
    });
}
