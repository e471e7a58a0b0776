#include "tests/support/testing.h"

#include "core/logs/sys_log_manager.h"
#include "core/settings/self_params.h"
#include "platform/error.h"
#include "platform/files.h"
#include "tests/core/support/session_test.h"

#include <QDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Settings : public ModuleTest {
public:
    QString CommonFile() const { return Files().CommonFolder() + "Quillon/Config.ini"; }
    IniFile UserIni() const { return IniFile(UserFile("Config.ini")); }

    void Start(const QString& common, const QString& user)
    {
        PutTextFile(CommonFile(), common);
        PutTextFile(UserFile("Config.ini"), user);
        Restart();
    }
};

} // namespace

TEST_F(Settings, TheUsersValidValueWinsOverTheCommonOne)
{
    Start("[Config]\nRollTextSpeed=20\nPickUpKind=0\nMaxPickAddressCount=7\n[NumTactic]\nBuyOfMoney=12.5\n",
          "[config]\nrolltextspeed=30\nPickUpKind=x\nSavePrepBillFlag=0\nRGVisible=-1\n[NumTactic]\nBuyOfMoney=1,5\n");
    const TConfig& config = GetSelfParams().Config;
    EXPECT_EQ(std::tie(config.RollTextSpeed, config.PickUpKind, config.MaxPickAddressCount, config.MaxRecvAddressCount),
              std::tuple(30, 0, 7, 5));
    EXPECT_TRUE(config.SavePrepBillFlag && config.RGVisible);
    EXPECT_EQ(GetSelfParams().NumTactic.BuyOfMoney, "12.5"_c);
}

TEST_F(Settings, SavesOnlyTheSavedKeysAndOnlyForTheUser)
{
    Start("[ConfigEX]\nMaxOneNum=5\n", "");
    TConfigEx& configEx = GetSelfParams().ConfigEx;
    configEx.MaxOneNum = 6;
    configEx.BuyDbClickSale = false;
    configEx.GHMaxCount = 9;
    configEx.Save();
    Restart();
    const TConfigEx& again = GetSelfParams().ConfigEx;
    EXPECT_EQ(std::tie(again.MaxOneNum, again.BuyDbClickSale, again.GHMaxCount), std::tuple(6, false, 0));
    EXPECT_EQ(ReadTextFile(CommonFile()), "[ConfigEX]\nMaxOneNum=5\n");
}

TEST_F(Settings, LoadDropsUnsavedKeysAndKeepsTheSessionsValues)
{
    TSelfParams& params = GetSelfParams();
    params.Config.AutoQuery = false;
    params.Config.ExpressUrl = "http://127.0.0.1/";
    params.ConfigEx.MobileCodeVisible = true;
    params.Config.Load();
    params.ConfigEx.Load();
    EXPECT_TRUE(params.Config.AutoQuery);
    EXPECT_EQ(params.Config.ExpressUrl, "http://127.0.0.1/");
    EXPECT_TRUE(params.ConfigEx.MobileCodeVisible);
}

TEST_F(Settings, AFailedSaveIsAnErrorAndIsNotLoadedBack)
{
    TConfig& config = GetSelfParams().Config;
    ASSERT_TRUE(QDir().mkpath(UserFile("Config.ini")));
    config.RollTextSpeed = 99;
    EXPECT_THROW(config.Save(), Error);
    config.Load();
    EXPECT_EQ(config.RollTextSpeed, 10);
}

TEST_F(Settings, OnlyTheCustomPresetStoresItsFlags)
{
    Start("[ShortCutFastTactic]\nOrderMsgBoxFlag=0\n", "[ShortcutTactic]\nShortCutKind=1\n");
    TShortcutTactic& shortcuts = GetSelfParams().ShortcutTactic;
    EXPECT_FALSE(IsShortcutOn(Shortcut::OrderMsgBoxFlag));
    shortcuts.Save();
    EXPECT_THAT(UserIni().Sections(),
                testing::Not(testing::Contains(testing::AnyOf("ShortCutFastTactic", "ShortcutCustomTactic"))));

    shortcuts.SetShortCutKind(ShortcutPreset::Custom);
    EXPECT_TRUE(IsShortcutOn(Shortcut::OrderMsgBoxFlag));
    shortcuts.SetFlag(Shortcut::DelSendOverGHBillFlag, false);
    shortcuts.Save();
    EXPECT_EQ(UserIni().ReadString("ShortcutCustomTactic", "DelSendOverGHBillFlag"), "0");
    EXPECT_FALSE(IsShortcutOn(Shortcut(SHORTCUT_COUNT)));

    Start("", "[ShortcutTactic]\nShortCutKind=7\nNoChangeBSFlag=1\n");
    EXPECT_TRUE(IsShortcutOn(Shortcut::NoChangeBSFlag));
}

TEST_F(Settings, ListsHoldExactlyWhatWasSaved)
{
    Start("", "[CustomLockNumList]\n半仓=1, 2\nnone=3\nodd=x,4\n[CustomWareHotKeyTactic]\nTEA01=a\nTEA02=b\n");
    TSelfParams& params = GetSelfParams();
    EXPECT_THAT(params.ConfigEx.LockNums, ElementsAre(TLockNumRcd{"半仓", 1, 2}, TLockNumRcd{"odd", 1, 4}));
    EXPECT_TRUE(params.CustomOrderWareTactic.IsAllowed("ANY"));
    params.ConfigEx.DeleteLockNum("半仓");
    params.CustomWareHotKeyTactic.HotKeys.removeFirst();
    params.CustomWareHotKeyTactic.Save();
    params.CustomOrderWareTactic.Wares = {"TEA01"};
    params.CustomOrderWareTactic.Save();

    Restart();
    const TSelfParams& again = GetSelfParams();
    EXPECT_THAT(again.ConfigEx.LockNums, ElementsAre(TLockNumRcd{"odd", 1, 4}));
    EXPECT_EQ(again.CustomWareHotKeyTactic.FindName("A"), "");
    EXPECT_EQ(again.CustomWareHotKeyTactic.FindName("B"), "TEA02");
    EXPECT_TRUE(again.CustomOrderWareTactic.IsAllowed(" tea01"));
    EXPECT_FALSE(again.CustomOrderWareTactic.IsAllowed("TEA02"));
}

TEST_F(Settings, SoundsAreBeepsOrFilesOrOff)
{
    const QString file = UserFile("order.wav");
    PutTextFile(file, "");
    Start("", "");
    PlaySound(SoundKind::OrderUnSucceed);
    PlaySound(SoundKind(SOUND_KIND_COUNT));
    EXPECT_THAT(playedTones, ElementsAre(4200));

    TPlaySound& player = GetSelfParams().SoundTactic.Player;
    player.UseBeeps = false;
    player.SetSoundFile(SoundKind::OrderSucceed, file);
    Restart();
    PlaySound(SoundKind::OrderSucceed);
    PlaySound(SoundKind::Hint);
    GetSelfParams().SoundTactic.Player.Enabled = false;
    PlaySound(SoundKind::OrderSucceed);
    EXPECT_THAT(playedFiles, ElementsAre(file));
    EXPECT_EQ(playedTones.size(), 1);
}

TEST_F(Settings, WorkLogsFollowTheirSwitches)
{
    SetNow({{2024, 2, 29}, {15, 4, 5}});
    LogWorkError(LogKind::Order, "<b>买入</b><BR>失败");
    LogWorkInfo(LogKind::Market, "off by default");
    TLogsClass::WriteDailyError("daily");
    EXPECT_THAT(LogTexts(LogKind::Market), IsEmpty());
    EXPECT_THAT(ReadTextFile(UserFile("Logs/OrderLog.Log"))->toStdString(),
                testing::MatchesRegex("lgError\0012024-02-29 15:04:[0-9]{2}\001买入 失败\r\n"));
    EXPECT_TRUE(FileExists(Files().CommonFolder() + "Quillon/Logs/2024-02-29.Log"));
}

TEST(LogWriter, WritesEveryQueuedLineInOrderBeforeItStops)
{
    const QTemporaryDir folder;
    {
        TSysLogManager writer;
        writer.LogInfo("dropped", " ");
        writer.LogInfo("dropped", folder.filePath("missing/a.Log"));
        for (int i = 0; i < 200; ++i)
            writer.LogInfo(QString::number(i), folder.filePath("a.Log"));
    }
    const QStringList lines = SplitLines(*ReadTextFile(folder.filePath("a.Log")));
    ASSERT_EQ(lines.size(), 200);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].section(FIELD_SEPARATOR, 2).toInt(), i);
    EXPECT_FALSE(QDir(folder.filePath("missing")).exists());
}
