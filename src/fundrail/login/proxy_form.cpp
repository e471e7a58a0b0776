#include "fundrail/login/proxy_form.h"

#include "fundrail/base/password_edit.h"
#include "fundrail/base/widgets.h"
#include "fundrail/link/socks_param.h"
#include "fundrail/login/ip_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

namespace fundrail {

TfrmProxySet::TfrmProxySet(QWidget* parent)
    : TfrmNoneForm("frmProxySet", "代理设置", parent)
    , chkProxy_(Named<QCheckBox>("ChkProxy", "通过以下代理服务器访问"))
    , groupBox_(Named<QGroupBox>("GroupBox", "代理设置"))
    , types_(new QButtonGroup(this))
    , txtServerIP_(Named<TIPEdit>("txtServerIP"))
    , txtServerPort_(Named<QSpinBox>("txtServerPort"))
    , chkId_(Named<QCheckBox>("ChkID", "需要身份验证"))
    , txtUser_(Named<QLineEdit>("txtUser"))
    , txtPass_(Named<PasswordEdit>("txtPass", PasswordCharacters::DigitsAndLetters))
{
    BuildGroup();
    PanMore()->addWidget(chkProxy_);
    PanMore()->addWidget(groupBox_);
    PanStatu()->addStretch();
    PanStatu()->addWidget(MakeButton("btnOk", "应  用", [this] { Apply(); }));
    PanStatu()->addWidget(MakeButton("btnExit", "返  回", [this] { reject(); }));

    connect(chkProxy_, &QCheckBox::toggled, this, &TfrmProxySet::UpdateEnabled);
    connect(chkId_, &QCheckBox::toggled, this, &TfrmProxySet::UpdateEnabled);
    LoadSocksParam();
    ShowSettings();
}

void TfrmProxySet::BuildGroup()
{
    auto* typeRow = new QHBoxLayout;
    for (int type = 0; const char* caption : {"SOCK4", "SOCK4A", "SOCK5", "HTTP 1.1"}) {
        auto* button = Named<QRadioButton>("RadSock" + QString::number(type + 1), caption);
        types_->addButton(button, type++);
        typeRow->addWidget(button);
    }
    txtServerPort_->setRange(0, std::numeric_limits<quint16>::max());

    auto* form = new QFormLayout(groupBox_);
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(typeRow);
    form->addRow("服务器地址：", txtServerIP_);
    form->addRow("端口：", txtServerPort_);
    form->addRow(chkId_);
    form->addRow("用户名：", txtUser_);
    form->addRow("密码：", txtPass_);
    for (QWidget* edit : std::initializer_list<QWidget*>{txtServerPort_, txtUser_, txtPass_})
        edit->setFixedWidth(txtServerIP_->width());
}

void TfrmProxySet::ShowSettings()
{
    const TSocksParam& settings = SocksSettings();
    chkProxy_->setChecked(settings.useSocks);
    types_->button(int(settings.socksType))->setChecked(true);
    txtServerIP_->SetText(settings.socksHost);
    txtServerPort_->setValue(settings.socksPort);
    chkId_->setChecked(settings.socksAuth);
    txtUser_->setText(settings.socksUsername);
    txtPass_->SetPassword(settings.socksPassword);
    UpdateEnabled();
}

void TfrmProxySet::UpdateEnabled()
{
    groupBox_->setEnabled(chkProxy_->isChecked());
    txtUser_->setEnabled(chkId_->isChecked());
    txtPass_->setEnabled(chkId_->isChecked());
}

void TfrmProxySet::Apply()
{
    // The address edit cannot show a host name, so a blank one keeps what was there.
    SaveSocksParam({.useSocks = chkProxy_->isChecked(),
                    .socksType = SocksType(types_->checkedId()),
                    .socksHost = txtServerIP_->IsBlank() ? SocksSettings().socksHost : txtServerIP_->GetText(),
                    .socksPort = txtServerPort_->value(),
                    .socksAuth = chkId_->isChecked(),
                    .socksUsername = txtUser_->text(),
                    .socksPassword = txtPass_->UnmaskPassword()});
    accept();
}

} // namespace fundrail
