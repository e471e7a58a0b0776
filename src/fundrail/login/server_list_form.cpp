#include "fundrail/login/server_list_form.h"

#include "fundrail/base/widgets.h"
#include "fundrail/login/server_form.h"
#include "fundrail/login/speed_test_form.h"
#include "fundrail/records/format_db_grid.h"
#include "platform/text.h"

#include <QBoxLayout>

namespace fundrail {

TfrmConfigSet::TfrmConfigSet(QWidget* parent)
    : TfrmNoneForm("frmConfigSet", "系统配置", parent)
    , grid_(new TFormatDBGrid("DBGrid4", "Set"))
{
    grid_->columnResize = false;
    grid_->gridParam.footerCountFlag = false;
    grid_->FormatDBGrid(LayoutKind::ByTag, false);
    grid_->setMinimumSize(360, 200);
    connect(grid_, &QTableView::doubleClicked, this, [this] { HandleEvent(this, [this] { Modify(); }); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(MakeButton("btnAdd", "添 加", [this] { Edit(std::nullopt); }));
    buttons->addWidget(MakeButton("btnModi", "修 改", [this] { Modify(); }));
    buttons->addWidget(MakeButton("btnDel", "删 除", [this] { Delete(); }));
    buttons->addWidget(MakeButton("btnCheck", "测 速", [this] { TestSpeed(); }));
    buttons->addStretch();

    auto* row = new QHBoxLayout;
    row->addWidget(grid_, 1);
    row->addLayout(buttons);
    PanMore()->addLayout(row);
    PanStatu()->addStretch();
    PanStatu()->addWidget(MakeButton("btnOk", "应 用", [this] { SaveAndClose(Accepted); }));
    PanStatu()->addWidget(MakeButton("btnExit", "返 回", [this] { SaveAndClose(Rejected); }));
    LoadServers();
}

void TfrmConfigSet::LoadServers()
{
    servers_ = ReadMoneyServers(0, MoneyServerCount());
    std::erase_if(servers_, [](const MoneyServer& server) { return IsBlank(server.name); });
    ShowServers();
}

void TfrmConfigSet::ShowServers()
{
    DataSet rows = grid_->NullClientDataSet();
    for (const MoneyServer& server : servers_)
        rows.AppendTexts({"0", server.name, server.ip.value_or(""), server.port.value_or("")});
    grid_->SetRows(std::move(rows));
}

void TfrmConfigSet::Edit(std::optional<int> row)
{
    // Servers can have been added also when the window is then left by its exit button.
    const bool applied = TfrmConfig(servers_, row, this).ShowModal();
    ShowServers();
    grid_->SetCurrentRecord(row.value_or(static_cast<int>(servers_.size()) - 1));
    if (applied)
        SaveServers(servers_);
}

void TfrmConfigSet::Modify()
{
    if (const auto current = grid_->CurrentRecord())
        Edit(current->Row());
}

void TfrmConfigSet::Delete()
{
    const auto current = grid_->CurrentRecord();
    if (!current || !Ask("确定要删除吗?"))
        return;
    servers_.erase(servers_.begin() + current->Row());
    ShowServers();
    SaveServers(servers_);
}

void TfrmConfigSet::TestSpeed()
{
    SaveServers(servers_);
    TfrmTestSpeed(this).ShowModal();
}

void TfrmConfigSet::SaveAndClose(DialogCode result)
{
    SaveServers(servers_);
    done(result);
}

} // namespace fundrail
