/*
 * Takes transfer applications from a workbook or a dialog into a stored table and sends them as a
 * batch to the scripted exchange. A stored row is A while unsent, C once it is on its way and B
 * when a failure, or a kept result, has been noted. That order is what lets the next run tell an
 * unsent row from one whose fate is unknown, so many tests read the file in the middle of a batch.
 * Others break the connection, the answer or the file at a chosen moment and check which rows went
 * out, which stayed and what the trader was asked.
 */
#include "tests/support/testing.h"

#include "core/session/session.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/workbook_reader.h"
#include "screens/trading/transfers/transfer_frames.h"
#include "screens/trading/transfers/transfer_import.h"
#include "tests/screens/trading/transfers/transfer_test.h"
#include "tests/support/zip_package.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Batch : public TransferTest {
protected:
    Batch() { GetSelfParams().ShortcutTactic.SetFlag(Shortcut::OrderOpenWorkLogsFlag, false); }

    static QString Fixture(const char* name) { return SourceFile("tests/screens/trading/transfers/fixtures/") + name; }

    /// Of the three good rows, the exchange refuses the second: the trader has too little of that ware.
    void Import(const QString& file = Fixture("batch.xlsx"))
    {
        // Import opens two dialogs in turn. The handler for the results is created inside the
        // handler of the file dialog, so it cannot catch the first one. It is held out here to
        // live until the click returns.
        std::optional<OnDialog> results;
        const OnDialog choose([&](QDialog& dialog) {
            ChooseFile(file)(dialog);
            results.emplace([](QDialog& logs) { SaveScreen(&logs, "transfer_import_results"); });
        });
        Click(screen, "btnCheckIn");
    }

    // The password dialog opens during the click on btnSend, so its handler must be in place
    // before. With a wrong password the batch ends there.
    void SendAll(const QString& password = "123456")
    {
        Click(screen, "btnSelectAll");
        const OnDialog prompt([&](QDialog& dialog) {
            Type(&dialog, "edtPass", password);
            SaveScreen(&dialog, "transfer_password");
            Click(&dialog, "btnOk");
        });
        Click(screen, "btnSend");
    }

    /// The ware and the status of each row in the file, as the next run would find them.
    static QStringList Stored()
    {
        // Uses a table of its own, so the rows come from the file and the screen's table is not
        // touched.
        TMemGHSendData table;
        table.LoadFromFile(GetGHSendData().FileName());
        QStringList rows;
        for (const FieldList& row : table.Rows())
            rows << row.Text("WAREID") + u' ' + row.Text("STATUS");
        return rows;
    }

    /// Sends all rows; the answer to the first is lost.
    void SendAllLosingTheFirst()
    {
        const QObject watcher;
        QObject::connect(&Host(), &HostApplication::Reported, &watcher, [&](ReportKind kind) {
            // A progress report comes before each row is sent. While the exchange has no request
            // yet, it is the first row's turn, and the cut is set for that one.
            if (kind == ReportKind::Progress && Script().Requests(exchange::APPLY_FOR_TRANSFER).empty())
                Script().CutAfterNext(exchange::APPLY_FOR_TRANSFER);
        });
        SendAll();
    }

    /// Files TEA01, 10 to F0002 in the single transfer's dialog, with a fresh code from the phone, and comes back.
    void ApplyAlone()
    {
        QWidget* alone = Open<TVQFrameTradeChange>();
        const OnDialog dialog([&](QDialog& box) {
            Type(&box, "edtFirmID", "F0002");
            ChooseWare(&box, "TEA01");
            Type(&box, "edtNum", "10");
            Type(&box, "edtPass", "123456");
            Click(&box, "btnCode");
            // The code is the last six characters of the latest notice, which btnCode has just
            // brought.
            Type(&box, "edtCode", Reports(ReportKind::Notice).constLast().right(6));
            Click(&box, "btnOk");
            // Where the application is not accepted, Ok leaves the dialog open; without the reject
            // the modal call would not return.
            if (box.isVisible())
                box.reject();
        });
        Click(alone, "btnAdd");
        // The member has to point to the batch screen opened now, since the single transfer was
        // opened in between.
        screen = Open<TVQFrameTradeChangeApply>();
    }

    QWidget* screen = Open<TVQFrameTradeChangeApply>();
};

// The cases fix the order of the checks: own account, ware, price, quantity, and last the
// characters of the recipient. The first row has several faults at once and is told of the own
// account, where f0001 matches F0001 whatever the case. A quantity of 99999 passes, as the import
// does not compare it with what the trader holds.
TEST_F(Batch, EachRowGetsTheLineOfItsFirstFault)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{"f0001", "NONE", "0", "0"}, "不能过户给自己"},
        {{"", "NONE", "0", "0"}, "商品不存在"},
        {{"F0002", "TEA01", "abc", "0"}, "价格必须大于0"},
        {{"F0002", "TEA01", "0.5", "-1"}, "数量必须大于0"},
        {{"", "TEA01", "1", "1"}, "含有非法字符"},
        {{"F0002|9", "TEA01", "1", "1"}, "含有非法字符"},
        {{"F\x01X", "TEA01", "1", "1"}, "含有非法字符"},
        {{"F0002", "tea01", "0.5", "99999"}, "导入成功"},
        // Longer than any field that a trader types.
        {{QString(121, u'F'), "TEA01", "1", "1"}, "含有非法字符"},
        {{"F0002", "TEA01", "1" + QString(120, u'0'), "1"}, "价格必须大于0"},
        {{"F0002", "TEA01", "1", "1." + QString(119, u'0')}, "数量必须大于0"},
        {{QString(120, u'F'), "TEA01", "1." + QString(118, u'0'), "1"}, "导入成功"}};
    for (const auto& [cells, ending] : cases) {
        Sheet sheet;
        for (int column = 1; column <= 4; ++column) {
            // Row 1 holds the headings and gives no line, so the row under test is the first line.
            sheet.SetCell(1, column, "标题");
            sheet.SetCell(2, column, cells[column - 1]);
        }
        const SheetImport found = ReadApplications(sheet, "F0001", [](const TransferApplication&) {});
        EXPECT_TRUE(found.lines.value(0).endsWith(ending)) << found.lines.value(0);
        EXPECT_EQ(found.applications.size(), QString(ending) == "导入成功" ? 1 : 0);
    }
}

TEST_F(Batch, AListOfTheMostRowsIsReadAndOneRowMoreIsRefused)
{
    Sheet sheet;
    for (int column = 1; column <= 4; ++column)
        sheet.SetCell(1, column, "标题");
    // The heading takes one row, so the data fills rows 2 to 10001, which are exactly 10000
    // applications. The rows lack price and quantity, but each still counts and gives a line.
    const int last = MOST_IMPORTED_ROWS + 1;
    for (int row = 2; row <= last; ++row) {
        sheet.SetCell(row, 1, "F0002");
        sheet.SetCell(row, 2, "TEA01");
    }
    EXPECT_EQ(ReadApplications(sheet, "F0001", [](auto&) {}).lines.size(), MOST_IMPORTED_ROWS);

    // Two cells far apart would give a line each to every row between them.
    sheet.SetCell(last + 1, 1, "F0002");
    try {
        // The whole sheet is refused before the first row is handled, so the callback must not
        // run.
        ReadApplications(sheet, "F0001", [](auto&) { ADD_FAILURE(); });
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(ErrorText(error), "文件的申请超过10000行");
    }
}

// Every cell of the sheet names one shared text of 100,000 characters, which a line would otherwise quote four times.
TEST_F(Batch, ALineQuotesTheStartOfALongCellOnly)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("one_long_text.xlsx");
    // The cells all point to entry 0 of the shared texts. The first of the 100 rows is the
    // heading, which leaves 99 lines.
    ASSERT_TRUE(WriteFile(file, XlsxPackage(QByteArray(R"(<row><c t="s"><v>0</v></c><c t="s"><v>0</v></c>)"
                                                       R"(<c t="s"><v>0</v></c><c t="s"><v>0</v></c></row>)")
                                                .repeated(100),
                                            "<si><t>" + QString(100'000, u'长').toUtf8() + "</t></si>")));
    const SheetImport found = ReadApplications(ReadFirstSheet(file), "F0001", [](auto&) {});

    // 64 bytes of the code page are 32 of these characters.
    const QString quoted = QString(32, u'长') + "…";
    ASSERT_EQ(found.lines.size(), 99);
    // Stops the test before the comparison below could print lines of several hundred thousand
    // characters. With a quote of 33 characters the bound is 4 * 33 + 40 = 172.
    ASSERT_LT(found.lines.constFirst().size(), 4 * quoted.size() + 40);
    EXPECT_EQ(found.lines.constFirst(),
              QString("转入交易商:%1 商品代码:%1 价格:%1 数量:%1 未导入:商品不存在").arg(quoted));
}

// Both formats go through the same steps, and the table must be empty again at the end of each
// round for the second to find three rows.
TEST_F(Batch, BothKindsOfWorkbookKeepTheirGoodRows)
{
    for (const char* name : {"batch.xlsx", "batch.xls"}) {
        Import(Fixture(name));
        const GridDriver grid(screen);
        EXPECT_THAT(grid.Column("BFIRMID"), ElementsAre("F0002", "F0002", "200001"));
        EXPECT_THAT(grid.Column("PRICE"), ElementsAre("101.5", "1300", "270.25"));
        EXPECT_EQ(grid.Cell(0, "WARENAME"), "普洱熟茶");
        EXPECT_EQ(Reports(ReportKind::Progress).constLast(), "正在处理200001 > TEA02……");
        SaveScreen(screen, "transfer_prepared");

        Click(screen, "btnSelectAll");
        // Takes the check mark off WIN01, so that deleting removes the other two and leaves this
        // one in the file.
        grid.ClickCell(1, "CHECK");
        Click(screen, "btnDelete");
        EXPECT_THAT(Stored(), ElementsAre("WIN01 A"));
        Click(screen, "btnSelectAll");
        Click(screen, "btnDelete");
    }
}

TEST_F(Batch, ComputedCellsArriveFromBothFormatsAndADateIsNoQuantity)
{
    for (const char* name : {"computed.xlsx", "computed.xls"}) {
        const SheetImport found = ReadApplications(ReadFirstSheet(Fixture(name)), "F0001", [](auto&) {});
        // The date reaches the import as the text 2024-02-29, which is not a number. Its row is
        // refused, and the rows after it are still read.
        EXPECT_EQ(found.lines.value(2),
                  "转入交易商:F0002 商品代码:WIN01 价格:1300 数量:2024-02-29 未导入:数量必须大于0")
            << name;

        Import(Fixture(name));
        const GridDriver grid(screen);
        EXPECT_THAT(grid.Column("WAREID"), ElementsAre("TEA01", "TEA02", "WIN01")) << name;
        EXPECT_THAT(grid.Column("BFIRMID"), ElementsAre("F0002", "200001", "F0002")) << name;
        EXPECT_THAT(grid.Column("PRICE"), ElementsAre("101.5", "270.25", "1300")) << name;
        EXPECT_THAT(grid.Column("NUM"), ElementsAre("10", "20", "5000")) << name;
        Click(screen, "btnSelectAll");
        Click(screen, "btnDelete");
    }
}

TEST_F(Batch, AWorkbookThatIsTooWideOrDamagedAddsNothing)
{
    const QString damaged = UserFile("damaged.xlsx");
    ASSERT_TRUE(WriteFile(damaged, ReadFile(Fixture("batch.xlsx"))->left(2000)));
    const QString bomb = UserFile("bomb.xlsx");
    // Two million equal cells compress into a small file. The reader must stop at its limit of
    // 1000000 marks instead of building the sheet.
    ASSERT_TRUE(WriteFile(bomb, XlsxPackage("<row>" + QByteArray("<c/>").repeated(2'000'000) + "</row>")));
    for (const QString& file : {Fixture("five_columns.xlsx"), damaged, bomb, LibraryFile("Demo.xlsx")}) {
        const OnDialog choose(ChooseFile(file));
        Click(screen, "btnCheckIn");
    }
    // Four files give three boxes: the last, Demo.xlsx, is read without complaint but adds no row
    // either.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].text, "导入失败,原因:文件格式不正确");
    EXPECT_TRUE(boxes[1].text.startsWith("导入失败,原因:"));
    EXPECT_EQ(boxes[2].text, "导入失败,原因:工作簿过大,不予读取: 标记超过1000000个");
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(Batch, AnApplicationByHandKeepsItsDecimalsAndTakesNoSeparator)
{
    const OnDialog add([&](QDialog& dialog) {
        // The stroke separates the fields of a stored line, so it must not get into a recipient.
        Type(&dialog, "edtFirmID", "F0002|1");
        EXPECT_EQ(Complaint(&dialog), "请输入正确的转入交易商! edtFirmID");
        Type(&dialog, "edtFirmID", "F0002");
        ChooseWare(&dialog, "TEA01");
        EXPECT_EQ(Complaint(&dialog), "过户价格必须大于0! edtPrice");
        Type(&dialog, "edtPrice", "101.25");
        Type(&dialog, "edtNum", "961");
        // Of the 1000 held, 40 wait to be picked up, so 960 is the most that can be transferred:
        // 961 is refused and 960 accepted.
        EXPECT_EQ(Complaint(&dialog), "过户数量不能大于持有总量! edtNum");
        Type(&dialog, "edtNum", "960");
        SaveScreen(&dialog, "transfer_add_dialog");
        Click(&dialog, "btnOk");
    });
    Click(screen, "btnAdd");
    const QString line = ReadTextFile(GetGHSendData().FileName()).value_or("");
    // The expression has to match the whole text, so the file holds this one record and nothing
    // else. The price is stored as typed, 101.25.
    EXPECT_THAT(line.toStdString(), testing::MatchesRegex(R"(0\|[0-9]{14}1\|TEA01\|普洱熟茶\|F0002\|101\.25\|960\|A\|)"
                                                          R"([0-9]{8}\|[0-9]{6}\|\|..)"));
    EXPECT_EQ(GridDriver(screen).RowCount(), 1);
}

// Three hurdles in turn: no row is checked, three rows are checked where two are allowed, and the
// password is wrong. The limit is raised to 3 so that the last attempt gets as far as the
// password.
TEST_F(Batch, NothingIsSentBeyondTheLimitOrWithoutThePassword)
{
    Import();
    Click(screen, "btnSend");
    Settings().GHMaxCount = 2;
    Click(screen, "btnSelectAll");
    Click(screen, "btnSend");
    EXPECT_THAT(BoxTexts(), ElementsAre("请先勾选要发送的过户申请!", "一次最多只能发送2笔!"));
    Settings().GHMaxCount = 3;
    SendAll("654321");
    EXPECT_EQ(BoxTexts().constLast(), "交易密码不正确!");
    EXPECT_THAT(Sent(exchange::APPLY_FOR_TRANSFER), IsEmpty());
}

TEST_F(Batch, ARowIsSavedAsSentBeforeItsAnswerAndItsResultBeforeTheNextRow)
{
    Import();
    QList<QStringList> storedBeforeEach;
    QList<QStringList> storedAtEachAnswer;
    // Connected after Import, which reports progress of its own and would add entries to the
    // lists.
    const QObject watcher;
    QObject::connect(&Host(), &HostApplication::Reported, &watcher, [&](ReportKind kind) {
        if (kind == ReportKind::Progress)
            storedBeforeEach << Stored();
        else if (kind == ReportKind::Notice)
            storedAtEachAnswer << Stored();
    });
    SendAll();
    EXPECT_THAT(Sent(exchange::APPLY_FOR_TRANSFER), ElementsAre("WAREID=TEA01 TOFIRM=F0002 PRICE=101.5 NUM=10",
                                                                "WAREID=WIN01 TOFIRM=F0002 PRICE=1300 NUM=5000",
                                                                "WAREID=TEA02 TOFIRM=200001 PRICE=270.25 NUM=20"));
    // Before each row the result of the previous one is already on disk: the accepted TEA01 is
    // gone, and the refused WIN01 is B.
    EXPECT_THAT(storedBeforeEach, ElementsAre(ElementsAre("TEA01 A", "WIN01 A", "TEA02 A"),
                                              ElementsAre("WIN01 A", "TEA02 A"), ElementsAre("WIN01 B", "TEA02 A")));
    // The notice comes before the result is saved, so the row just answered is still C in the
    // file, and those after it are A.
    EXPECT_THAT(storedAtEachAnswer, ElementsAre(ElementsAre("TEA01 C", "WIN01 A", "TEA02 A"),
                                                ElementsAre("WIN01 C", "TEA02 A"), ElementsAre("WIN01 B", "TEA02 C")));
    EXPECT_THAT(GridDriver(screen).Column("MEMO"), ElementsAre("发送失败,原因:可用持仓不足:需要5000,可用50"));
    ShowPage(screen, 1);
    EXPECT_EQ(GridDriver(screen).RowCount(), 4);
    SaveScreen(screen, "transfer_sent");
}

TEST_F(Batch, ALostAnswerStopsTheBatchAndItsRowAsksBeforeItGoesAgain)
{
    Import();
    // Marks where the boxes of this batch begin, so that those of the import are not counted.
    const qsizetype before = boxes.size();
    SendAllLosingTheFirst();
    EXPECT_THAT(Sent(exchange::APPLY_FOR_TRANSFER), ElementsAre("WAREID=TEA01 TOFIRM=F0002 PRICE=101.5 NUM=10"));
    // Told in one warning box that names the row and where to look, whatever the settings say of the lines.
    const QList<ShownBox> shown = boxes.mid(before);
    ASSERT_EQ(std::ranges::count(shown, BoxKind::Warning, &ShownBox::kind), 1);
    EXPECT_TRUE(ShowsUnknownOutcome("以下过户申请发送后没有收到结果"));
    const QString key = GetGHSendData().Rows().front().Text("WATERID");
    EXPECT_TRUE(LogTexts(LogKind::Order).constLast().contains(key)) << LogTexts(LogKind::Order).join('|');
    EXPECT_TRUE(boxes.last().text.contains(key + "(商品代码:TEA01,转入交易商:F0002,价格:101.5,数量:10)"))
        << boxes.last().text;
    EXPECT_TRUE(boxes.last().text.contains("“已发送”")) << boxes.last().text;
    // The row without an answer stays C and the rest stay A, so that the next batch knows which
    // one to ask about.
    EXPECT_THAT(Stored(), ElementsAre("TEA01 C", "WIN01 A", "TEA02 A"));
    EXPECT_EQ(Reports(ReportKind::Notice).constLast(), "批量发送已停止,其余2笔未发送");
    EXPECT_EQ(GridDriver(screen).Cell(0, "STATUS"), "结果未知");
    EXPECT_TRUE(GridDriver(screen).Cell(0, "MEMO").startsWith("发送结果未知:")) << GridDriver(screen).Cell(0, "MEMO");
    SaveScreen(screen, "transfer_unknown");

    LogIn();
    Script().Forget();
    // Says no to the question about the row in flight and yes to everything else, so the other two
    // rows go out.
    onBox = [](const ShownBox& box) { return !box.text.contains("交易所可能已经收到"); };
    SendAll();
    const auto asked = std::ranges::find_if(boxes, [&](const ShownBox& box) {
        return box.kind == BoxKind::Question && box.text.contains("过户申请" + key);
    });
    ASSERT_NE(asked, boxes.end());
    EXPECT_EQ(asked->answer, DefaultAnswer::No); // Enter answers it no.
    EXPECT_THAT(Sent(exchange::APPLY_FOR_TRANSFER), ElementsAre("WAREID=WIN01 TOFIRM=F0002 PRICE=1300 NUM=5000",
                                                                "WAREID=TEA02 TOFIRM=200001 PRICE=270.25 NUM=20"));
    // TEA02 was accepted and removed, WIN01 was refused and is B, and the no has left TEA01 as C,
    // so it will ask again next time.
    EXPECT_THAT(Stored(), ElementsAre("TEA01 C", "WIN01 B"));
}

// The batch and the single transfer share what they know of unanswered applications. The single
// dialog files the same recipient, ware and quantity as the lost row and must ask first. With the
// answer no, its business function is not called.
TEST_F(Batch, AnApplicationLostInTheBatchAsksInTheSingleTransferBeforeItGoesAgain)
{
    Import();
    SendAllLosingTheFirst();
    LogIn();
    RefuseSecondSends();
    ApplyAlone();
    EXPECT_TRUE(AskedBeforeSendingAgain("过户申请(转入交易商:F0002,商品代码:TEA01,数量:10)"));
    // Where the earlier application shows, not where this screen would show its own.
    EXPECT_TRUE(boxes.last().text.contains("请先在“已发送”中核对")) << boxes.last().text;
    EXPECT_THAT(Called("151005"), IsEmpty());
}

TEST_F(Batch, AnApplicationLostAloneAsksInTheBatchBeforeItGoesAgain)
{
    Script().LoseAnswerOfNext("151005", true);
    ApplyAlone();
    ASSERT_THAT(Called("151005"), testing::SizeIs(1));
    Import();
    RefuseSecondSends();
    const qsizetype before = boxes.size();
    SendAll();
    const QList<ShownBox> shown = boxes.mid(before);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(std::ranges::any_of(shown, [](const ShownBox& box) {
        return box.answer == DefaultAnswer::No
               && box.text.startsWith("过户申请(转入交易商:F0002,商品代码:TEA01,数量:10)于")
               && box.text.contains("请先在“待审核”中核对");
    })) << BoxTexts().join('|').toStdString();
    // No keeps the row as it was, and the batch goes on.
    EXPECT_THAT(Sent(exchange::APPLY_FOR_TRANSFER), ElementsAre("WAREID=WIN01 TOFIRM=F0002 PRICE=1300 NUM=5000",
                                                                "WAREID=TEA02 TOFIRM=200001 PRICE=270.25 NUM=20"));
    // TEA01 stays A and not C: its answer was lost in the single transfer, and this batch did not
    // send it.
    EXPECT_THAT(Stored(), ElementsAre("TEA01 A", "WIN01 B"));
}

TEST_F(Batch, ALateAnswerStopsTheBatchOnAConnectionThatStaysOpen)
{
    Import();
    // The answer comes after 600 ms and the wait ends after 200. The row is then as uncertain as
    // after a cut, so the batch stops even though the connection is still open.
    Host().Trade().SetAnswerTimeout(std::chrono::milliseconds(200));
    Script().DelayNext(exchange::APPLY_FOR_TRANSFER, std::chrono::milliseconds(600));
    SendAll();
    EXPECT_TRUE(Host().Trade().IsConnected());
    EXPECT_THAT(Sent(exchange::APPLY_FOR_TRANSFER), testing::SizeIs(1));
    EXPECT_THAT(Stored(), ElementsAre("TEA01 C", "WIN01 A", "TEA02 A"));
    EXPECT_EQ(Reports(ReportKind::Notice).constLast(), "批量发送已停止,其余2笔未发送");
}

TEST_F(Batch, SentRowsStayCheckedWhenTheSettingsKeepThem)
{
    // Accepted rows now stay in the list, with their check marks, until the trader clears them.
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::DelSendOverGHBillFlag, false);
    Import();
    SendAll();
    const GridDriver grid(screen);
    EXPECT_TRUE(grid.IsChecked(0));
    EXPECT_EQ(Reports(ReportKind::Notice).constLast(), grid.Cell(2, "WATERID") + " : 发送成功,申请单号:400010");
    // B means that the outcome is known and not that it was good: WIN01 is refused here as well.
    EXPECT_THAT(Stored(), ElementsAre("TEA01 B", "WIN01 B", "TEA02 B"));
    SaveScreen(screen, "transfer_results");
    Click(screen, "btnUnSelect");
    EXPECT_FALSE(grid.IsChecked(0));
}

TEST_F(Batch, NothingIsSentWhileTheTableCannotBeSaved)
{
    Import();
    const QString file = ResolvePath(GetGHSendData().FileName());
    // A directory in place of the file makes each save fail. A row has to be stored as C before it
    // is sent, so not even the first may go out.
    ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    SendAll();
    EXPECT_THAT(Sent(exchange::APPLY_FOR_TRANSFER), IsEmpty());
    EXPECT_EQ(boxes.last().kind, BoxKind::Error);
    QDir().rmdir(file);
    // Writes the table from memory once the path is free again. The rows are A, so the failed
    // attempt did not leave the first one marked as sent.
    GetGHSendData().Save();
    EXPECT_THAT(Stored(), ElementsAre("TEA01 A", "WIN01 A", "TEA02 A"));
}

TEST_F(Batch, AResultThatCannotBeSavedEndsTheBatch)
{
    Import();
    const QString file = ResolvePath(GetGHSendData().FileName());
    const QObject watcher;
    QObject::connect(&Host(), &HostApplication::Reported, &watcher, [&](ReportKind kind) {
        // By the first notice the row has been stored as C and answered, so it is the saving of
        // its result that fails. Removing succeeds once; after that the path is a directory and
        // the condition is false.
        if (kind == ReportKind::Notice && QFile::remove(file))
            QDir().mkdir(file);
    });
    SendAll();
    EXPECT_EQ(Sent(exchange::APPLY_FOR_TRANSFER).size(), 1);
    EXPECT_EQ(boxes.last().kind, BoxKind::Error);
    // TEA01 was accepted and has left the table in memory, although the file could not be written.
    // The remaining two are not sent.
    EXPECT_THAT(GridDriver(screen).Column("WAREID"), ElementsAre("WIN01", "TEA02"));
    QDir().rmdir(file);
}

TEST_F(Batch, TheTemplateNeverReplacesAFile)
{
    const QString mine = UserFile("mine.xlsx");
    const QString copy = UserFile("copy.xlsx");
    PutTextFile(mine, "mine");
    // The first target exists and must keep its content, which gives the one box. The second is
    // new and receives the template.
    for (const QString& target : {mine, copy}) {
        const OnDialog choose(ChooseFile(target));
        Click(screen, "btnDown");
    }
    EXPECT_EQ(ReadTextFile(mine), "mine");
    EXPECT_THAT(BoxTexts(), ElementsAre("下载Excel模板失败,原因:文件已存在"));
    // The template is a single heading row of four columns, the ones that the import reads.
    EXPECT_EQ(ReadFirstSheet(copy).UsedRange(), QRect(1, 1, 4, 1));
}

} // namespace
