/*
 * Checks panels and a label grid by single pixels, and a scrolling tab strip by its log of events.
 * The strip's fixture writes "change" when onChange is asked and "click" when OnClick is sent, so
 * the order of the log shows whether a change was asked for, refused or made silently. Scrolling
 * is read from the first visible index and the tab rectangles.
 */
#include "tests/controls/form_test.h"

#include "controls/panels/container.h"
#include "controls/panels/flat_tab_set.h"
#include "controls/panels/label_grid.h"
#include "controls/panels/panel.h"

namespace {

TEST(Panel, RoundsItsCornersInTheParentsColour)
{
    TQ7Container parent;
    parent.SetColor(clLime);
    parent.SetFrameSides(sdTop);
    EXPECT_EQ(parent.contentsMargins(), QMargins(0, 10, 0, 0));

    TQ7Panel panel(&parent);
    panel.SetFlated(true);
    panel.SetBorderColor(clRed);
    panel.SetBorderSides(sdLeft | sdTop | sdRight);
    panel.SetRoundStyle(rtTop);
    // The bottom has no border side, and its margin is 1 where the others are 2.
    EXPECT_EQ(panel.contentsMargins(), QMargins(2, 2, 2, 1));
    // Outside the rounded corner the parent's lime shows through; one pixel further in, the border
    // begins.
    EXPECT_EQ(PixelOf(&panel, 184, 1), clLime);
    EXPECT_EQ(PixelOf(&panel, 183, 1), clRed);
    EXPECT_EQ(PixelOf(&panel, 50, 40), clWhite);
    panel.SetBevelOuter(bvNone);
    EXPECT_EQ(PixelOf(&panel, 50, 0), clWhite);
}

TEST(LabelGrid, KeepsItsDividerWithoutACaption)
{
    TQ7LabelGrid grid;
    EXPECT_EQ(PixelOf(&grid, 100, 5), 0xF0F0F0u);
    EXPECT_EQ(PixelOf(&grid, 101, 5), clGray);
    grid.SetCaptionWidth(0);
    // The divider stands one pixel past the caption width: column 101 by default and column 1 for
    // a width of 0.
    EXPECT_EQ(PixelOf(&grid, 1, 5), clGray);
    EXPECT_EQ(PixelOf(&grid, 2, 5), clWhite);
}

class TabSet : public FormTest {
protected:
    TabSet()
    {
        tabs->setFixedWidth(200);
        tabs->SetTabs({"农产品", "金属(&M)", "能源化工", "林产品", "自选商品", "全部商品"});
        // Logging starts after SetTabs, so what filling the strip does is not in a test's log.
        Watch(tabs, &TQ7FlatTabSet::OnClick, "click");
        tabs->onChange = [this](int) {
            log.append("change");
            return true;
        };
    }

    TQ7FlatTabSet* tabs = Add<TQ7FlatTabSet>();
};

TEST_F(TabSet, AsksBeforeItChanges)
{
    tabs->onChange = [this](int tab) {
        log.append("change");
        return tab != 2;
    };
    Press(Qt::Key_M, Qt::AltModifier);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->GetTabRect(2).center());
    EXPECT_EQ(tabs->GetTabIndex(), 1);
    // The accelerator's change to tab 1 is allowed and followed by a click. The one to tab 2 is
    // refused, so no click follows.
    EXPECT_EQ(TakeLog(), "change click change");
}

TEST_F(TabSet, ListChangesMoveTheIndexWithoutAsking)
{
    tabs->SetTabIndex(4);
    log.clear();
    tabs->Tabs().Insert(0, "指数", 7);
    EXPECT_EQ(tabs->GetTabIndex(), 5);
    EXPECT_EQ(tabs->Tabs().GetObject(0), 7);
    // Inserting in front moved the index from 4 to 5, but deleting there does not move it back:
    // with six tabs 5 is still valid and now means the last one.
    tabs->Tabs().Delete(0);
    EXPECT_EQ(tabs->GetTabIndex(), 5);
    EXPECT_EQ(TakeLog(), "");
    // Five tabs remain, so the index falls to 4. This sends a click but does not ask onChange.
    tabs->Tabs().Delete(5);
    EXPECT_EQ(tabs->GetTabIndex(), 4);
    EXPECT_EQ(TakeLog(), "click");
}

TEST_F(TabSet, ScrollsToShowTheSelectionAndWhileAnArrowIsHeld)
{
    // The arrows take 14 pixels at either end of the 200, which leaves 172 for the tabs.
    const auto showsWhole = [&](int tab) { return QRect(14, 0, 172, 40).contains(tabs->GetTabRect(tab)); };
    QTest::mousePress(tabs, Qt::LeftButton, {}, {195, 10});
    // The press scrolls by one tab at once; holding it goes on until the last tab is in full view.
    EXPECT_EQ(tabs->GetFirstIndex(), 1);
    ASSERT_TRUE(WaitFor([&] { return showsWhole(5); }));
    QTest::mouseRelease(tabs, Qt::LeftButton);

    tabs->SetTabIndex(1);
    EXPECT_EQ(tabs->GetFirstIndex(), 1);
    tabs->SetTabIndex(5);
    EXPECT_TRUE(showsWhole(5));
    tabs->SetTabIndex(0);
    // Thirty wide characters cannot fit the strip, so the new tab at index 6 is shown from its
    // start, as the first one.
    tabs->SetTabIndex(tabs->Tabs().Add(QString(30, u'宽')));
    EXPECT_EQ(tabs->GetFirstIndex(), 6);
    tabs->setFixedWidth(1000);
    // With room for all the tabs there is nothing to scroll, and the strip returns to its
    // beginning.
    EXPECT_EQ(tabs->GetFirstIndex(), 0);
}

TEST_F(TabSet, AWiderStripKeepsTheFirstTab)
{
    tabs->SetTabIndex(1);
    ASSERT_EQ(tabs->GetFirstIndex(), 0);
    tabs->setFixedWidth(300); // Four tabs fit where three did, of six.
    EXPECT_EQ(tabs->GetFirstIndex(), 0);
    EXPECT_EQ(tabs->GetTabRect(0).left(), 14);
}

} // namespace
