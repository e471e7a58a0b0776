/*
 * Runs the file layer against a fresh temporary folder: finding names, writing files, and the INI,
 * XML and word list readers built on them. The fixture owns the folder, which goes away with each
 * test, and its Write method supplies most of the input. The tests then look at the disk itself,
 * by link counts, permissions, sizes and folder listings, as well as at what the library returns.
 * The last test needs no folder and swaps the system's actions for lambdas that record their
 * order.
 */
#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/word_replacer.h"
#include "platform/xml.h"
#include "tests/support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>

class Files : public testing::Test {
protected:
    // Gives back the full path, so a call can stand where a path is wanted. Folders named on the
    // way are made as well, as "Lang/Form.ini" needs. A failed write marks the test as failed but
    // lets it run on.
    QString Write(const QString& name, const QString& text)
    {
        EXPECT_TRUE(WriteTextFile(folder.filePath(name), text));
        return folder.filePath(name);
    }

    QTemporaryDir folder;
};

TEST_F(Files, NamesAreFoundInAnyCaseAndWithBackslashes)
{
    const QString path = Write("Lang/Form.ini", "x");
    EXPECT_EQ(ResolvePath(folder.path() + "\\LANG\\form.INI"), path);
    // The part that exists takes its spelling from the disk, so lang becomes Lang. "New" and
    // "a.txt" do not exist and stay as asked, with the backslashes turned into slashes.
    EXPECT_EQ(ResolvePath(folder.path() + "\\lang\\New\\a.txt"), folder.filePath("Lang/New/a.txt"));
}

TEST_F(Files, OfNamesThatDifferInCaseAloneTheFirstInOrderIsFound)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("Lang"));
    for (const char* name : {"form.ini", "Form.ini", "FORM.ini"}) { // Written as spelled, which the library would not.
        QFile file(folder.filePath("Lang/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // No file is spelled fORM.INI, so order decides. Capitals come before small letters, which
    // puts FORM.ini ahead of Form.ini and form.ini.
    EXPECT_EQ(ResolvePath(folder.path() + "/lang/fORM.INI"), folder.filePath("Lang/FORM.ini"));
    // An exact spelling wins, although FORM.ini comes earlier in the order.
    EXPECT_EQ(ResolvePath(folder.path() + "/Lang/Form.ini"), folder.filePath("Lang/Form.ini"));
}

TEST_F(Files, ALinkIsFoundWhereItLeadsSomewhere)
{
    const QString target = Write("Target.txt", "x");
    ASSERT_TRUE(QFile::link(target, folder.filePath("Link.TXT")));
    // The target of this link is never made. The link's name must then not be taken for a file,
    // and the path comes back spelled as it was asked for.
    ASSERT_TRUE(QFile::link(folder.filePath("Missing.txt"), folder.filePath("Dead.TXT")));
    EXPECT_EQ(ResolvePath(folder.path() + "/link.txt"), folder.filePath("Link.TXT"));
    EXPECT_EQ(ResolvePath(folder.path() + "/dead.txt"), folder.filePath("dead.txt"));
}

TEST_F(Files, ANameThatIsNotUtf8TakesNoRealFilesPlace)
{
    for (const char* name : {"/A\xff", "/a\xef\xbf\xbd"}) { // The second is "a\uFFFD", which the first decodes to.
        std::FILE* file = std::fopen(QFile::encodeName(folder.path()) + name, "w");
        ASSERT_TRUE(file);
        std::fclose(file);
    }
    // Decoded loosely, the first name would match this request letter for letter, yet the decoded
    // text encodes to other bytes and would not open that file. The answer is therefore the second
    // file, whose small a differs from the request.
    EXPECT_EQ(ResolvePath(folder.path() + QStringLiteral(u"/A\uFFFD")), folder.path() + QStringLiteral(u"/a\uFFFD"));
}

TEST_F(Files, AFailedWriteIsReported)
{
    QString error;
    // The inner call makes "file" a plain file, so nothing can be created below it and the outer
    // write has to fail.
    EXPECT_FALSE(WriteFile(Write("file", "x") + "/below", "y", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(Files, OnlyAChangedFileIsWrittenAgain)
{
    // A rewrite puts a new file in the old one's place, and so takes that name from the old file's other names.
    const QString path = Write("file", "same");
    const auto count = [&] { return std::filesystem::hard_link_count(QFile::encodeName(path).toStdString()); };
    std::filesystem::create_hard_link(QFile::encodeName(path).toStdString(),
                                      QFile::encodeName(folder.filePath("other name")).toStdString());
    // Equal contents leave the file in place, so both names still share it and the count is 2. The
    // changed text goes to a new file, which has the one name.
    ASSERT_TRUE(WriteFile(path, "same"));
    EXPECT_EQ(count(), 2u);
    ASSERT_TRUE(WriteFile(path, "changed"));
    EXPECT_EQ(ReadFile(path), "changed");
    EXPECT_EQ(count(), 1u);
}

TEST_F(Files, AWriteThatNeedNotLastStillReplacesTheFileWhole)
{
    const QString path = Write("file", "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::filesystem::create_hard_link(QFile::encodeName(path).toStdString(),
                                      QFile::encodeName(folder.filePath("other name")).toStdString());
    ASSERT_TRUE(WriteFile(path, "new", nullptr, Durability::Replaced));
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(ReadFile(folder.filePath("other name")), "old");
    // Qt keeps four groups of three bits: owner 0x7000, user 0x0700, group 0x0070 and others
    // 0x0007. Leaving out 0x0700 gives 0x7077.
    constexpr auto OWNER_GROUP_OTHERS = 0x7077; // Without the bits of the user who asks.
    EXPECT_EQ(QFileInfo(path).permissions() & OWNER_GROUP_OTHERS, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(WriteFile(folder.filePath("sub/made"), "first", nullptr, Durability::Replaced));
    EXPECT_EQ(ReadFile(folder.filePath("sub/made")), "first");
    // A working file left visible beside the target would appear here as a third name. The folder
    // "sub" is not listed, since only files are asked for.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::UnorderedElementsAre("file", "other name"));

    QString error;
    EXPECT_FALSE(WriteFile(folder.filePath("file/below a file"), "x", &error, Durability::Replaced));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(Files, AnEditedIniKeepsItsCommentsOrderAndCommas)
{
    const QString path =
        Write("a.ini", "[Zeta]\r\n; 字体\r\nFont=宋体,9,,0\r\nB=1\r\nA=2\r\n[Alpha]\r\nK=東\r\n; 结束\r\n");
    IniFile ini(path);
    // A value has to fit on one line, so its line break is written as a blank. The key is found in
    // any case, and its line changes where it stands, between Font and A.
    ini.WriteString("zeta", "b", "two\r\nlines");
    ini.WriteBool("Zeta", "Added", true);
    ASSERT_TRUE(ini.Save());

    // Lowered on both sides of the comparison, so the spelling of the names is not judged here,
    // only the lines, their order and the comments.
    EXPECT_EQ(ReadTextFile(path)->split("\r\n", Qt::SkipEmptyParts).join('|').toLower(),
              "[zeta]|; 字体|font=宋体,9,,0|b=two lines|a=2|added=1|[alpha]|k=東|; 结束");
    EXPECT_EQ(ini.Sections(), QStringList({"Zeta", "Alpha"}));
    EXPECT_EQ(ini.ReadSection("ZETA").constFirst(), (IniEntry{"Font", "宋体,9,,0"}));
}

TEST_F(Files, SavingAnIniKeepsWhatOthersWroteMeanwhile)
{
    // Both objects exist before either one saves. The second save must therefore add its own
    // change to the file as it is by then. Writing out just what it knew would lose the entry One.
    IniFile first(folder.filePath("a.ini"));
    IniFile second(first.Path());
    first.WriteInteger("S", "One", 1);
    second.WriteInteger("S", "Two", 2);
    ASSERT_TRUE(first.Save() && second.Save());
    EXPECT_EQ(IniFile(first.Path()).ReadSection("S"), QList<IniEntry>({{"One", "1"}, {"Two", "2"}}));
}

TEST_F(Files, AnIniPastItsBoundReadsAsEmptyAndIsNeverWrittenOver)
{
    const QByteArray head = "[S]\r\nA=1\r\nB=";
    const QString path = folder.filePath("a.ini");
    // The head takes 12 bytes and the filling the rest, so the file has exactly the greatest size
    // allowed and is still read. Any further entry would push it over.
    ASSERT_TRUE(WriteFile(path, head + QByteArray(MOST_INI_BYTES - head.size(), 'x')));
    IniFile full(path);
    EXPECT_EQ(full.ReadInteger("S", "A"), 1);
    // Nor does a save make a file that the next start would refuse.
    full.WriteInteger("S", "C", 3);
    QString error;
    EXPECT_FALSE(full.Save(&error));
    EXPECT_THAT(error.toStdString(), testing::HasSubstr("a.ini"));
    EXPECT_EQ(QFileInfo(path).size(), MOST_INI_BYTES);

    // One byte more than the bound. The file now reads as empty, and a save based on that would
    // replace its contents with the single new entry, so the save must fail and leave the size
    // unchanged.
    ASSERT_TRUE(WriteFile(path, head + QByteArray(MOST_INI_BYTES - head.size() + 1, 'x')));
    IniFile ini(path);
    EXPECT_FALSE(ini.Find("S", "A"));
    ini.WriteInteger("S", "A", 2);
    error.clear();
    EXPECT_FALSE(ini.Save(&error));
    EXPECT_THAT(error.toStdString(), testing::HasSubstr("a.ini"));
    EXPECT_EQ(QFileInfo(path).size(), MOST_INI_BYTES + 1);
}

TEST_F(Files, AnIniLookedAtOftenSeesAFileSavedAnewAtOnce)
{
    const QString path = Write("a.ini", "[S]\r\nA=1\r\n");
    IniFile ini(path);
    ini.RefreshIfTouched();
    // The new text is as long as the old, ten bytes, and follows it almost at once, so neither the
    // size nor a coarse file time need show the change.
    Write("a.ini", "[S]\r\nA=2\r\n");
    ini.RefreshIfTouched();
    EXPECT_EQ(ini.ReadInteger("S", "A"), 2);
    ASSERT_TRUE(QFile::remove(path));
    ini.RefreshIfTouched();
    EXPECT_FALSE(ini.Find("S", "A"));
}

TEST_F(Files, XmlSurvivesBeingSavedAgain)
{
    const QString path = Write("a.xml", R"(<Root Z="東" A="1"/>)");
    pugi::xml_document document;
    ASSERT_TRUE(LoadXml(path, document));
    SetAttribute(document.first_child(), "A", "<&\"");
    ASSERT_TRUE(SaveXml(path, document) && LoadXml(path, document));
    // Z was written before A, so finding its value first shows that saving keeps the order of the
    // attributes.
    EXPECT_STREQ(document.first_child().first_attribute().value(), "東");
    EXPECT_EQ(Attribute(document.first_child(), "A"), "<&\"");

    QString error;
    EXPECT_FALSE(ParseXml("<Root>\n<a></Root>", document, &error));
    EXPECT_TRUE(error.contains("第2行")) << error;
}

TEST_F(Files, AWholeWordWinsOverThePieces)
{
    // An entry without a value, as for 卖出, does not count as a whole word, so its pieces are
    // replaced: 卖 becomes 售. The pieces apply in their order and ignore case: AB becomes 买, which
    // the next line turns into 购. The 买入 that arises in between is not looked up again as a whole
    // word.
    Write("WordList.ini", "[WordList]\n买入=订立\n卖出=\n[VagueList]\n卖=售\nab=买\n买=购\n");
    TWordReplaceClass words;
    words.AddFolder(folder.path());
    EXPECT_EQ(words.Replace("买入"), "订立");
    EXPECT_EQ(words.Replace("卖出"), "售出");
    EXPECT_EQ(words.Replace("AB入"), "购入");
}

TEST(Environment, OnlyWebAddressesAreOpenedAndLogsAreFlushedBeforeTheEnd)
{
    QStringList events;
    EnvironmentOverrides overrides;
    overrides.openAddress = [&](const QString& address) { events += address; };
    overrides.endProcess = [&](int) { events += "end"; };
    const FlushAtExit log([&] { events += "flush"; });

    for (const char* address : {"file:///bin/sh", "calc.exe", "javascript:1", "HTTPS://localhost/a"})
        OpenWebAddress(address);
    // The override merely records the call, so control returns here and the order can be checked:
    // the log's flush has to come before the end.
    EndProcess();
    EXPECT_EQ(events, QStringList({"HTTPS://localhost/a", "flush", "end"}));
}
