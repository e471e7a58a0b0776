/*
 * Opens the drop-down for choosing step by step through a tree of levels, with or without leaves
 * below them, and checks its tabs, labels, leaf list and reported keys. Areas and depots are
 * separate lists joined by key: a depot's parent key is the key of an area. Show opens the dialog
 * on the fixture's edit and records each reported key, while the driver clicks and reads the
 * window. The last test runs the walks over parents directly, without a window.
 */
#include "tests/support/testing.h"

#include "screens/framework/dialogs/multi_level_select_dialog.h"
#include "tests/screens/support/level_picker_driver.h"
#include "tests/screens/support/screen_test.h"

#include <QLineEdit>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TNodeItems Nodes(std::initializer_list<std::array<const char*, 3>> parentKeyCaption)
{
    TNodeItems nodes;
    for (const auto& [parent, key, caption] : parentKeyCaption)
        nodes.AddItem({.ParentKey = parent, .Key = key, .Caption = caption});
    return nodes;
}

// Parent "0" marks the top level. Both cities have a district with the same caption but different
// keys, bj1 and sh1, so a path has to be followed by key.
TNodeItems Areas()
{
    return Nodes({{"0", "bj", "北京"},
                  {"bj", "bj1", "市辖区"},
                  {"bj1", "cy", "朝阳"},
                  {"0", "sh", "上海"},
                  {"sh", "sh1", "市辖区"},
                  {"sh1", "hp", "黄浦"},
                  {"sh1", "pd", "浦东"}});
}

// Keys 1 and 3 share a caption, which the leaf list shows once. Key 4 hangs one level higher than
// the others, and nothing hangs below bj.
TNodeItems Depots()
{
    return Nodes({{"pd", "1", "中心仓"}, {"pd", "2", "保税仓"}, {"pd", "3", "中心仓"}, {"sh1", "4", "西郊仓"}});
}

class LevelPicker : public ScreenTest {
protected:
    LevelPickerDriver Show(LevelChoice choice)
    {
        auto* dialog = TfrmMultiLevelSelectDialog::DropDown(edit, std::move(choice));
        // The dialog is also the context object, so the connection ends with it.
        QObject::connect(dialog, &TfrmMultiLevelSelectDialog::OnSelect, dialog,
                         [this](const TNodeItem& item) { reported << item.Key; });
        return LevelPickerDriver(panel.get());
    }

    QLineEdit* edit = new QLineEdit(panel.get());
    QStringList reported;
};

TEST_F(LevelPicker, ReportsEveryLevelAndClosesAtTheLast)
{
    // An unknown current key is ignored: the dialog starts with the single tab that stands for a
    // level not yet chosen.
    const auto picker = Show({.Levels = Areas(), .CurrentKey = "unknown", .ReportEveryLevel = true});
    EXPECT_THAT(picker.Tabs(), ElementsAre("请选择"));
    picker.ClickLabels({"上海", "市辖区"});
    EXPECT_THAT(picker.Tabs(), ElementsAre("上海", "市辖区", "请选择"));
    picker.ClickLabels({"浦东"});
    EXPECT_THAT(reported, ElementsAre("sh", "sh1", "pd"));
    EXPECT_FALSE(picker.IsOpen());
    // The window outlives its closing for a moment, so its end is waited for.
    EXPECT_TRUE(WaitFor([&] { return !picker.Window(); }));
}

TEST_F(LevelPicker, AnEarlierTabKeepsItsOwnLevelAndOnlyAnotherChoiceDropsTheLaterTabs)
{
    const auto picker = Show({.Levels = Areas(), .CurrentKey = "pd"});
    // Going back and clicking the same captions keeps the later tab 浦东; a different city drops it.
    // Nothing is reported, because no last level was clicked and reporting of every level is off.
    picker.ShowTab(0);
    picker.ClickLabels({"上海", "市辖区"});
    EXPECT_THAT(picker.Tabs(), ElementsAre("上海", "市辖区", "浦东"));
    EXPECT_THAT(picker.Labels(), ElementsAre("黄浦", "浦东"));

    picker.ShowTab(0);
    picker.ClickLabels({"北京"});
    EXPECT_THAT(picker.Tabs(), ElementsAre("北京", "请选择"));
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(LevelPicker, OffersOnlyLevelsWithLeavesAndSearchesTheLeavesBelow)
{
    // 北京 isn't offered because no depot lies below it, and the unknown leaf key selects nothing.
    const auto picker = Show({.Levels = Areas(), .Leaves = Depots(), .LeafKey = "gone"});
    EXPECT_THAT(picker.Labels(), ElementsAre("上海"));
    EXPECT_THAT(picker.Leaves(), IsEmpty());
    picker.ClickLabels({"上海"});
    EXPECT_THAT(picker.Leaves(), ElementsAre("中心仓", "保税仓", "西郊仓"));
    picker.ClickLabels({"市辖区", "浦东"});
    EXPECT_THAT(picker.Leaves(), ElementsAre("中心仓", "保税仓"));
    // The search also matches pinyin initials: "bs" finds 保税仓.
    Type(picker.Window(), "ed_Search", "bs");
    EXPECT_THAT(picker.Leaves(), ElementsAre("保税仓"));
    picker.ClickLeaf("保税仓");
    EXPECT_THAT(reported, ElementsAre("2"));
    EXPECT_FALSE(picker.IsOpen());
}

TEST_F(LevelPicker, StartsAtTheChosenLeafAndEscapeClearsTheSearchBeforeItCloses)
{
    const auto picker = Show({.Levels = Areas(), .Leaves = Depots(), .LeafKey = "2"});
    EXPECT_THAT(picker.Tabs(), ElementsAre("上海", "市辖区", "浦东", "请选择"));
    // The list opens narrowed to the chosen leaf. The first Escape widens it to both captions
    // below 浦东, and the second closes the window.
    EXPECT_THAT(picker.Leaves(), ElementsAre("保税仓"));
    QWidget* search = picker.Window()->focusWidget();
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_THAT(picker.Leaves(), ElementsAre("中心仓", "保税仓"));
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_FALSE(picker.IsOpen());
}

TEST_F(LevelPicker, ClosesWhenAnotherWindowBecomesActive)
{
    const auto picker = Show({.Levels = Areas()});
    panel->activateWindow();
    EXPECT_TRUE(WaitFor([&] { return !picker.IsOpen(); }));
}

TEST(NodeItems, WalksEndInACircleOfParents)
{
    // Nodes a and b are each other's parent and c is its own. A walk that didn't stop at a key
    // already met would never return.
    const TNodeItems circle = Nodes({{"b", "a", "甲"}, {"a", "b", "乙"}, {"c", "c", "丙"}});
    EXPECT_EQ(circle.PathTo("a").size(), 2u);
    EXPECT_EQ(circle.KeysFrom("a"), (QSet<QString>{"a", "b"}));
    EXPECT_EQ(circle.LeadingTo(Nodes({{"c", "1", "仓"}})).Items().size(), 1u);
}

} // namespace
