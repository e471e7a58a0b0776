/*
 * Loads theme values from skin files written for the test, and lets a frame controller pass its
 * settings on to controls. The theme is one object shared by the process, so its test resets it
 * before and after. The controller's test covers the properties a control lacks, updates held
 * back, and either side being destroyed first.
 */
#include "tests/controls/form_test.h"

#include "controls/buttons/button.h"
#include "controls/theme/theme.h"
#include "platform/files.h"
#include "sandbox/host/file_skin.h"

#include <QTemporaryDir>

namespace {

void LoadSkin(const QString& lines)
{
    // The folder is deleted when the function returns, so the values have to be read within
    // LoadUIColors.
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteTextFile(folder.filePath("Skin.ini"), "[Skin]\n" + lines));
    LoadUIColors(FileSkin(folder.filePath("Skin.ini")));
}

TEST(Theme, TakesWhatTheSkinHoldsAndKeepsTheRest)
{
    ResetUIColors();
    LoadSkin("UI_COLOR_RED=$00010203\nhtml.msg.highlight=x\ncxGrid_ToolBarBackgroundStretchWidth=7");
    EXPECT_EQ(Theme().UI_COLOR_RED, 0x010203u);
    EXPECT_EQ(Theme().html_msg_highlight, "x");
    EXPECT_EQ(Theme().cxGrid_ToolBarBackgroundStretchWidth, 7);
    EXPECT_EQ(Theme().UI_COLOR_GREEN, 0x119E37u);

    // Among these texts "0" and "FALSE" give false, whatever the case; an empty text and "yes"
    // give true.
    for (const auto& [text, round] :
         {std::pair("1", true), {"yes", true}, {"", true}, {"FALSE", false}, {"true", true}, {"0", false}}) {
        LoadSkin(QString("UI_STYLE_BUTTON_ROUND=") + text);
        EXPECT_EQ(Theme().UI_STYLE_BUTTON_ROUND, round) << text;
    }
    EXPECT_EQ(Theme().UI_COLOR_RED, 0x010203u);
    ResetUIColors();
}

TEST(FrameController, WritesOnlyThePropertiesThatAControlHas)
{
    TQ7FrameController controller;
    controller.SetFrameColor(clRed);
    TQ7Button button;
    auto edit = std::make_unique<TQ7Edit>();
    button.SetFrameController(&controller);
    edit->SetFrameController(&controller);
    EXPECT_EQ(button.GetFrameColor(), clRed);
    // Setting an undeclared property on a QObject would create a dynamic one, so an empty list
    // shows that the controller looked first.
    EXPECT_TRUE(button.dynamicPropertyNames().isEmpty());

    controller.SetChangeSides(false);
    controller.SetFrameSides(sdBottom);
    EXPECT_EQ(edit->GetFrameSides(), ALL_SIDES);
    // The sides set while passing them on was off are kept, and reach the edit now.
    controller.SetChangeSides(true);
    EXPECT_EQ(edit->GetFrameSides(), sdBottom);

    // The controller must have forgotten the dead edit, or EndUpdate below would write to it.
    edit.reset();
    controller.BeginUpdate();
    controller.SetColor(clYellow);
    EXPECT_EQ(controller.GetFocusColor(), clYellow);
    EXPECT_NE(button.GetColor(), clYellow);
    controller.EndUpdate();
    EXPECT_EQ(button.GetColor(), clYellow);

    // This controller dies at the end of the statement, and the button must not keep its address.
    button.SetFrameController(std::make_unique<TQ7FrameController>().get());
    EXPECT_EQ(button.GetFrameController(), nullptr);
}

} // namespace
