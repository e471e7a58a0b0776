/*
 * Checks that a setting made in the client's own dialog reaches the order screen, and that the
 * full settings page works inside a window of the host.
 */
#include "tests/support/testing.h"

#include "hostapi/trade_module.h"
#include "tests/e2e/support/client_test.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int BUY_NODE = 1;
constexpr int SETTINGS_NODE = 130;

using Settings = ClientTest;

TEST_F(Settings, TheOrderScreenFollowsTheDialog)
{
    Start();
    {
        const OnDialog settings([](QDialog& dialog) {
            Child<QComboBox>(&dialog, "cmbDefBuyPrice")->setCurrentText("涨停价");
            Click(&dialog, "btnOk");
        });
        Click(MainForm(), "btnSet");
    }
    QWidget* screen = SelectNode(BUY_NODE);
    Type(screen, "cmbWareID", "TEA01");
    Settle();
    // The texts are parsed so that amounts are compared, whatever number of decimals the field
    // shows.
    EXPECT_EQ(Currency::Parse(Child<QLineEdit>(screen, "edtPrice")->text()), "110"_c);
}

TEST_F(Settings, AHostEmbedsTheFullPageInAWindowOfItsOwn)
{
    Start();
    auto* page = dynamic_cast<IModuleSettingsPage*>(SelectNode(SETTINGS_NODE));
    ASSERT_TRUE(page);
    SaveScreen(window.get(), "settings_in_client");
    EXPECT_EQ(page->GetSettingsCaption(), "Lunmark参数设置");

    QDialog host;
    (new QVBoxLayout(&host))->addWidget(page->GetSettingsPanel());
    host.show();
    auto* askTwice = Child<QAbstractButton>(&host, "chkBox19");
    auto* limitPrices = Child<QAbstractButton>(&host, "chkPriceTactic");
    askTwice->click();
    page->SaveSettings();
    // This click comes after saving, so loading must undo it, while the click on `askTwice` before
    // saving must last. Both boxes start unchecked.
    limitPrices->click();
    page->LoadSettings();
    EXPECT_TRUE(askTwice->isChecked());
    EXPECT_FALSE(limitPrices->isChecked());
    EXPECT_EQ(BoxTexts(), QStringList{});
}

} // namespace
