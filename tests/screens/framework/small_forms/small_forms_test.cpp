/*
 * Opens the small dialogs for work logs, system messages and ware details on sandbox data and
 * checks what they show and save. Shown creates a form, waits until it is active and hands over
 * ownership, so the form closes when the caller's pointer goes. Several tests change or remove a
 * file in the sandbox and then open a form or choose a category again to see how it copes. The
 * parser of message files is tested without a form.
 */
#include "tests/support/testing.h"

#include "controls/edits/date_edit.h"
#include "controls/edits/memo.h"
#include "controls/panels/label_grid.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "platform/files.h"
#include "screens/framework/dialogs/message_form.h"
#include "screens/framework/dialogs/ware_more_form.h"
#include "screens/framework/dialogs/work_logs_form.h"
#include "tests/screens/support/screen_test.h"

namespace {

using testing::ElementsAre;

class SmallForms : public ScreenTest {
protected:
    template <typename Form, typename... Arguments>
    static std::unique_ptr<Form> Shown(Arguments... arguments)
    {
        auto form = CreateForm<Form>(arguments...);
        form->show();
        // An EXPECT, because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    static void ClickCategory(QWidget* form, int index)
    {
        const auto* tree = Child<QTreeWidget>(form, "TreeView");
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(tree->topLevelItem(index)).center());
    }

    static Record FirstWare() { return FindDataSet("TB_VQ_WARE")->At(0); }
};

TEST_F(SmallForms, WorkLogsAreCountedAndSavedWithoutClosingTheDialog)
{
    // An empty list must open no dialog; nothing here stands ready to close one.
    ShowWorkLogs({});

    const QStringList lines{"第1行：导入成功", "第2行：交易商代码不存在", "第3行：数量必须大于0"};
    const auto form = Shown<TfrmWorkLogs>(lines);
    EXPECT_EQ(form->lblFormSubKind->text(), "共有工作日志3条");
    SaveScreen(form.get(), "work_logs");
    const auto* list = Child<THbListView>(form.get(), "lsvLogs");
    EXPECT_EQ(list->columnWidth(0), list->viewport()->width());
    {
        // The answer to the file dialog has to be set up before the click, because the dialog runs
        // inside it. The chosen name has no extension, and the saved file gets ".log".
        const OnDialog save(ChooseFile(UserFile("import")));
        Click(form.get(), "btnOk");
    }
    EXPECT_EQ(ReadTextFile(UserFile("import.log")), lines.join("\r\n") + "\r\n");
    EXPECT_TRUE(form->isVisible());
}

TEST(Messages, AreThoseOfTheDayAndNeedTwoParts)
{
    // The bar stands in for byte 1 to keep the lines readable. The first line has no separator and
    // is dropped. The level is trimmed and compared regardless of case, a fourth part is ignored,
    // and a missing text leaves just the time and a blank.
    const QString file = QString("no separator\r\n"
                                 " LGerror |2026-03-09 09:00:00|拒绝|more\r\n"
                                 "lgDebug|2026-03-09 09:01:00\r\n"
                                 "lgInfo|2026-03-08 15:00:00|收市\r\n")
                             .replace(u'|', u'\x01');
    EXPECT_THAT(ParseMessages(file, {2026, 3, 9}), ElementsAre(MessageLine{"2026-03-09 09:00:00 拒绝", LOG_LINE_ERROR},
                                                               MessageLine{"2026-03-09 09:01:00 ", LOG_LINE_DEBUG}));
    // An empty date lifts the filter by day, so the line of the day before counts too.
    EXPECT_EQ(ParseMessages(file, {}).size(), 3u);
}

TEST_F(SmallForms, TheMessageFormListsTheTradersFileOfTheChosenCategory)
{
    const auto form = Shown<TfrmTZPMessage>();
    const auto* list = Child<THbListView>(form.get(), "ListView");
    const auto* memo = Child<TQ7Memo>(form.get(), "Memo");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // The first message is selected on opening, so the memo is filled before any click.
    EXPECT_EQ(memo->GetText(), list->topLevelItem(0)->text(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
    EXPECT_EQ(memo->GetText(), list->topLevelItem(1)->text(0));
    SaveScreen(form.get(), "system_messages");

    // Without a date the category is counted over all days.
    Child<TQ7DateEdit>(form.get(), "edtDate")->SetDate({});
    ClickCategory(form.get(), 0);
    EXPECT_TRUE(Child<FlatPanel>(form.get(), "pnlHint")->Caption().startsWith(" 消息分类:【交易所公告】 共消息 4 条"));

    // With the category's file gone, both the list and the memo have to be emptied, not left with
    // the previous category's text.
    ASSERT_TRUE(QFile::remove(ProgramFolder() + "Messages/100001/System.log"));
    ClickCategory(form.get(), 1);
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(memo->GetText(), "");
}

TEST_F(SmallForms, WithoutItsGuideFileTheMessageFormIsEmpty)
{
    // Opens and closes the form once while the guide is present, so the empty tree below also
    // shows that nothing is carried over from an earlier opening.
    Shown<TfrmTZPMessage>();
    ASSERT_TRUE(QFile::remove(ResolvePath(GetSelfParams().Paths.GetIniFile("MSGTree.dat"))));
    EXPECT_EQ(Child<QTreeWidget>(Shown<TfrmTZPMessage>().get(), "TreeView")->topLevelItemCount(), 0);
}

TEST_F(SmallForms, WareDetailsShowTheWareAndLinkToItsPage)
{
    const QString id = FirstWare().Text("WAREID");
    const auto form = Shown<TfrmTZPWareMore>(id);
    SaveScreen(form.get(), "ware_details");
    // Finds any cell left without a value and names it by its caption.
    for (const TQ7LabelGrid* cell : form->findChildren<TQ7LabelGrid*>())
        EXPECT_NE(cell->GetValue(), "") << cell->GetCaption();
    QTest::mouseClick(Child(form.get(), "lblHttp"), Qt::LeftButton);
    EXPECT_THAT(openedAddresses, ElementsAre(sandbox->Web().Address("ware.html?id=" + id)));
}

TEST_F(SmallForms, TheWareTemplateGivesColumnsAndDictionaries)
{
    const QString id = FirstWare().Text("WAREID");
    // Element names match in either case and the note is skipped. The first dictionary translates
    // the id to 是, the second lacks it and gives an empty cell, as does the unknown field; without
    // a dictionary the id itself appears.
    PutTextFile(LibraryFile("XMLS/WareInfo.xml"),
                QString("<R Width='200' ColumnCount='3'><ROW FieldName='WAREID' Dict='0=否,%1=是'/><note/>"
                        "<row FieldName='WAREID' Dict='0=否'/><row FieldName='NONE'/><row FieldName='WAREID'/></R>")
                    .arg(id));
    const auto form = Shown<TfrmTZPWareMore>(id);
    QStringList cells;
    for (const TQ7LabelGrid* cell : form->findChildren<TQ7LabelGrid*>())
        cells << QString("%1,%2:%3").arg(cell->x()).arg(cell->y()).arg(cell->GetValue());
    // Cells are 200 wide with a gap of 20, so three columns start at 10, 230 and 450 and the
    // fourth cell opens a second line. The last column ends at 650, the least width of the panel.
    EXPECT_THAT(cells, ElementsAre("10,2:是", "230,2:", "450,2:", "10,30:" + id));
    EXPECT_GE(Child(form.get(), "pnlBase")->width(), 650);
}

TEST_F(SmallForms, AnUnknownWareOrADamagedTemplateShowsNoInformation)
{
    // The form is a temporary that lives until the end of the return statement, and the caption is
    // copied out before it goes.
    const auto caption = [](const QString& id) {
        return Child<FlatPanel>(Shown<TfrmTZPWareMore>(id).get(), "pnlBase")->Caption();
    };
    EXPECT_EQ(caption("none"), "无信息");
    // The elements are left unclosed, so the template can't be parsed even though the ware exists.
    PutTextFile(LibraryFile("XMLS/WareInfo.xml"), "<R><row>");
    EXPECT_EQ(caption(FirstWare().Text("WAREID")), "无信息");
}

} // namespace
