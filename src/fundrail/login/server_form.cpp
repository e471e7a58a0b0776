#include "fundrail/login/server_form.h"

#include "fundrail/base/widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QRegularExpressionValidator>

namespace fundrail {

TfrmConfig::TfrmConfig(std::vector<MoneyServer>& servers, std::optional<int> row, QWidget* parent)
    : TfrmNoneForm("frmConfig", "系统设置", parent)
    , servers_(servers)
    , row_(row)
    , txtServerName_(Named<QLineEdit>("txtServerName"))
    , txtServerIP_(Named<QLineEdit>("txtServerIP"))
    , txtPort_(Named<QLineEdit>("txtPort"))
    , chkNext_(Named<QCheckBox>("chkNext", "添加下一个"))
{
    txtServerName_->setMinimumWidth(160);
    txtPort_->setValidator(new QRegularExpressionValidator(QRegularExpression(R"(\d{0,10})"), this));
    OnEnterKey(txtServerName_, [this] { Focus(txtServerIP_); });
    OnEnterKey(txtServerIP_, [this] { Focus(txtPort_); });
    OnEnterKey(txtPort_, [this] { Apply(); });

    auto* fields = new QGridLayout;
    PanMore()->addLayout(fields);
    fields->addWidget(MakeLabel("lblServerName", "服务器名称"), 0, 0, Qt::AlignRight);
    fields->addWidget(txtServerName_, 0, 1);
    fields->addWidget(MakeLabel("lblServerIP", "服务器地址"), 1, 0, Qt::AlignRight);
    fields->addWidget(txtServerIP_, 1, 1);
    fields->addWidget(MakeLabel("lblServerIPHint", "IP地址或域名", Qt::darkGray), 1, 2);
    fields->addWidget(MakeLabel("lblPort", "端  口"), 2, 0, Qt::AlignRight);
    fields->addWidget(txtPort_, 2, 1);

    PanStatu()->addWidget(chkNext_);
    PanStatu()->addStretch();
    PanStatu()->addWidget(MakeButton("btnOk", "应  用", [this] { Apply(); }));
    PanStatu()->addWidget(MakeButton("btnExit", "返  回", [this] { reject(); }));

    if (row_) {
        const MoneyServer& server = servers_[*row_];
        txtServerName_->setText(server.name);
        txtServerIP_->setText(server.ip.value_or(""));
        txtPort_->setText(server.port.value_or(""));
        chkNext_->hide();
    }
}

void TfrmConfig::Apply()
{
    const MoneyServer server{
        .name = TrimmedText(txtServerName_), .ip = TrimmedText(txtServerIP_), .port = txtPort_->text()};
    if (server.name.isEmpty()) {
        ShowMsg("服务器名称不能为空!");
        Focus(txtServerName_);
        return;
    }

    (row_ ? servers_[*row_] : servers_.emplace_back()) = server;
    for (QLineEdit* edit : {txtServerName_, txtServerIP_, txtPort_})
        edit->clear();
    if (chkNext_->isChecked())
        Focus(txtServerName_);
    else
        accept();
}

} // namespace fundrail
