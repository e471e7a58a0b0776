/*
 * Checks what a session loads when it starts: the trader, typed tables from binary files,
 * configuration rows and the day's local lists kept as text. The helpers build table files byte by
 * byte, Ship lists them for the next start, and Restart or LoadSessionData then reads them.
 * Several list tests set the clock first, because the date is part of the file name, and then
 * compare the stored text with what a later start reads back.
 */
#include "tests/support/testing.h"

#include "core/params/texts.h"
#include "core/session/session.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/little_endian.h"
#include "tests/core/support/session_test.h"

#include <QDir>
#include <QScopeGuard>

#include <sys/resource.h>

#include <csignal>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Column {
    const char* name;
    char type = 1;
    quint16 size = 100;
};

// The layout is the name in 30 bytes filled with zeros, the row count in two bytes, the column
// count in one, then name, \b, type and size for each column, and last the values row by row, each
// closed by \b. The row count is a division, so four values in two columns give 2; columns must
// not be empty, and the values should fill whole rows.
QByteArray BlockText(const QByteArray& name, const std::vector<Column>& columns, const QStringList& values)
{
    QByteArray text =
        name.leftJustified(30, '\0') + LittleEndian<quint16>(values.size() / columns.size()) + char(columns.size());
    for (const Column& column : columns)
        text += QByteArray(column.name) + '\b' + column.type + LittleEndian(column.size);
    for (const QString& value : values)
        text += ToCodePage(value) + '\b';
    return text;
}

// The length in front is four bytes and does not count itself.
QByteArray Framed(const QByteArray& text)
{
    return LittleEndian<quint32>(text.size()) + text;
}

QByteArray Block(const QByteArray& name, const std::vector<Column>& columns, const QStringList& values)
{
    return Framed(BlockText(name, columns, values));
}

class Session : public SessionTest {
public:
    /// Lists these files, and only these, for the next start.
    void Ship(const QList<std::pair<QString, QByteArray>>& files)
    {
        // Ship writes no file for missing.Dat, so each start that uses this list also meets an
        // entry whose file it did not supply.
        QString list = "[FileList]\nmissing.Dat=\n";
        for (const auto& [name, bytes] : files) {
            list += name + "=1\n";
            ASSERT_TRUE(WriteFile(Files().ResourceFolder() + name, bytes));
        }
        PutTextFile(Files().ResourceFolder() + "FileList.ini", list);
    }
};

} // namespace

TEST_F(Session, TakesTheTraderOfTheLatestLogin)
{
    EXPECT_EQ(GetSelfParams().User.FirmID, "F0001");
    LogIn(1);
    StartSession();
    const TUserClass& user = GetSelfParams().User;
    EXPECT_EQ(std::tie(user.TraderID, user.FirmID, user.IP), std::tuple("200001", "F0002", "127.0.0.1"));

    const TWareInfoRcd* ware = FindWare("tea01");
    ASSERT_TRUE(ware && ware->Kind);
    EXPECT_EQ(ware->Kind->WareKindID, GetWareField("TEA01", "WAREKINDID"));
    EXPECT_EQ(GetWareList().size(), FindDataSet("TB_VQ_WARE")->RowCount());
    // TRADERID is passed as empty and is left out of the result, as is UNITNAME. ISSELF is Y for
    // F0002, the firm of the trader now logged in, and SUBNO comes as 00000 although nobody passes
    // it.
    EXPECT_EQ(ExpandTemplateVars("TRADERID, ISSELF,WARENAME,UNITNAME,SUBNO",
                                 {{"TRADERID", ""}, {"FIRMID", "F0002"}, {"WAREID", "TEA01"}}),
              (FieldList{{"ISSELF", "Y"}, {"WARENAME", ware->WareName}, {"SUBNO", "00000"}}));
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(Session, ReadsTypedTablesBlockByBlock)
{
    // Table names match regardless of case and outer blanks, so " t " replaces T, and the empty
    // frame between them does not end the reading. Nothing is taken from b.txt, although it is
    // listed.
    Ship({{"a.dat", Block("T", {{"OLD"}}, {"x"}) + Framed("")
                        + Block(" t ", {{"NAME", 1, 5}, {"NUM", 3}}, {"一二三", "12"}) + Block("EMPTY", {{"A"}}, {})},
          {"b.txt", Block("OTHER", {{"A"}}, {"x"})}});
    Restart();
    const DataSet* table = FindDataSet("T");
    ASSERT_TRUE(table && !table->HasField("OLD"));
    // Each character takes two bytes and the column holds five, so the third is dropped whole
    // instead of being cut in half.
    EXPECT_EQ(table->At(0).Text("NAME"), "一二");
    EXPECT_EQ(table->At(0)["NUM"], Value(std::int64_t(12)));
    EXPECT_EQ(FindDataSet("empty")->RowCount(), 0);
    EXPECT_FALSE(FindDataSet("OTHER"));
}

TEST_F(Session, ADamagedBlockReplacesNothingAndLeavesTheOtherFilesLoaded)
{
    const QByteArray text = BlockText("TB_VQ_WARE", {{"WAREID"}, {"WARENAME"}}, {"X", "x"});
    QList<QByteArray> damaged{"\xFF\xFF\xFF\xFF" + text, "\1\0", Block("TB_VQ_WARE", {{"A", 22}}, {"x"}),
                              Block("TB_VQ_WARE", {{"A", 3}}, {"x"})};
    // Each shortened text is framed with its own true length, so the damage lies inside the block
    // and not in the frame. The loop starts at 1 because an empty frame is accepted.
    for (qsizetype length = 1; length < text.size(); ++length)
        damaged << Framed(text.left(length));

    for (const QByteArray& bytes : std::as_const(damaged)) {
        const QString mark = bytes.toHex();
        // The mark is the damaged bytes in hex, so it changes from round to round and a table left
        // from an earlier one cannot pass as fresh. A size of 0 sets no limit, which lets long
        // marks through whole.
        Ship({{"a.Dat", Block("BEFORE", {{"A", 1, 0}}, {mark}) + bytes},
              {"b.Dat", Block("AFTER", {{"A", 1, 0}}, {mark})}});
        LoadSessionData();
        ASSERT_TRUE(FindWare("TEA01")) << mark;
        ASSERT_EQ(FindDataSet("BEFORE")->At(0).Text("A"), mark);
        ASSERT_EQ(FindDataSet("AFTER")->At(0).Text("A"), mark);
    }
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(Session, ABadConfigurationRowEndsItsTableOnly)
{
    const std::vector<Column> columns{{"CFGID"}, {"CFGCODE"}};
    // The rows ahead of "x" take effect, and the blank second value for 20 does not wipe out
    // "url". The id "x" then ends this table, so 57 behind it is never applied, while the second
    // table is still read and gives 2.5.
    Ship({{"a.Dat",
           Block("TB_VQ_COMDBCONFIG", columns, {"44", "y", "45", "1", "20", " url ", "20", " ", "x", "Y", "57", "Y"})
               + Block("TB_RZRH_COMDBCONFIG", columns, {"8", "2.5"})}});
    Restart();
    const TSelfParams& params = GetSelfParams();
    EXPECT_EQ(std::tie(params.Config.RentEnabled, params.Config.DepotMapEnabled, params.Config.ExpressUrl),
              std::tuple(true, false, "url"));
    EXPECT_FALSE(params.ConfigEx.MobileCodeVisible);
    EXPECT_EQ(params.ConfigEx.FinancingOpenFigure, 2.5);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.startsWith("[TB_VQ_COMDBCONFIG]系统参数加载失败,原因:"));
    EXPECT_THAT(DailyLogTexts(), ElementsAre(boxes[0].text));
}

TEST_F(Session, LooksUpStylesAndIssues)
{
    Ship({{"a.Dat", Block("TB_VQ_STYLE", {{"STYLEID"}, {"STYLENAME"}, {"NUM2", 3}}, {" s1", "礼盒 ", "4"})
                        + Block("TB_FS_REQWARE", {{"REQWAREID"}, {"PRICE"}}, {"R1", "5", "R1", "6"})}});
    Restart();
    EXPECT_EQ(GetStyleName("S1"), "礼盒");
    // An unknown style gives back the id that was asked for.
    EXPECT_EQ(GetStyleName("S2"), "S2");
    ClearStyleNums();
    EXPECT_EQ(FindDataSet("TB_VQ_STYLE")->At(0).Text("NUM2"), "0");
    // R1 is there twice, and the first row is the one found.
    EXPECT_EQ(GetReqWareField("r1", "PRICE"), "5");
    EXPECT_EQ(GetDecimalFormat("2"), "0.00");
    // Text that is not a number counts as no decimals, but the point stays.
    EXPECT_EQ(GetDecimalFormat("x"), "0.");
}

TEST_F(Session, ALocalListSurvivesARestartButNotTheDay)
{
    SetNow({{2024, 2, 29}, {10, 0}});
    StartSession();
    GetPrepData().AddRow({{"WATERID", 7}, {"PRICE", 1}});
    GetPrepData().AddRow({{"WATERID", 8}});
    // Adding key 7 again replaces its row instead of making a second one. The bar, the carriage
    // return and the line feed would break the line format, so each is stored as one blank.
    GetPrepData().AddRow({{"WATERID", 7}, {"WARENAME", "東|茶\r\n叶"}, {"PRICE", "10.5"_c}, {"NUM", 3}});
    GetPrepData().Delete("8");
    EXPECT_EQ(ReadTextFile(UserFile("Data/100001/20240229PrepData.Dat")), "|7||東 茶  叶||10.5|3||||\r\n");
    Restart();
    EXPECT_EQ(GetPrepData().GetValue("7", "num"), "3");

    AdvanceTime(std::chrono::hours(24));
    StartSession();
    EXPECT_EQ(GetPrepData().GetCount(), 0);
    // The new day begins with an empty list, and no file is written for it until there is
    // something to store.
    EXPECT_FALSE(FileExists(UserFile("Data/100001/20240301PrepData.Dat")));
}

TEST_F(Session, EachTraderSeesOnlyTheListsOfHisOwnAndNoneOfTheFolderShared)
{
    SetNow({{2024, 2, 29}, {10, 0}});
    const QString shared = "0|7||東茶||10.5|3|A|||\r\n";
    PutTextFile(UserFile("Data/20240229PrepData.Dat"), shared);
    PutTextFile(UserFile("Data/20240229GHData.Dat"), "0|9|TEA01||200001|1|1|A||||\r\n");
    StartSession();
    EXPECT_EQ(GetPrepData().GetCount() + GetGHSendData().GetCount(), 0);
    GetPrepData().AddRow({{"WATERID", 8}});
    GetGHSendData().AddRow({{"WATERID", 5}});

    LogIn(1);
    StartSession();
    EXPECT_EQ(GetPrepData().GetCount() + GetGHSendData().GetCount(), 0);
    GetPrepData().AddRow({{"WATERID", 6}});

    LogIn(0);
    StartSession();
    EXPECT_TRUE(GetPrepData().Exists("8") && !GetPrepData().Exists("6"));
    EXPECT_TRUE(GetGHSendData().Exists("5"));
    EXPECT_EQ(ReadTextFile(UserFile("Data/200001/20240229PrepData.Dat")), "|6|||||||||\r\n");
    EXPECT_EQ(ReadTextFile(UserFile("Data/20240229PrepData.Dat")), shared);

    // The dots and the slash are percent-encoded, so the id stays a single folder name and cannot
    // lead out of Data.
    Host().SetHostValue("Trade.TraderID", "../1");
    StartSession();
    EXPECT_EQ(GetPrepData().FileName(), UserFile("Data/%2E%2E%2F1/20240229PrepData.Dat"));
}

TEST_F(Session, TodaysListOfTheEarlierLayoutIsToldOfOnceAndLeftUnread)
{
    SetNow({{2024, 2, 29}, {10, 0}});
    PutTextFile(UserFile("Data/20240229GHData.Dat"), "0|9|TEA01||200001|1|1|A||||\r\n");
    // Yesterday's file raises no notice; only today's is reported, once for the two starts.
    PutTextFile(UserFile("Data/20240228PrepData.Dat"), "0|7||東茶||10.5|3|A|||\r\n");
    for (int login = 0; login < 2; ++login)
        StartSession();
    EXPECT_THAT(Reports(ReportKind::Notice),
                ElementsAre(MessageText("m2170", QDir::toNativeSeparators(UserFile("Data/20240229GHData.Dat")))));
    EXPECT_TRUE(MessageText("m2170", "x").contains("不再读取"));
    EXPECT_EQ(GetGHSendData().GetCount(), 0);
}

TEST_F(Session, ADamagedLineLosesNoOtherRow)
{
    const QString text = "0|1|A|\r\n\r\ndamaged\r\n0|2|B|\r\n0|3|C|\r\n";
    TMemPrepData& list = GetPrepData();
    PutTextFile(list.FileName(), text);
    StartSession();
    EXPECT_EQ(ReadTextFile(list.FileName()), text);

    // Loading alone leaves the file as it was. The first change rewrites it from the rows that
    // could be read, so the blank and damaged lines go while 2 and 3 stay.
    list.Delete("1");
    list.SetValue("3", "PRICE", "9|9");
    EXPECT_EQ(ReadTextFile(list.FileName()), "0|2|B|\r\n0|3|C|||9 9|\r\n");
}

TEST_F(Session, AWriteThatFailsMidwayLosesNoStoredRow)
{
    TMemGHSendData& list = GetGHSendData();
    list.AddRow({{"WATERID", list.NewKey()}, {"WAREID", "TEA01"}});
    {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // SIGXFSZ would end the process, so it is ignored and the write fails with an error
        // instead. The guard copies the limit while it still holds the old value, and so has to be
        // made before rlim_cur is lowered.
        const auto restore = qScopeGuard([limit, handler = std::signal(SIGXFSZ, SIG_IGN)] {
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, handler);
        });
        limit.rlim_cur = 10;
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_THROW(list.AddRow({{"WATERID", list.NewKey()}}), Error);
    }
    // The limit is lifted by now, as the guard ran at the end of the block. The list is read from
    // disk again, which shows the first row intact and no trace of the failed one.
    Restart();
    ASSERT_EQ(GetGHSendData().GetCount(), 1);
    EXPECT_EQ(GetGHSendData().GetValueByIndex(0, "WAREID"), "TEA01");
    EXPECT_FALSE(GetGHSendData().Exists(GetGHSendData().NewKey()));
}
