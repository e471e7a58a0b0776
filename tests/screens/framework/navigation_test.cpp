/*
 * Drives a navigation tree built from a text guide and checks which nodes it shows, which screen a
 * node opens and which node stays marked. The fixture puts the tree beside an empty work area and
 * loads a guide of eleven nodes that its tests select by id. Stub screens and the tree's action
 * hook append to one shared list of steps, so a test can assert the order of set-up, refresh and
 * tear-down. Choosing a node goes either through SelectNode or through real mouse events on the
 * tree's viewport.
 */
#include "tests/screens/support/screen_test.h"

#include "controls/edits/edit.h"
#include "platform/application.h"
#include "platform/environment.h"
#include "screens/framework/navigation/order_tree_frame.h"
#include "screens/framework/query/today_query_frame.h"

#include <QDir>
#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

// File-wide because the tree creates the screens itself from class names, so a test has no object
// to read a log from. It outlives a single test, hence the clear in the fixture's constructor.
QStringList steps;

class EntryScreen : public TFrameContainerBase {
public:
    EntryScreen() { Fill(Q7Container, MakeControl<TQ7Edit>("edtPrice")); }
    void RefreshFrame() override { steps << QString("refresh %1").arg(FrameParam()); }

protected:
    // The step is logged after the base call, so "init" means that the base set-up got through.
    // Moving focus to the edit lets a test see that the keyboard lands inside the screen.
    void InitFrame() override
    {
        TFrameContainerBase::InitFrame();
        steps << "init";
        Child(this, "edtPrice")->setFocus();
    }
    void DoneFrame() override { steps << "done"; }
};

// Throws before anything is logged: a failed set-up leaves no "init", while the inherited
// DoneFrame still leaves a "done" when the screen is torn down.
class BrokenScreen : public EntryScreen {
protected:
    void InitFrame() override { throw Error("坏了"); }
};

class Tree : public TFrameOrderTree {
public:
    using TFrameOrderTree::SettingsDataSet;
    using TFrameOrderTree::TradeType;

    // A QPointer turns null once the frame is destroyed, so tests can use it as a plain "is the
    // query screen there" flag.
    QPointer<TTZPFrameThisQueryBase> query;

protected:
    void FreeQueryFrames() override { FreeAndClear(query); }
    void DoNodeAction(int id, const QString& target) override { steps << QString("action %1 %2").arg(id).arg(target); }

    void ShowThisQueryFrame(QWidget* panel, const TNodeDate& node) override
    {
        query = CreateFrame<TTZPFrameThisQueryBase>(panel, node.NodeId);
        // The function code has to be in place before ReloadFrame, which starts the frame's work
        // for this node.
        query->SetFunctionCode(node.Param);
        query->ReloadFrame(node.NodeId);
    }
};

class NavigationTest : public ScreenTest {
public:
    // The member initialisers have already created tree and work when this body runs. Adding them
    // to the layout makes panel their parent, and so their owner.
    NavigationTest()
    {
        steps.clear();
        RegisterClassOnce("EntryScreen", []() -> TFrameBase* { return DesignFrame<EntryScreen>({}); });
        RegisterClassOnce("BrokenScreen", []() -> TFrameBase* { return DesignFrame<BrokenScreen>({}); });
        auto* row = new QHBoxLayout(panel.get());
        row->setContentsMargins({});
        row->setSpacing(0);
        row->addWidget(tree);
        row->addWidget(work, 1);
        tree->setFixedWidth(150);
        work->show();
        tree->ShowFrame();
        // Must precede Build: building with a blank trade type throws, as the test of rights
        // shows.
        tree->TradeType = "VQ";
        tree->SetContainer(work);
        // Two leading blanks make one level. Among the comma-separated fields, the third is the
        // node id, the seventh the visibility flag, the eighth the kind of node, the ninth the
        // required rights, and the tenth and eleventh the target and its parameter. Kind 0 opens a
        // screen, 1 a host page, 2 a command, 3 a query and 4 an action; 9 is none of these.
        Build("买入,0,1,0,1,1,1,0,,EntryScreen\n"
              "卖出,0,2,0,2,2,1,0,,NoSuchScreen,entryscreen\n"
              "故障,0,3,0,3,3,1,0,,BrokenScreen\n"
              "未知,0,4,0,11,11,1,0,,NoSuchScreen\n"
              "查询,0,10,0,0,0,1,0\n"
              "  当日委托,0,11,0,4,4,1,3,,QueryFrame,QueryOrder\n"
              "  公告,0,12,0,15,15,1,1,,HostPage,欢迎\n"
              "  不存在,0,13,0,12,12,1,1,,NoSuchPage\n"
              "命令,0,20,0,6,6,1,2,,OpenBank\n"
              "动作,0,21,0,13,13,1,4,,Quick\n"
              "其他,0,22,0,14,14,1,9\n");
    }

    void Build(const QString& guide)
    {
        // Each guide gets a file name of its own: Guide1.Dat from the constructor, then Guide2.Dat
        // for the first one a test builds.
        const QString name = QString("Guide%1.Dat").arg(++guides_);
        PutTextFile(LibraryFile(name), guide);
        tree->SetGuideFile(name);
    }

    /// The captions in order, each led by a ">" for every level.
    QStringList Outline() const
    {
        QStringList captions;
        // The iterator has no filter and also visits hidden and collapsed items, so a caption
        // missing from the result has no item in the tree at all.
        for (QTreeWidgetItemIterator item(tree->TreeView); *item; ++item) {
            QString caption = (*item)->text(0);
            for (const QTreeWidgetItem* parent = (*item)->parent(); parent; parent = parent->parent())
                caption.prepend(u'>');
            captions << caption;
        }
        return captions;
    }

    // Scrolls first because visualItemRect is relative to the viewport; for a row out of view the
    // click would miss. The rectangle is read after the scroll for the same reason.
    QPoint Reveal(int nodeId)
    {
        tree->TreeView->scrollToItem(tree->FindTreeNode(nodeId));
        return tree->TreeView->visualItemRect(tree->FindTreeNode(nodeId)).center();
    }

    void ClickNode(int nodeId, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(tree->TreeView->viewport(), button, {}, Reveal(nodeId));
    }

    Tree* tree = DesignFrame<Tree>("FrameOrderTree");
    QWidget* work = new QWidget;

private:
    int guides_ = 0;
};

} // namespace

TEST_F(NavigationTest, GuideLinesGiveDepthVisibilityAndIncludes)
{
    // The second line of the included file names that file again. Inside an include such a line is
    // not followed but becomes a node with that caption, so a self-include ends after one pass.
    PutTextFile(ProgramFolder() + "More.txt", "  并入,0,5\nEXP More.txt\n");
    // Node 3 goes with its hidden parent although its own flag is 1. Node 6 shows that a flag
    // other than 0 leaves a node in, node 7 that a blank inside a caption drops the line, and the
    // missing include adds nothing.
    Build("根,0,1\n"
          "  隐藏,0,2,0,0,0,0\n"
          "    随之隐藏,0,3,0,0,0,1\n"
          "  子,0,4,0,0,0,1\n"
          "    孙,0,6,0,0,0,x\n"
          "  带 空格,0,7\n"
          "exp Missing.txt\n"
          "exp More.txt\n");
    EXPECT_THAT(Outline(), ElementsAre("根", ">子", ">>孙", ">并入", "EXP More.txt"));
    EXPECT_TRUE(tree->IsNodeVisible(4));
    EXPECT_FALSE(tree->IsNodeVisible(1)) << "a blank flag shows a node that its record denies";
    EXPECT_FALSE(tree->IsNodeVisible(2));
    EXPECT_TRUE(tree->FindTreeNode(4)->isExpanded());

    // A guide file that can't be found leaves the five nodes of the previous tree standing.
    tree->SetGuideFile("Missing.Dat");
    EXPECT_EQ(Outline().size(), 5);
}

// An include names a file of the program's folder and no other, and the same file named again and again, each time
// thousands of lines, adds no more than a bound in all.
TEST_F(NavigationTest, IncludesStayInTheProgramFolderAndAreBoundedInAll)
{
    const QTemporaryDir elsewhere;
    PutTextFile(elsewhere.filePath("Outside.txt"), "外面,0,9\n");
    const QString outside = QDir(ProgramFolder()).relativeFilePath(elsewhere.filePath("Outside.txt"));
    // The test rests on a path that really climbs out of the program's folder; where the temporary
    // folder gives no such path, it stops here.
    ASSERT_TRUE(outside.startsWith("../"));
    PutTextFile(ProgramFolder() + "Inside.txt", "里面,0,8\n");
    // The first two includes leave the folder, once with each kind of slash. The third also
    // contains "..", but resolves to a file inside and is accepted.
    Build("EXP " + outside + "\nEXP " + QString(outside).replace(u'/', u'\\') + "\nEXP Sub/../Inside.txt\n");
    EXPECT_THAT(Outline(), ElementsAre("里面"));

    QString many;
    for (int line = 0; line < 3'000; ++line)
        many += QString("项%1,0,%2\n").arg(line).arg(100 + line);
    PutTextFile(ProgramFolder() + "Many.txt", many);
    Build("首,0,1\n" + QString("EXP Many.txt\n").repeated(100));
    const QStringList outline = Outline();
    EXPECT_EQ(outline.first(), "首");
    // Index 0 holds the heading, so the first copy fills 1 to 3,000 and the second 3,001 to 6,000.
    // Unbounded, the hundred includes would give 300,000 nodes; the limit asserted below is
    // 75,000.
    EXPECT_EQ(outline.mid(1, 3'000), outline.mid(3'001, 3'000)) << "a file that fits is included whole";
    EXPECT_LT(outline.size(), 100 * 3'000 / 4);
}

TEST_F(NavigationTest, RightsAndOverridesChooseTheNodes)
{
    GetGuideLoader().RightsKey = "ABC,RENT";
    PutTextFile(ProgramFolder() + "Licence", "");
    DataSet overrides = DataSet::OfTexts({"LISTID", "TRADETYPE", "NEWNAME", "ICONID", "ACTIVEICONID", "ISVISIBLE"});
    // The override beats the guide's flag 0 for node 7 and its new name is trimmed. Node 8 is
    // taken out by its 0, and the row for node 1 has no effect because it belongs to another trade
    // type.
    overrides.AppendTexts({"7", "VQ", " 改名 ", "3", "4", "1"});
    overrides.AppendTexts({"8", "VQ", "", "0", "0", "0"});
    overrides.AppendTexts({"1", "TZP", "别的", "0", "0", "0"});
    tree->SettingsDataSet = &overrides;
    // A right may match part of the key (BC in ABC), one alternative among several (RENT), the
    // trade type (VQ) or a file in the program's folder (Licence). The empty alternative in X||Y
    // grants nothing.
    Build("片段,0,1,0,0,0,1,0,BC\n"
          "其一,0,2,0,0,0,1,0,X|RENT\n"
          "模式,0,3,0,0,0,1,0,VQ\n"
          "文件,0,4,0,0,0,1,0,Licence\n"
          "无权,0,5,0,0,0,1,0,RZFLAG\n"
          "空项,0,6,0,0,0,1,0,X||Y\n"
          "原名,0,7,0,0,0,0\n"
          "收起,0,8,0,0,0,1\n");
    EXPECT_THAT(Outline(), ElementsAre("片段", "其一", "模式", "文件", "改名"));
    EXPECT_EQ(tree->FindNode(7)->SelectedIndex, 4);

    tree->TradeType = " ";
    EXPECT_THROW(tree->BuildTree(), Error);
}

TEST_F(NavigationTest, ScreenOfTheSameClassIsReloadedAndAnUnknownOneLeavesItInPlace)
{
    // The second click on the shown node adds no step. Node 2 names an unknown class first and
    // then entryscreen, which matches regardless of case, so the existing screen is refreshed
    // without a new "init".
    ClickNode(1);
    ClickNode(1);
    EXPECT_TRUE(Child(work, "edtPrice")->hasFocus());
    ClickNode(2);
    ClickNode(4);
    EXPECT_THAT(steps, ElementsAre("init", "refresh 1", "refresh 2"));
    EXPECT_EQ(tree->CurrentNodeId(), 4);
    EXPECT_THAT(DailyLogTexts(), testing::Contains("TFrameDirector.Construct->没有配置活动的Frame[NoSuchScreen]..."));

    // The arrow key must not move the mark, since no screen would follow it.
    tree->TreeView->setFocus();
    QTest::keyClick(tree->TreeView, Qt::Key_Up);
    EXPECT_EQ(tree->SelectedNode()->NodeId, 4);
}

TEST_F(NavigationTest, MarkedNodeIsTheShownOneAfterARightClickOrASlip)
{
    ClickNode(1);
    ClickNode(2, Qt::RightButton);
    EXPECT_EQ(tree->SelectedNode()->NodeId, 1);

    // Press and release fall on different rows; the pressed one decides both the mark and the
    // screen.
    QTest::mousePress(tree->TreeView->viewport(), Qt::LeftButton, {}, Reveal(2));
    QTest::mouseRelease(tree->TreeView->viewport(), Qt::LeftButton, {}, Reveal(3));
    EXPECT_EQ(tree->SelectedNode()->NodeId, 2);
    EXPECT_EQ(tree->CurrentNodeId(), 2);
}

TEST_F(NavigationTest, ScreenWhoseSetUpFailedIsNeverReloadedAndGoesAtTheNextBuild)
{
    tree->SelectNode(1);
    tree->SelectNode(3);
    EXPECT_THAT(DailyLogTexts(), testing::Contains("TFrameDirector.Construct->坏了"));
    tree->SelectNode(2);
    RunDeferredDeletions();
    // Node 1 gives "init" and "refresh 1"; node 3 closes that screen and fails. Node 2 has the
    // same class as node 1 but needs a fresh screen, so the broken one logs its "done" before the
    // new "init".
    EXPECT_THAT(steps, ElementsAre("init", "refresh 1", "done", "done", "init", "refresh 2"));
    EXPECT_EQ(work->findChildren<TFrameBase*>().size(), 1);
}

TEST_F(NavigationTest, QueryScreenCoversTheOrderScreenWhichGetsNoKeys)
{
    tree->SelectNode(1);
    // Held so that the end of the test can prove that the same object comes back, not a new one of
    // its class.
    const QPointer orders = tree->CurrentFrame();
    ClickNode(11);
    EXPECT_EQ(GridDriver(work).RowCount(), 3);
    EXPECT_TRUE(orders->isHidden());
    EXPECT_FALSE(orders->isAncestorOf(QApplication::focusWidget()));
    QCoreApplication::processEvents();
    SaveScreen(panel.get(), "navigation_tree");

    ClickNode(10);
    EXPECT_TRUE(tree->query) << "a heading leaves the screen";
    ClickNode(1);
    EXPECT_FALSE(tree->query);
    EXPECT_EQ(tree->CurrentFrame(), orders);
    EXPECT_TRUE(orders->isVisible());
}

TEST_F(NavigationTest, HostFormReplacesEveryOtherScreen)
{
    tree->SelectNode(1);
    tree->SelectNode(11);
    tree->SelectNode(12);
    EXPECT_FALSE(tree->query || tree->CurrentFrame());
    const QPointer page = Child<QLabel>(work, "HostPage");
    EXPECT_EQ(page->text(), "欢迎");
    EXPECT_TRUE(page->isVisible());

    // Unlike an unknown screen class, an unknown page still removes the page shown before. The
    // QPointer turns null after the queued deletion has run.
    tree->SelectNode(13);
    RunDeferredDeletions();
    EXPECT_FALSE(page);
    EXPECT_EQ(tree->CurrentNodeId(), 13);
}

TEST_F(NavigationTest, CommandsActionsAndHostNodesPutTheSelectionBack)
{
    tree->SelectNode(1);
    // One node each of kinds 2, 4 and 9. None of them opens a screen, so the mark returns to node
    // 1, whose screen is still the one shown.
    for (const int nodeId : {20, 21, 22}) {
        ClickNode(nodeId);
        EXPECT_EQ(tree->SelectedNode()->NodeId, 1);
    }
    EXPECT_THAT(Reports(ReportKind::Command), ElementsAre("OpenBank"));
    EXPECT_EQ(steps.last(), "action 21 Quick");
    EXPECT_THAT(Reports(ReportKind::Announcement), ElementsAre("$E513 22"));
}
