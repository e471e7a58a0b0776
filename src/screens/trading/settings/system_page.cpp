#include "screens/trading/settings/system_page.h"

#include "controls/edits/field_layout.h"
#include "core/messages/module_messages.h"
#include "core/settings/self_params.h"

#include <QCheckBox>
#include <QListWidget>

namespace {

constexpr char FIRST_SCREENS[] = "InitShowFrames";
constexpr int INTERVAL_DIGITS = 3;

struct Switch {
    const char* name;
    const char* caption;
    bool ConfigKeys::*key;
};

constexpr Switch SWITCHES[] = {
    {"chkAutoQuery", "打开查询窗口时,自动查询(该配置对历史查询不生效)", &ConfigKeys::AutoQuery},
    {"chkOneKeyOrder", "启用一键委托功能(不提示对话框,不清除委托信息,光标定位在数量上,不取对手价)",
     &ConfigKeys::OneKeyOrderFlag},
    {"chkOneKeyClearNum", "一键委托成功后自动清空数量为0", &ConfigKeys::OneKeyOrderClearNum},
    {"chkRealTimeHoldTotal", "订货汇总(委托下单处的)实时刷新", &ConfigKeys::RealTimeHoldTotal},
    {"chkTimerQuery", "单独下单小行情定时更新", &ConfigKeys::TimerQueryFlag},
};

constexpr std::pair<const char*, bool DownOrderKeys::*> PANE_LISTS[] = {
    {"系统回报(建议保留该选项)", &DownOrderKeys::SystemAutoBack},
    {"未成交查询", &DownOrderKeys::DisplayNoContQuery},
    {"委托查询", &DownOrderKeys::DisplayOrderQuery},
    {"成交查询", &DownOrderKeys::DisplayContQuery},
    {"订货查询", &DownOrderKeys::DisplayHoldQuery},
    {"成交汇总查询", &DownOrderKeys::DisplayContTotalQuery},
    {"订货汇总查询", &DownOrderKeys::DisplayHoldTotalQuery},
    {"盈亏查询", &DownOrderKeys::DisplayEarnQuery},
};

} // namespace

SystemPage::SystemPage(TQ7ComboBox* cmbFillPrice)
    : cmbInit(MakeChoice("cmbInit", "默认界面", {}, -1))
    , cmbOrderKind(MakeChoice("cmbOrderKind", "下单方式", {"横向下单", "经典版竖向下单1", "经典版竖向下单2"}, 1))
{
    QGridLayout* grid = MakePageGrid(this);
    const auto addField = [&](FieldControl* field) { AddField(grid, field, grid->rowCount(), 0); };

    addField(config_.BindCode(cmbInit, &TConfig::FirstShowFrameID, 0));
    AddSwitches(grid);
    addField(config_.Bind(MakeWholeEdit("edtTimerQueryInterval", "更新间隔(秒)", INTERVAL_DIGITS),
                          &TConfig::TimerQueryInterval, MILLISECONDS_PER_SECOND));
    config_.Bind(cmbFillPrice, &TConfig::OrderPriceMode);

    grid->addWidget(MakePaneList(), grid->rowCount(), 0, 1, 2);
    addField(orderPane_.Bind(cmbOrderKind, &TDownOrderTactic::OrderWayKind));
    addField(orderPane_.Bind(MakeChoice("cmbOrderKind2", "选择方式", {"下拉", "点选"}),
                             &TDownOrderTactic::OrderSimpleWayKind));

    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->hide();
}

void SystemPage::Load()
{
    TSelfParams& settings = GetSelfParams();
    settings.Config.Load();
    settings.DownOrderTactic.Load();

    cmbInit->Clear();
    for (const IniEntry& screen : settings.Config.ReadSectionPairs(FIRST_SCREENS))
        cmbInit->AddItemValue(screen.value, screen.key);
    config_.Show(settings.Config);
    orderPane_.Show(settings.DownOrderTactic);
    cmbOrderKind->setEnabled(!settings.Config.V5Style);
}

void SystemPage::Save()
{
    TSelfParams& settings = GetSelfParams();
    for (int index = 0; index < cmbInit->count(); ++index)
        settings.Config.WriteString(FIRST_SCREENS, cmbInit->GetValueAt(index), cmbInit->itemText(index));

    config_.Take(settings.Config);
    TProcMessage::SendParams(MainFormWindow, TProcMessage::NOTIFY, NOTIFY_ORDER_DONE, NOTIFY_ORDER_DONE,
                             TProcMessage::Mode::Post);
    settings.Config.Save();

    orderPane_.Take(settings.DownOrderTactic);
    settings.DownOrderTactic.Save();
}

void SystemPage::AddSwitches(QGridLayout* grid)
{
    for (const auto& [name, caption, key] : SWITCHES)
        config_.Bind(AddControl<QCheckBox>(grid, name, caption, grid->rowCount(), 0, 1, 2), key);
}

QWidget* SystemPage::MakePaneList()
{
    auto* list = MakeControl<QListWidget>("lstCheckBox");
    list->addItem("//委托下单界面显示列表");
    for (const auto& [caption, key] : PANE_LISTS)
        orderPane_.Bind(new QListWidgetItem(caption, list), key);
    return list;
}
