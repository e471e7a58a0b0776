/*
 * Checks the daily log file: which lines reach it, in what form, and that logging recovers from a
 * failed write.
 */
#include "tests/support/testing.h"

#include "market/quotes/sys_log.h"
#include "platform/files.h"

#include <QTemporaryDir>

namespace {

TEST(SysLog, WritesErrorsIntoTheFileOfTheDay)
{
    EnvironmentOverrides environment;
    environment.now = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 1, 20)); };
    const QTemporaryDir folder;
    {
        // The log is destroyed before the file is read, since this test calls no Flush.
        TSysLog log(folder.filePath("Logs/"));
        log.Write(lgInfo, "dropped");
        log.Error("失败\nsecond");
    }
    EXPECT_EQ(ReadTextFile(folder.filePath("Logs/2024-03-05.log")),
              "09:07:01.020 失败\r\n" + QString(18, ' ') + "second\r\n");
}

TEST(SysLog, GoesOnAfterALineThatCouldNotBeWritten)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("Logs"), "a file in the folder's place"));
    TSysLog log(folder.filePath("Logs/"));
    log.Error("lost");
    // Flushing here has the first line tried while the file is still in the way.
    log.Flush();
    ASSERT_TRUE(QFile::remove(folder.filePath("Logs")));
    log.Error("kept");
    log.Flush();
    EXPECT_EQ(QDir(folder.filePath("Logs")).entryList(QDir::Files).size(), 1);
}

} // namespace
