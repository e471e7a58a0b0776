#include "platform/error.h"
#include "platform/files.h"
#include "platform/workbook_reader.h"
#include "tests/fuzz/fuzz.h"

#include <QTemporaryDir>

TEST(Fuzzed, Workbook)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("book");
    Fuzz("workbook", [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path, bytes));
        Guarded([&] { ReadFirstSheet(path); }, [](const QString& reason) { EXPECT_FALSE(reason.isEmpty()); });
    });
}
