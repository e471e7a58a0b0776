/*
 * Runs the modal settings dialog from opening to closing and checks its result code, the settings
 * it leaves and the notice to the order screen. ShowModal does not return until the dialog ends,
 * so each test hands its edits and checks to Run as a function that is called while the dialog is
 * open. Ok must save and notify once, Cancel must change nothing, and a failed save must not count
 * as Ok.
 */
#include "tests/support/testing.h"

#include "core/messages/module_messages.h"
#include "screens/trading/settings/settings_dialog.h"
#include "tests/screens/trading/settings/settings_test.h"

#include <QDir>

namespace {

class SettingsDialog : public SettingsTest {
public:
    /// Presses the button after `edit`, and gives the dialog's result.
    static int Run(const QString& button, const std::function<void(QWidget* page)>& edit)
    {
        // Has to exist before ShowModal, whose event loop calls it. The edits come first and the
        // button last, since the button may end the dialog.
        const OnDialog drive([&](QDialog& dialog) {
            edit(&dialog);
            Click(&dialog, button);
        });
        return CreateForm<TfrmTZPFormParamsSet>()->ShowModal();
    }
};

TEST_F(SettingsDialog, OkSavesAndTellsTheOrderScreen)
{
    // In the default layout lblRealTime is hidden, as StoredKindsAreKeptWhereTheListsHaveThem
    // checks.
    Host().State().layout = HostLayout::NoMarketPane;
    MessageRecorder orderScreen;
    OrderEntryWindow = &orderScreen;
    const int result = Run("btnOk", [](QWidget* page) {
        Type(page, "edtRealTime", "3");
        Pick(page, "cmbDefBuyPrice", "涨停价");
        Pick(page, "cmbDefSaleNum", "1/3");
        Pick(page, "cmbDefInterface", "双向委托");
        Pick(page, "cmbDbBtoS", "否");
        Toggle(page, "rdbOFF");
        ShowTab(page, 4);
        SelectWare(page, "lsvAllWares", "TEA02");
        Click(page, "btnCustom1");
        SaveTabs(page, "settings_dialog");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(orderScreen.Codes(), std::vector<std::intptr_t>{NOTIFY_SETTINGS_CHANGED});

    Restart();
    const TSelfParams& settings = GetSelfParams();
    // Typed in seconds and kept in milliseconds, so 3 becomes 3000.
    EXPECT_EQ(settings.ConfigEx.MarketRealUpdateTime, 3000);
    EXPECT_EQ(settings.ConfigEx.DefBuyPriceKind, 6);
    EXPECT_EQ(settings.ConfigEx.DefSaleNumKind, 3);
    EXPECT_EQ(settings.ConfigEx.FirstShowFrameID, 9);
    EXPECT_FALSE(settings.ConfigEx.BuyDbClickSale);
    EXPECT_FALSE(settings.SoundTactic.Player.Enabled);
    EXPECT_EQ(settings.CustomOrderWareTactic.Wares, QStringList{"TEA02"});
}

// The choice is made in the control and dropped with the dialog: the flag in memory keeps its
// value.
TEST_F(SettingsDialog, CancelDropsTheEdits)
{
    EXPECT_EQ(Run("btnClose", [](QWidget* page) { Pick(page, "cmbOrderMsgBox", "否"); }), mrCancel);
    EXPECT_TRUE(GetSelfParams().ConfigEx.OrderMsgBoxFlag);
}

TEST_F(SettingsDialog, StoredKindsAreKeptWhereTheListsHaveThem)
{
    // Kinds from 7 on are the trader's own ratios, so with two of them 8 is the second, 重仓, and 9
    // has no entry and shows as 空. The sale price kind 7 and the first screen 4 are not offered
    // either and both become 1 on saving, while the buy price kind 5 is kept.
    StartWith("[ConfigEX]\nDefBuyNumKind=8\nDefSaleNumKind=9\nDefBuyPriceKind=5\nDefSalePriceKind=7\n"
              "FirstShowFrameID=4\nMarketRealUpdate=1\n[CustomLockNumList]\n轻仓=1,10\n重仓=4,5\n");
    Run("btnOk", [](QWidget* page) {
        EXPECT_EQ(List(page, "cmbDefBuyNum")->GetText(), "重仓");
        EXPECT_EQ(List(page, "cmbDefSaleNum")->GetText(), "空");
        EXPECT_TRUE(Child(page, "cmbRealMarket")->isHidden());
        EXPECT_TRUE(Child(page, "lblRealTime")->isHidden());
    });
    const TConfigEx& settings = GetSelfParams().ConfigEx;
    EXPECT_EQ(settings.DefBuyNumKind, 8);
    EXPECT_EQ(settings.DefBuyPriceKind, 5);
    EXPECT_EQ(settings.DefSalePriceKind, 1);
    EXPECT_EQ(settings.FirstShowFrameID, 1);
    // Its control is hidden in this layout, but the stored value must survive the saving.
    EXPECT_TRUE(settings.MarketRealUpdate);
}

TEST_F(SettingsDialog, TheLabelOfTheFocusedFieldLightsUp)
{
    Run("btnClose", [](QWidget* page) {
        // A control cannot take the keyboard focus until its window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(page));
        ShowTab(page, 2);
        // Clicking a label moves the focus to its field. The second click must light its own label
        // and put the first one back to the plain colour.
        for (const char* label : {"lblLockTime", "lblDbBtoS"})
            QTest::mouseClick(Child(page, label), Qt::LeftButton);
        EXPECT_TRUE(Child(page, "cmbDbBtoS")->hasFocus());
        EXPECT_EQ(FromQColor(Child(page, "lblDbBtoS")->palette().color(QPalette::Window)), 15453831u);
        EXPECT_EQ(FromQColor(Child(page, "lblLockTime")->palette().color(QPalette::Window)), 16119285u);
    });
}

TEST_F(SettingsDialog, AFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    const int result = Run("btnOk", [&](QWidget*) {
        // Puts a directory where the file belongs, so that saving fails. The click on Ok then
        // shows one box and does not end the dialog with mrOk.
        QFile::remove(UserFile("Config.ini"));
        ASSERT_TRUE(QDir().mkpath(UserFile("Config.ini")));
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(boxes.size(), 1);
}

} // namespace
