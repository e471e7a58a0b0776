/*
 * Exercises list views, their skinned scroll bars, a vertical tab sheet and a group of labels
 * through real mouse and key events. Expected values are rows, positions and pixels, so the tests
 * fix where a control reacts as well as what it does. The scroll bar strips are one shared object
 * reached through GetScrollBarRes, which its test empties and loads itself. The label tests share
 * a fixture that fills the group inside nested updates.
 */
#include "tests/support/testing.h"

#include "controls/lists/label_group.h"
#include "controls/lists/list_view.h"
#include "controls/lists/skin_list_view.h"
#include "controls/lists/skin_scroll_bar.h"
#include "controls/lists/vertical_sheet.h"
#include "platform/error.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

using testing::ElementsAre;

void ClickColumn(THbListView& list, int column)
{
    // Twenty pixels in keeps the click clear of the section's edge, where a header takes a press
    // as the start of a resize. The viewport is the widget that receives a header's mouse events.
    const QPoint inside(list.header()->sectionViewportPosition(column) + 20, 8);
    QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {}, inside);
}

QStringList ColumnTexts(const THbListView& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        texts << list.topLevelItem(row)->text(column);
    return texts;
}

TEST(ListView, BandsGiveWayToTheFirstAndLastColours)
{
    // The band height is left at its default: rows 4, 5 and 10 give colours 1, 2 and 1, which fits
    // bands of five rows.
    ListViewOptions options{.color1 = 1, .color2 = 2, .firstColor = 3, .lastColor = 4};
    EXPECT_EQ(RowBackColor(options, 4, 20), 1u);
    EXPECT_EQ(RowBackColor(options, 5, 20), 2u);
    EXPECT_EQ(RowBackColor(options, 10, 20), 1u);
    // A band height of 0 means no bands, so row 5 now has the first colour. The only row of a list
    // is both first and last, and the first colour wins.
    options.colorRowCount = 0;
    options.drawFirstColor = options.drawLastColor = true;
    EXPECT_EQ(RowBackColor(options, 0, 1), 3u);
    EXPECT_EQ(RowBackColor(options, 5, 20), 1u);
    EXPECT_EQ(RowBackColor(options, 19, 20), 4u);
}

TEST(ListView, AColumnClickSortsByItsKindAndTheNextOneReverses)
{
    THbListView list;
    list.setHeaderLabels({"名称", "数量"});
    list.SetCompareKind(1, THbListView::CompareKind::Numeric);
    list.show();
    list.setCurrentItem(list.AddItem({"c", "10"}));
    ClickColumn(list, 0);
    EXPECT_EQ(list.SortedColumn(), -1) << "one item is not sorted";

    list.AddItem({"a", "100"});
    list.AddItem({"d"});
    list.AddItem({"B", "2"});
    ClickColumn(list, 1);
    // As text the order would be "10", "100", "2". The item without a second column counts as
    // empty and comes before the numbers.
    EXPECT_THAT(ColumnTexts(list, 1), ElementsAre("", "2", "10", "100"));
    ClickColumn(list, 1);
    EXPECT_THAT(ColumnTexts(list, 1), ElementsAre("100", "10", "2", ""));
    ClickColumn(list, 0);
    // A click on another column starts ascending again, and case is ignored: "B" stands between
    // "a" and "c". The current item stays "c" through the sorts, whatever row it lands in.
    EXPECT_THAT(ColumnTexts(list, 0), ElementsAre("a", "B", "c", "d"));
    EXPECT_EQ(list.currentItem()->text(0), "c");

    THbListView copy;
    copy.Assign(list);
    EXPECT_EQ(ColumnTexts(copy, 1), ColumnTexts(list, 1));
}

TEST(SkinScrollBar, AttachesOnlyOnceItsStripsAreLoadedAndReactsWhereItIsDrawn)
{
    THbListView list;
    list.setFont(MakeFont());
    list.setHeaderLabels({"内容", "序号"});
    list.SetOptions({.drawBackColor = true, .drawFontColor = true, .fontColors = {"clBlue", "clRed", "no colour"}});
    // The last argument runs through -1, 0, 1 and 2, so rows meet a value outside fontColors, both
    // readable colours and the name that is no colour.
    for (int row = 0; row < 60; ++row)
        list.AddItem({"委托已受理", QString::number(row)}, row % 4 - 1);
    // Strips loaded earlier in the process would let the bar attach, so the shared resource is
    // emptied before the load that finds nothing.
    GetScrollBarRes() = {};
    GetScrollBarRes().LoadFromPath(SourceFile("no such folder"));
    AttachSkinScrollBar(&list);
    EXPECT_FALSE(list.findChild<TSkinScrollBar*>());

    GetScrollBarRes().LoadFromPath(SourceFile("data/quillon/resource"));
    AttachSkinScrollBar(&list);
    (new TSkinScrollBarH(&list))->AttachTo(&list);
    (new TSkinListView(&list))->SkinHeader(&list);
    list.setColumnWidth(1, 300);
    list.resize(320, 260);
    list.show();
    ClickColumn(list, 0);

    QScrollBar* bar = list.verticalScrollBar();
    ASSERT_EQ(bar->width(), 17);
    // The top pixel row of the lower arrow, which fills the last 17 pixels of the bar. One pixel
    // higher is already the track, where a click moves by a page instead of a line.
    const QPoint lastArrow(2, bar->height() - 17);
    QTest::mousePress(bar, Qt::LeftButton, {}, lastArrow);
    EXPECT_EQ(bar->value(), 1);
    // Compares with the image at index 13 of the strip: images are 17 wide, so column 2 of it is
    // at x = 223. It must be read before the release, while the arrow is drawn as pressed.
    EXPECT_EQ(bar->grab().toImage().pixel(lastArrow), GetScrollBarRes().arrows.pixel(13 * 17 + 2, 0));
    SaveScreen(&list, "list_view");
    QTest::mouseRelease(bar, Qt::LeftButton, {}, lastArrow);
    QTest::mouseClick(bar, Qt::LeftButton, {}, lastArrow - QPoint(0, 1));
    EXPECT_EQ(bar->value(), 1 + bar->pageStep());
}

TEST(VerticalSheet, TheSelectionFollowsChangesOfTheTabs)
{
    TVerticalSheet sheet;
    // Refusing the change keeps the new tabs from getting a selection, hence -1.
    sheet.onChange = [](int) { return false; };
    sheet.SetTabs({"a", "b", "c"});
    EXPECT_EQ(sheet.TabIndex(), -1);

    sheet.onChange = nullptr;
    sheet.SetTabIndex(2);
    EXPECT_THROW(sheet.SetTabIndex(3), Error);
    const QSignalSpy clicks(&sheet, &TVerticalSheet::OnClick);
    // Inserting in front moves the selection from 2 to 3 with its tab and without a click.
    // Deleting the selected last tab has to select another one, and that does count as a click.
    sheet.InsertTab(0, "new");
    EXPECT_EQ(sheet.TabIndex(), 3);
    EXPECT_EQ(clicks.count(), 0);
    sheet.DeleteTab(3);
    EXPECT_EQ(sheet.TabIndex(), 2);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(VerticalSheet, ASharedBorderBelongsToTheUpperTabAndAcceleratorsSelect)
{
    QWidget form;
    TVerticalSheet sheet(&form);
    sheet.SetTabs({"分时走势", "&K线图", "报价F10"});
    sheet.resize(21, 280);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    SaveScreen(&sheet, "vertical_sheet");

    // Neighbouring tabs share one pixel row. A click on the first row of tab 2 goes to tab 1, and
    // the next row down is the first that selects tab 2.
    const int border = sheet.TabRect(2).y();
    QTest::mouseClick(&sheet, Qt::LeftButton, {}, {10, border});
    EXPECT_EQ(sheet.TabIndex(), 1);
    QTest::mouseClick(&sheet, Qt::LeftButton, {}, {10, border + 1});
    EXPECT_EQ(sheet.TabIndex(), 2);
    QTest::keyClick(&form, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(sheet.TabIndex(), 1);
}

class LabelGroup : public testing::Test {
protected:
    LabelGroup()
    {
        group.columns = 4;
        group.labelFont = {.color = 0xA75E00};
        group.BeginUpdate();
        // Updates nest: after the first EndUpdate the labels are still hidden, and only the outer
        // one lets them show.
        group.BeginUpdate();
        // GetCount is read before the label is added, so keys run from "0" to "4" and the first
        // label alone starts selected.
        for (const char* name : {"北京", "上海", "广东", "内蒙古", "浙江"})
            group.AddLabel({QString::number(group.GetCount()), name, "省", group.GetCount() == 0});
        group.EndUpdate();
        EXPECT_TRUE(group.Label(0)->isHidden());
        group.EndUpdate();
        group.resize(400, 80);
        group.show();
    }

    TJXLabelGroup group;
};

TEST_F(LabelGroup, LaysOutInColumnsForItsFinalWidth)
{
    // The caption takes 24 pixels, 12 for each of two characters, plus 16. Columns are 95 apart
    // and rows 30, so with four columns the fifth label starts the second row.
    EXPECT_EQ(group.Label(0)->geometry(), QRect(8, 8, 24 + 16, 27));
    EXPECT_EQ(group.Label(1)->pos(), QPoint(103, 8));
    EXPECT_EQ(group.Label(4)->pos(), QPoint(8, 38));
    SaveScreen(&group, "label_group");
}

TEST_F(LabelGroup, AClickSelectsOnlyWithAReceiverWhichMayClearTheGroup)
{
    // Nothing is connected to OnLabelClick yet, and the selection stays on label 0.
    QTest::mouseClick(group.Label(2), Qt::LeftButton);
    EXPECT_TRUE(group.Label(0)->Option().selected);

    QString clicked;
    const QObject watcher;
    QObject::connect(&group, &TJXLabelGroup::OnLabelClick, &watcher, [&](const LabelOption& option) {
        EXPECT_FALSE(group.Label(0)->Option().selected);
        EXPECT_TRUE(group.Label(2)->Option().selected);
        // The handler destroys the labels and reads option afterwards, so the option passed along
        // must not live in the clicked label. The selection has already moved by the time the
        // signal comes.
        group.Clear();
        clicked = option.key + option.caption + option.extra;
    });
    QTest::mouseClick(group.Label(2), Qt::LeftButton);
    EXPECT_EQ(clicked, "2广东省");
    EXPECT_EQ(group.GetCount(), 0);
}

} // namespace
