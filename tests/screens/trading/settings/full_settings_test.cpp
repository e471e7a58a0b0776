/*
 * Runs the full settings screen against a Config.ini written for each test. A test starts from a
 * given text, edits controls by name on their tabs, and saves either everything with btnApplyAll
 * or one tab with SavePage. It then checks the result in the settings in memory, in the stored
 * file, or in memory after a restart, which shows that a value survived the way through the file.
 * What the screen normalizes, refuses or leaves out of the file is covered as well.
 */
#include "tests/support/testing.h"

#include "controls/edits/button_edit.h"
#include "screens/trading/settings/full_settings_frame.h"
#include "tests/screens/trading/settings/settings_test.h"

namespace {

using FullSettings = SettingsTest;

TEST_F(FullSettings, WhatIsAppliedOnEveryTabSurvivesARestart)
{
    StartWith("[LogsTactic]\nDisplayLogsTactic=1\n[CustomWareHotKeyTactic]\nTEA01=t\n");
    auto* screen = Open<TVQFrameParamsSet>();

    ShowTab(screen, 1);
    // A field is enabled by the choice it belongs to: the price step by its check box, and further
    // down the number of units is disabled once buying by money is chosen.
    EXPECT_FALSE(Child(screen, "edtBuyPriceUp")->isEnabled());
    Toggle(screen, "chkPriceTactic");
    Type(screen, "edtBuyPriceUp", "7.256");
    Pick(screen, "cmbPrice", "结算价");
    ShowTab(screen, 2);
    Toggle(screen, "rdbBuyMoney");
    EXPECT_FALSE(Child(screen, "edtBuyNum")->isEnabled());
    Type(screen, "edtBuyMoney", "2500.5");
    Toggle(screen, "rdbSaleAll");
    Toggle(screen, "chkBox19");
    Pick(screen, "cmbCursor", "数量");
    Pick(screen, "cmbFillPrice", "对手价");
    ShowTab(screen, 4);
    Toggle(screen, "rdbBox");
    Type(screen, "txtOrderSucceed", "/sounds/done.wav");
    ShowTab(screen, 5);
    // WIN01 is added a second time on purpose; the list keeps one entry for it, at its first
    // place.
    for (const char* ware : {"WIN01", "TEA02", "WIN01"}) {
        SelectWare(screen, "lsvAllWares", ware);
        Click(screen, "btnCustom1");
    }
    Toggle(screen, "chkOrderLog");
    Click(screen, "btnApplyAll");
    EXPECT_EQ(BoxTexts(), QStringList{"设置已保存!"});
    // The base price lasts for the session: it is 3 after saving and 0 again after the restart
    // below, while the other choices come back from the file.
    EXPECT_EQ(GetSelfParams().PriceNumTactic.PriceBaseKind, 3);
    SaveTabs(screen, "settings_full");

    Restart();
    const TSelfParams& settings = GetSelfParams();
    EXPECT_TRUE(settings.PriceNumTactic.PriceTactic);
    // The price step is kept with two decimals, so 7.256 comes back as 7.26.
    EXPECT_EQ(settings.PriceNumTactic.BuyPriceUp, "7.26"_c);
    EXPECT_EQ(settings.PriceNumTactic.PriceBaseKind, 0);
    EXPECT_EQ(settings.NumTactic.BuyNumTacticKind, 3);
    EXPECT_EQ(settings.NumTactic.BuyOfMoney, "2500.5"_c);
    EXPECT_EQ(settings.NumTactic.SaleNumTacticKind, 1);
    EXPECT_TRUE(IsShortcutOn(Shortcut::CancelMsgBox2Flag));
    EXPECT_TRUE(IsShortcutOn(Shortcut::DBOrderTabStop));
    EXPECT_EQ(settings.ShortcutTactic.OrderSucceedCursorKind, 2);
    EXPECT_EQ(settings.Config.OrderPriceMode, 1);
    EXPECT_FALSE(settings.SoundTactic.Player.UseBeeps);
    EXPECT_EQ(settings.SoundTactic.Player.GetSoundFile(SoundKind::OrderSucceed), "/sounds/done.wav");
    EXPECT_EQ(settings.CustomOrderWareTactic.Wares, (QStringList{"WIN01", "TEA02"}));
    EXPECT_FALSE(settings.LogsTactic.GetFlag(LogKind::Order));
}

// Saving writes the settings of hidden controls too. Values that the file had must come through
// unchanged, and values it lacked are written with their defaults, such as DisplayHoldQuery.
TEST_F(FullSettings, WhatIsHiddenIsStillSaved)
{
    StartWith("[Config]\nTimerQueryInterval=2500\nFirstShowFrameID=9\n[DownOrderTactic]\nDisplayContQuery=1\n");
    const QString page = GetSelfParams().Config.WareInfoUrl;
    auto* screen = Open<TVQFrameParamsSet>();
    EXPECT_FALSE(screen->Page->isTabVisible(7));
    // Opening the screen must not alter the page address, even though no test step has saved
    // anything yet.
    EXPECT_EQ(GetSelfParams().Config.WareInfoUrl, page);
    Click(screen, "btnApplyAll");

    const IniFile stored = Stored();
    // The interval comes back in whole seconds: 2500 is stored as 2000.
    EXPECT_EQ(stored.ReadString("Config", "TimerQueryInterval"), "2000");
    EXPECT_EQ(stored.ReadString("Config", "FirstShowFrameID"), "9");
    EXPECT_EQ(stored.ReadString("InitShowFrames", "9"), "双向委托");
    EXPECT_EQ(stored.ReadString("DownOrderTactic", "DisplayContQuery"), "1");
    EXPECT_EQ(stored.ReadString("DownOrderTactic", "DisplayHoldQuery"), "0");
    EXPECT_EQ(stored.ReadString("LogsTactic", "CancelLogFlag"), "1");
}

// With preset 1 the check box shows the preset's stored flag, 0, but is disabled. Applying keeps
// the preset and must not create the section for custom choices.
TEST_F(FullSettings, AFixedPresetCannotBeEdited)
{
    StartWith("[ShortcutTactic]\nShortCutKind=1\n[ShortCutFastTactic]\nOrderMsgBoxFlag=0\n");
    auto* screen = Open<TVQFrameParamsSet>();
    auto* ask = Child<QAbstractButton>(screen, "chkBox01");
    EXPECT_FALSE(ask->isChecked());
    EXPECT_FALSE(ask->isEnabled());
    Click(screen, "btnApplyAll");
    EXPECT_EQ(Stored().ReadString("ShortcutTactic", "ShortCutKind"), "1");
    EXPECT_FALSE(Stored().HasSection("ShortcutCustomTactic"));
}

TEST_F(FullSettings, AHotKeyBelongsToOneWare)
{
    // GONE1 is a ware that the exchange does not list, so its key g can be given to another ware.
    StartWith("[CustomWareHotKeyTactic]\nTEA01=a\nGONE1=g\nTEA02=b\n");
    auto* screen = Open<TVQFrameParamsSet>();
    ShowTab(screen, 6);
    const auto assign = [&](const char* ware, const char* typed) {
        SelectWare(screen, "lsvKeyWares", ware);
        Type(screen, "edtHotKey", typed);
        Click(screen, "btnAddKey");
    };
    // TEA02 already has b, and keys are compared without regard to case, so B is refused and WIN01
    // stays without a key.
    assign("WIN01", "B");
    EXPECT_EQ(BoxTexts(), QStringList{"该快捷键已被使用,请换一个!"});
    // From the typed text one usable character is kept, here 7, and it replaces the old key a of
    // TEA01.
    assign("TEA01", "=7x");
    assign("GRN01", "g");
    // Saves this page alone, which is why the file has no NumTactic section afterwards.
    screen->SavePage(6);
    EXPECT_EQ(Stored().ReadSection("CustomWareHotKeyTactic"),
              (QList<IniEntry>{{"TEA01", "7"}, {"TEA02", "b"}, {"GRN01", "g"}}));
    EXPECT_FALSE(Stored().HasSection("NumTactic"));
}

TEST_F(FullSettings, TheCustomWaresAreAddedAndRemovedTogetherOrSingly)
{
    // Of the stored wares GONE1 is unknown and is dropped, and tea02 is matched without regard to
    // case and becomes TEA02.
    StartWith("[CustomOrderWareTactic]\nValues0=GONE1\nValues1=tea02\n");
    auto* screen = Open<TVQFrameParamsSet>();
    ShowTab(screen, 5);
    // Clicks, saves the page and returns the list now in the settings, so that each check sees the
    // effect of one button on the result of the one before.
    const auto saved = [&](const char* button) {
        Click(screen, button);
        screen->SavePage(5);
        return GetSelfParams().CustomOrderWareTactic.Wares;
    };
    EXPECT_EQ(saved("btnCustom1"), QStringList{"TEA02"});
    const QStringList all = saved("btnCustom3");
    EXPECT_EQ(all.size(), Child<QTreeWidget>(screen, "lsvAllWares")->topLevelItemCount());
    SelectWare(screen, "lsvCustomWares", all.first());
    EXPECT_EQ(saved("btnCustom2"), all.mid(1));
    EXPECT_EQ(saved("btnCustom4"), QStringList{});
    // An emptied list must leave no numbered entries behind, or the next start would bring the
    // removed wares back.
    EXPECT_TRUE(Stored().ReadSection("CustomOrderWareTactic").isEmpty());
}

TEST_F(FullSettings, ASoundFileIsChosenAndTried)
{
    const QString file = UserFile("hint.wav");
    // A few bytes are enough, as the test records the names of played files in playedFiles.
    PutTextFile(file, "RIFF");
    auto* screen = Open<TVQFrameParamsSet>();
    ShowTab(screen, 4);
    Toggle(screen, "rdbBox");
    auto* edit = Child<TQ7ButtonEdit>(screen, "txtHint");
    const OnDialog choose(ChooseFile(file));
    // The edit has two buttons: the first opens the file dialog answered by the handler above, and
    // the alternative one plays the file that was chosen.
    QTest::mouseClick(edit->GetButton(), Qt::LeftButton);
    QTest::mouseClick(edit->GetButton(TQ7ButtonEdit::ALT_BUTTON), Qt::LeftButton);
    EXPECT_EQ(playedFiles, QStringList{file});
}

} // namespace
