/*
 * Tests the market grid frame through a subclass that fills it with four warehouses and passes
 * card clicks on to a callback. The fixture opens the frame and loads the rows before a test
 * starts, so tests filter, search and click at once and compare the values of the visible rows in
 * display order. Later tests cover templates chosen by function code and the developer keys, which
 * are sent to the search box with Ctrl and Shift held.
 */
#include "tests/support/testing.h"

#include "controls/edits/button_edit.h"
#include "core/settings/self_params.h"
#include "platform/error.h"
#include "platform/files.h"
#include "screens/framework/grid/market_grid_frame.h"
#include "tests/screens/support/screen_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CardScreen : public TFrameMarketGrid {
public:
    void QueryData() override
    {
        const MarketGridUpdate update(Grid);
        ClearGrid();
        for (const auto& [name, state] :
             {std::pair{"上海仓", "open"}, {"天津仓", "halt"}, {"上虞仓", "open"}, {"旧仓", "gone"}})
            UpdateRow(name, FieldList{{"KEY", name}, {"NAME", name}, {"STATE", state}}.ToText());
        // A text without fields must add no row, which is why the tests count four rows after this
        // load.
        UpdateRow("blank", " ");
    }

    std::function<void(const ComponentClickInfo&)> onClick;

protected:
    void FunctionCodeChanged() override
    {
        TFrameMarketGrid::FunctionCodeChanged();
        LoadFunctionTemplate();
    }

    void ComponentClick(const ComponentClickInfo& click) override
    {
        // Most tests set no callback, and calling an empty std::function would throw.
        if (onClick)
            onClick(click);
    }
};

class MarketGridFrame : public ScreenTest {
protected:
    MarketGridFrame() { frame->QueryData(); }

    QStringList Shown(const QString& field) const
    {
        QStringList values;
        for (const int row : frame->Grid.VisibleIndex())
            values << frame->Grid.Rows()[row].fields.GetFieldValue(field);
        return values;
    }

    // Takes the position among the visible rows, so the same number can hit different records once
    // a filter is set.
    void ClickRow(int node) const
    {
        const TVirtualDrawTree& tree = frame->Grid.Tree();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, {20, tree.rowViewportPosition(node) + 18});
    }

    void PressDeveloperKey(Qt::Key key) const
    {
        QTest::keyClick(frame->be_KeyWord, key, Qt::ControlModifier | Qt::ShiftModifier);
    }

    CardScreen* frame = Open<CardScreen>();
};

TEST_F(MarketGridFrame, TheSearchBoxFindsInitialsAndEscapeOrF3ClearsIt)
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F3}) {
        // Both parts must match the pinyin initials: 上海仓 gives s, h, c and 上虞仓 gives s, y, c,
        // while 天津仓 has a c but no s.
        Type(frame, "be_KeyWord", "s c");
        EXPECT_THAT(Shown("KEY"), ElementsAre("上海仓", "上虞仓"));
        QTest::keyClick(frame->be_KeyWord, key);
        EXPECT_EQ(Shown("KEY").size(), 4);
    }

    Type(frame, "be_KeyWord", "s");
    ClickRow(1);
    frame->ShowHintText("已找到 2 个仓库", clBlue);
    EXPECT_TRUE(frame->pnlHint->isHidden());
    frame->pnlHint->show();
    SaveScreen(frame, "card_frame");
}

TEST_F(MarketGridFrame, APressMarksItsRowAndHiddenRowsKeepTheirMark)
{
    ClickRow(1);
    EXPECT_THAT(Shown("SYS_SELECTED"), ElementsAre("N", "Y", "N", "N"));
    frame->SetFilter("STATE", "=", "open");
    // Row 1 is now 上虞仓. 天津仓, marked by the first press, is hidden at this moment and so keeps its
    // Y beside the new one.
    ClickRow(1);
    frame->SetFilter("STATE", "<>", "gone");
    EXPECT_THAT(Shown("SYS_SELECTED"), ElementsAre("N", "Y", "Y"));
    EXPECT_THROW(frame->SetFilter("STATE", "like", ""), Error);
}

TEST_F(MarketGridFrame, AClickMayFreeTheFrame)
{
    QString clicked;
    // The caption is read after FreeFrame, so the click data must stay valid although its frame
    // has been ended.
    frame->onClick = [&](const ComponentClickInfo& click) {
        FreeFrame(frame);
        clicked = click.caption;
    };
    ClickRow(2);
    EXPECT_EQ(clicked, "上虞仓");
}

TEST_F(MarketGridFrame, AFunctionCodeChoosesTheTemplateWhoseFiltersOutliveClearing)
{
    const TFunctionCodeItem item = *GetSelfParams().FunctionCodeXML.FindCode("SimpleFrame", "PrepQuery");
    PutTextFile(LibraryFile(item.GridID),
                "<R><Grid><Filters><Filter Field='STATE' Symbol='not in' Value='gone'/></Filters></Grid></R>");
    frame->SetFunctionCode("PrepQuery");
    EXPECT_EQ(frame->GetRowCount(), 0);
    EXPECT_EQ(frame->FrameCaption(), item.FunctionName);

    frame->SetFilter("STATE", "=", "halt");
    frame->QueryData();
    frame->SetFunctionCode("PREPQUERY");
    // The halt filter is gone by now, while the template's own filter still hides 旧仓. The code in
    // capitals counts as the same one.
    EXPECT_THAT(Shown("STATE"), ElementsAre("open", "halt", "open"));

    frame->SetFunctionCode("Unknown");
    EXPECT_EQ(frame->FunctionCode(), "");
    PressDeveloperKey(Qt::Key_H);
    EXPECT_THAT(BoxTexts().join(u'|').toStdString(), HasSubstr("Mask.xml \n主  键: Key"));
}

TEST_F(MarketGridFrame, SavesEveryRowUnderTodaysDateAndNothingWithoutRows)
{
    SetNow({{2026, 3, 9}, {10, 0}});
    const QString file = LibraryFile("Data/20260309.dat");
    frame->ClearGrid();
    PressDeveloperKey(Qt::Key_S);
    EXPECT_FALSE(FileExists(file));

    // The literal is split because a hex escape takes in all hex digits that follow, and B would
    // become part of \x01.
    frame->UpdateRow("1", "A=甲\x01"
                          "B=2\x01");
    frame->UpdateRow("2", "A=乙");
    // Hides both rows, yet the file must hold them all.
    frame->ApplySearch("nothing");
    PressDeveloperKey(Qt::Key_S);
    EXPECT_EQ(ReadTextFile(file), "A=甲  B=2  \r\nA=乙  \r\n");
}

} // namespace
