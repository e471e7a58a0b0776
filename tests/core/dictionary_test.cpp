/*
 * Writes small dictionaries, override files and word lists to disk, loads them and checks the
 * texts, grids, requests and macros that come out. GetSelfParams gives the loaded parameters, and
 * a fixture restarts the session whenever a file has to be read anew. The later tests read the
 * dictionary ahead of its first use and then change files or word lists, to see whether that copy
 * is taken or the files are read again. What the user would be shown and the endings of the
 * process are recorded in boxes and processEndings.
 */
#include "tests/support/testing.h"

#include "core/dictionary/field_macros.h"
#include "core/params/texts.h"
#include "core/params/words.h"
#include "core/settings/self_params.h"
#include "platform/application.h"
#include "platform/error.h"
#include "platform/files.h"
#include "tests/core/support/session_test.h"

#include <QDir>

using testing::ElementsAre;

namespace {

// Most entries are odd on purpose: a code in two tables, items that differ only in case, codes and
// texts with spaces around them, a blank text, and values that are no valid number, type or flag.
constexpr char DICTIONARY[] = R"(<Any>
  <Dict><E Code="Side"><I Code=" B " Desc=" 买 "/><I Code="S" Desc="旧"/><I Code="s" Desc="卖"/></E></Dict>
  <String>
    <E Code="side"><I Code="B" Desc="hidden"/></E>
    <E Code="Message"><I Code="m1" Desc="买入%s共%d手?"/><I Code="m2" Desc=" "/></E>
    <E Code="System"><I Code="On" Desc="true"/><I Code="Size" Desc="12"/><I Code="Bad" Desc="yes"/></E>
  </String>
  <Grid><E Code="Orders">
    <C FieldName="price" FieldDesc=" 价格 " Visible="true" FieldType="3" ColWidth="60"/>
    <C FieldName="memo" FieldDesc="商品备注" Visible="yes" FieldType="99" DictCode="a一二三四五六七八九十一二三四五"/>
  </E></Grid>
  <FunctionCode><E Code="QueryFrame"><F FunctionCode="q" GridID="old"/><F FunctionCode=" Q" GridID="new"/></E></FunctionCode>
  <Protocol><E Code="PL_Test" MainType="18" SubType="257">
    <F EntityID="WareID" Usable="1"/>
    <F EntityID="TRADERID" Usable="1" Need="1" Expressions="&lt;TRADERID&gt;"/>
    <F EntityID="TRADPWD" Usable="1" Need="1" Expressions="&lt;TRADPWD&gt;"/>
    <F EntityID="EMPTY" Usable="1" Need="1"/>
    <F EntityID="PRICE" Usable="1" Expressions=":=*100"/>
    <F EntityID="MEMO" Usable="1"/>
    <F EntityID="FLAG"/>
  </E></Protocol>
</Any>)";

/// The user's dictionary wins over the common one.
class Dictionary : public SessionTest {
public:
    Dictionary() { Use(DICTIONARY); }

    void Use(const QString& text)
    {
        // The file alone changes nothing that is already loaded; the restart makes the next
        // GetSelfParams read it.
        PutTextFile(UserFile("Quillon.dat"), text);
        Restart();
    }

    /// Puts the text into the file until the end of the scope.
    [[nodiscard]] static auto Change(const QString& file, const QString& text)
    {
        const std::optional<QString> before = ReadTextFile(file);
        PutTextFile(file, text);
        return qScopeGuard([file, before] {
            if (before)
                PutTextFile(file, *before);
            else
                QFile::remove(file);
        });
    }

    /// As a host's InitModule starts it, and as its first turn of the event loop ends it.
    static void ReadAhead()
    {
        // After these three steps the next GetSelfParams either takes the copy read ahead or reads
        // the files again, and TookPrefetchedDictionary tells which.
        FreeSelfParams();
        PrefetchSelfParams();
        RunDeferredDeletions();
    }
};

} // namespace

TEST_F(Dictionary, TheFirstTableAndItsLastItemWin)
{
    const TStringXML& strings = GetSelfParams().StringXML;
    // Codes are matched without regard to case or surrounding spaces. ReadString returns the text
    // with its spaces, while GetNameValues below trims it.
    EXPECT_EQ(strings.ReadString("SIDE", "b"), " 买 ");
    // "S" and "s" are the same item, so the later text wins here, but the list of pairs still
    // shows both.
    EXPECT_EQ(strings.ReadString("Side", "S"), "卖");
    EXPECT_EQ(strings.ReadString("", "S", "none"), "none");
    EXPECT_THAT(strings.GetNameValues("Side"), ElementsAre("B=买", "S=旧", "s=卖"));
    EXPECT_TRUE(strings.ReadBool("System", "On"));
    // "yes" is not a readable flag, so the default passed in is returned.
    EXPECT_TRUE(strings.ReadBool("System", "Bad", true));
    EXPECT_EQ(strings.ReadInteger("System", "Size"), 12);
    // Both codes trim to the same "Q", so the second is found, and its grid ID comes back in
    // capitals.
    EXPECT_EQ(GetSelfParams().FunctionCodeXML.FindCode("queryframe", "q")->GridID, "NEW");
    EXPECT_FALSE(GetSelfParams().FunctionCodeXML.FindCode("QueryFrame", "other"));
}

TEST_F(Dictionary, WhatTheUsersCopyLacksComesFromTheCommonDictionary)
{
    // As a grid layout saved by the earlier version left it: all of that version's dictionary, and nothing since.
    const auto common = Change(Files().CommonFolder() + "Quillon/Quillon.dat", R"(<Root>
  <Dict><E Code="SIDE"><I Code="S" Desc="售"/><I Code="c " Desc="撤"/></E><E Code="Status"><I Code="C" Desc="未知"/></E></Dict>
  <String><E Code="message"><I Code="m1" Desc="新"/><I Code="M9" Desc="交易所可能已有此委托"/></E></String>
  <Grid><E Code="Orders"><C FieldName="new"/></E><E Code="Added"><C FieldName="a"/></E></Grid>
  <Protocol><E Code="PL_New" MainType="1" SubType="2"/></Protocol>
</Root>)");
    for (const bool readAhead : {false, true}) {
        SCOPED_TRACE(readAhead);
        readAhead ? ReadAhead() : Restart();
        const TSelfParams& params = GetSelfParams();
        EXPECT_EQ(TookPrefetchedDictionary(), readAhead);
        // Items are merged one by one: "S" stays the user's although the common file has its own,
        // while "C" is added to the same table.
        EXPECT_EQ(params.StringXML.ReadString("Side", "S"), "卖");
        EXPECT_EQ(params.StringXML.ReadString("Side", "C"), "撤");
        EXPECT_EQ(params.StringXML.ReadString("Status", "C"), "未知");
        EXPECT_EQ(MessageText("m1", "茶", 3), "买入茶共3手?");
        EXPECT_EQ(MessageText("m9"), "交易所可能已有此委托");
        // A grid is taken whole: the user's two columns stay as they are and the common "new" is
        // not added to them. A grid the user lacks comes over complete.
        EXPECT_THAT(params.GridXML.FindGrid("Orders")->Items, testing::SizeIs(2));
        EXPECT_THAT(params.GridXML.FindGrid("Added")->Items, testing::SizeIs(1));
        EXPECT_TRUE(params.ProtocolManager.HasEntry("PL_New"));
    }
}

TEST_F(Dictionary, AnUnknownKeyStandsForItself)
{
    // The item m2 exists, but its text is blank, and that counts the same as no item.
    EXPECT_EQ(MessageText("m2"), "m2");
    EXPECT_EQ(ValueText("v9"), "v9");
    onBox = [](const ShownBox&) { return false; };
    // The placeholders are filled in before the question is shown, and a box answered with false
    // makes Confirm return false.
    EXPECT_FALSE(Confirm(MessageText("m1", "茶", 3)));
    EXPECT_THAT(boxes, ElementsAre(ShownBox{BoxKind::Question, "买入茶共3手?"}));
}

TEST_F(Dictionary, AShownTextIsNotLookedUpAgain)
{
    // A server's reason can be any text, a key among them.
    ShowError("m1");
    EXPECT_THAT(boxes, ElementsAre(ShownBox{BoxKind::Error, "m1"}));
}

TEST_F(Dictionary, ReadsGridColumnsAgainFromTheirElements)
{
    TGridXML& grids = GetSelfParams().GridXML;
    const TGridInfo* grid = grids.FindGrid("ORDERS");
    ASSERT_EQ(grid->Items.size(), 2);
    // Copies, because LoadColumns below reads the grid's items anew. Node still leads to the
    // element in the document, which is where the width is changed.
    const TGridColumn price = grid->Items[0];
    const TGridColumn memo = grid->Items[1];
    EXPECT_EQ(std::tie(price.FieldName, price.FieldDesc, price.Visible, price.FieldType),
              std::tuple("PRICE", "价格", true, FieldType::Currency));
    // "yes" is not taken as visible, no width gives 80, and an unknown type number becomes String.
    EXPECT_EQ(std::tie(memo.Visible, memo.ColWidth, memo.FieldType), std::tuple(false, 80, FieldType::String));
    // The last character is cut off. Counting one for the letter and two for a Chinese character,
    // 31 becomes 29, and no character is split.
    EXPECT_EQ(memo.DictCode, "a一二三四五六七八九十一二三四");

    SetAttribute(price.Node, "ColWidth", "75");
    grids.LoadColumns(grid);
    EXPECT_EQ(grid->Items[0].ColWidth, 75);
    grids.SaveAs(UserFile("Saved.dat"));
    // Reading the saved file shows that the change went into the document and not just into the
    // loaded columns.
    EXPECT_EQ(TGridXML(UserFile("Saved.dat")).FindGrid("Orders")->Items[0].ColWidth, 75);
}

TEST_F(Dictionary, OverridesComeBeforeWordReplacement)
{
    // The override puts in a word that the word list then replaces; in the other order 商品 would
    // still be in the result.
    PutTextFile(LibraryFile("Lang/Dicts.ini"), "[Grid.Orders]\nPRICE=商品单价\n[String.Message]\nm2=ignored\n");
    PutTextFile(LibraryFile("WordList.ini"), "[VagueList]\n商品=藏品\n");
    Restart();
    EXPECT_EQ(GetSelfParams().GridXML.FindGrid("Orders")->Items[0].FieldDesc, "藏品单价");
    // The override given for m2 does not reach the message, so the key still stands for itself.
    EXPECT_EQ(MessageText("m2"), "m2");

    PutTextFile(LibraryFile("Lang/WordList.ini"), "[WordList]\nLunmark=Spot\n");
    Restart();
    // Once the Lang folder has a word list, the other one is no longer applied, and 商品 stays.
    EXPECT_EQ(ReplaceWords("商品"), "商品");
    EXPECT_EQ(GetSelfParams().Config.ModuleCaption, "Spot");
}

TEST_F(Dictionary, BuildsTheHeaderAndThenTheBody)
{
    const TProtocolManager& protocols = GetSelfParams().ProtocolManager;
    const Request request = protocols.BuildRequest(
        "pl_test", {{"wareid", " A01"}, {"PRICE", "12.5"}, {"MEMO", "  "}, {"FLAG", 1}, {"TRADERID", "200001"}});
    // The main type 18 is 0x12 and fills the high byte. Of the sub type 257, or 0x101, the low
    // byte 0x01 remains.
    EXPECT_EQ(request.command, 0x1201);
    // Needed fields form the header, in dictionary order and even when empty, and an extra \1 ends
    // it. The session's trader replaces the 200001 passed in. In the body A01 loses its space and
    // 12.5 * 100 gives 1250; the blank MEMO is left out, as is FLAG, which is not marked usable.
    EXPECT_EQ(request.text, "TRADERID=100001\1TRADPWD=123456\1EMPTY=\1\1WAREID=A01\1PRICE=1250\1");
    EXPECT_EQ(protocols.BuildRequest("PL_Unknown").command, 0);
    // \1 separates the fields, so a value that contains it would break up the request and is
    // refused.
    EXPECT_THROW(protocols.BuildRequest("PL_Test", {{"MEMO", "x\1"}}), Error);
}

TEST_F(Dictionary, ExpandsMacros)
{
    SetNow({{2024, 2, 29}, {10, 0}});
    // Columns are expression, entered value and result. A session macro such as the firm's ignores
    // the entered value, whereas date and time formats rearrange it: 93015 gets a leading zero. A
    // constant serves only when nothing was entered, an unclosed macro stands as text, and a
    // product without a value or a factor is 0.
    const char* cases[][3] = {
        {"<firm id>", "typed", "F0001"},
        {"a>b<x<SUBNO><IP>", "", "00000"},
        {"<SYSDATE>", "", "20240229"},
        {"<yyyymmdd>", "2024-01-02", "20240102"},
        {"<hh:mm:ss>", "93015", "09:30:15"},
        {" C ", "", "C"},
        {"C", "D", "D"},
        {"<IP", "", "<IP"},
        {":=*10000", "", "0"},
        {":=*10000", "1.5", "15000"},
        {":=*", "2", "0"},
    };
    for (const auto& [expression, value, expected] : cases)
        EXPECT_EQ(ExpandFieldMacro(expression, value), expected) << expression;
}

TEST_F(Dictionary, OnlyADamagedDictionaryEndsTheProcess)
{
    // A file that does not exist, a bad attribute value and a broken file opened with TryOpen are
    // all reported to the caller, without ending the process.
    EXPECT_THROW(TXMLBase(UserFile("Missing.xml")), Error);
    EXPECT_THROW(Use(R"(<R><Dict><E Code="A" AllowEdit="maybe"/></Dict></R>)"), Error);
    PutTextFile(UserFile("Own.xml"), "<a><b></a>");
    EXPECT_FALSE(TXMLBase::TryOpen(UserFile("Own.xml")));
    EXPECT_EQ(processEndings, 0);

    // Here the dictionary itself cannot be parsed: the user is told which file it is, and the
    // process ends once.
    EXPECT_THROW(Use("<Root><Dict>"), Error);
    EXPECT_EQ(processEndings, 1);
    EXPECT_THAT(boxes, ElementsAre(ShownBox{BoxKind::Error,
                                            "配置文件[" + UserFile("Quillon.dat") + "]已损坏,系统无法正常启动!"}));
}

TEST_F(Dictionary, TheDictionaryReadAheadIsTakenOnlyWhileItsFilesAndWordListsAreAsRead)
{
    ReadAhead();
    EXPECT_EQ(GetSelfParams().StringXML.ReadString("Side", "S"), "卖");
    EXPECT_TRUE(TookPrefetchedDictionary());
    EXPECT_EQ(GetSelfParams().GridXML.FindGrid("Orders")->Items[0].FieldDesc, "价格");

    // Both lambdas go through GetSelfParams, so calling one is what decides between the copy and
    // the files. TookPrefetchedDictionary has to be asked after that.
    const auto side = [] { return GetSelfParams().StringXML.ReadString("Side", "S"); };
    const auto price = [] { return GetSelfParams().GridXML.FindGrid("Orders")->Items[0].FieldDesc; };
    const struct {
        QString file;
        QString text;
        std::function<QString()> seen;
        QString expected;
    } changes[] = {
        {UserFile("Quillon.dat"), QString(DICTIONARY).replace("卖", "售"), side, "售"},
        {LibraryFile("Lang/Dicts.ini"), "[Grid.Orders]\nPRICE=单价\n", price, "单价"},
        {LibraryFile("WordList.ini"), "[VagueList]\n卖=沽\n", side, "沽"},
        {Host().GetAppPath() + "WordList.ini", "[WordList]\n卖=出\n", side, "出"},
        {LibraryFile("Lang/WordList.ini"), "[WordList]\n卖=抛\n", side, "抛"},
        // The module's own strings, which the dictionary's grids read.
        {LibraryFile("Quillon.Dat"), "<Root><String/></Root>", side, "卖"},
    };
    for (const auto& change : changes) {
        ReadAhead();
        // The change comes after the reading ahead, which makes the copy out of date. The guard
        // puts the file back at the end of the pass, so the changes do not add up.
        const auto restore = Change(change.file, change.text);
        // Brings the words in use into line with the files as just changed, as the dictionary is
        // read again with the words in use.
        GetWordReplacer() = LoadWordLists();
        EXPECT_EQ(change.seen(), change.expected) << change.file;
        EXPECT_FALSE(TookPrefetchedDictionary()) << change.file;
    }

    // A dictionary of the user's own that appears once it is read, as when the host names the user's folder at the
    // login: the files read are as they were, but they are no longer the dictionary.
    {
        const auto common =
            Change(Files().CommonFolder() + "Quillon/Quillon.dat", QString(DICTIONARY).replace("卖", "售"));
        // With no file of the user's own, the common dictionary with 售 is what gets read ahead.
        // Writing the user's file must then bring back 卖.
        QFile::remove(UserFile("Quillon.dat"));
        ReadAhead();
        PutTextFile(UserFile("Quillon.dat"), DICTIONARY);
        EXPECT_EQ(side(), "卖");
        EXPECT_FALSE(TookPrefetchedDictionary());
    }

    // Word lists in use that are not the ones in the files.
    const auto restore = Change(LibraryFile("WordList.ini"), "[VagueList]\n卖=沽\n");
    ReadAhead();
    // The copy was made with 卖 replaced by 沽. With no words in use it does not fit, and reading
    // again leaves 卖 as it is.
    GetWordReplacer() = {};
    EXPECT_EQ(side(), "卖");
    EXPECT_FALSE(TookPrefetchedDictionary());

    // It is read with the files' word lists, whatever those in use were meanwhile.
    ReadAhead();
    GetWordReplacer() = LoadWordLists();
    EXPECT_EQ(side(), "沽");
    EXPECT_TRUE(TookPrefetchedDictionary());
}

TEST_F(Dictionary, TheModulesFoldersAreMadeWhenTheDictionaryIsWantedAndNotBefore)
{
    const QString folders[] = {UserFile("Temp"), LibraryFile("XMLS")};
    FreeSelfParams();
    // Removed before the reading ahead, to show that this does not create the folder.
    QDir(UserFile("Temp")).removeRecursively();
    PrefetchSelfParams();
    RunDeferredDeletions();
    EXPECT_FALSE(QFileInfo::exists(UserFile("Temp")));
    // Removed only now, so if it is there at the end, GetSelfParams has made it, even though the
    // dictionary itself came from the copy.
    QDir(LibraryFile("XMLS")).removeRecursively();

    GetSelfParams();
    EXPECT_TRUE(TookPrefetchedDictionary());
    for (const QString& folder : folders)
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder;
}

TEST_F(Dictionary, OnlyTheInterfacesThreadTellsOfADamagedFileAndOnlyWhenTheDictionaryIsWanted)
{
    const QString damaged[] = {UserFile("Quillon.dat"), LibraryFile("Quillon.Dat")};
    for (const QString& file : damaged) {
        // Both records are cleared for the second file, so that its box and its process ending are
        // counted on their own.
        boxes.clear();
        processEndings = 0;
        const auto restore = Change(file, "<Root><Dict>");
        // Reading ahead meets the damage but stays silent: no box and no ending until
        // GetSelfParams is called, which then throws and reports the file by name.
        ReadAhead();
        EXPECT_TRUE(boxes.empty()) << file;
        EXPECT_EQ(processEndings, 0) << file;
        EXPECT_THROW(GetSelfParams(), Error) << file;
        EXPECT_EQ(processEndings, 1) << file;
        EXPECT_THAT(boxes, ElementsAre(ShownBox{BoxKind::Error, "配置文件[" + file + "]已损坏,系统无法正常启动!"}))
            << file;
    }
}
