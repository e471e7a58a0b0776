/*
 * Runs the trader's login to the bank as a modal form and returns the login's data once it
 * succeeds. Showing the form fills the server list and starts a check of its hosts; pressing the
 * login button validates the input, picks a server and executes the request. The login_ object
 * carries the address, user and password into the request and its reply out, so the server must be
 * chosen before it executes. A refusal leads to a message, a web page or the signing wizard, and
 * closing the form stops the host check.
 */
#include "fundrail/login/login_form.h"

#include "fundrail/base/captions.h"
#include "fundrail/base/password_edit.h"
#include "fundrail/base/soft_keyboard.h"
#include "fundrail/base/web_pages.h"
#include "fundrail/base/widgets.h"
#include "fundrail/link/bank_ini.h"
#include "fundrail/link/logs.h"
#include "fundrail/login/proxy_form.h"
#include "fundrail/login/server_list_form.h"
#include "fundrail/signing/dictionaries.h"
#include "fundrail/signing/trader_sign_form.h"
#include "platform/error.h"
#include "platform/text.h"

#include <QCheckBox>
#include <QGridLayout>

namespace fundrail {

namespace {

constexpr char SENT_TO_WEB_PAGE[] = "21030";
constexpr char NOT_SIGNED[] = "10015";

constexpr char DEFAULT_SERVER_IP[] = "127.0.0.1";
constexpr int DEFAULT_CHECK_PORT = 11111;
constexpr int MAX_PASSWORD_LENGTH = 10;

constexpr int EDIT_WIDTH = 170;
constexpr int FORM_WIDTH = 360;
constexpr int FOLDED_HEIGHT = 200;
constexpr int UNFOLDED_HEIGHT = 300;

} // namespace

TfrmLoginMoney::TfrmLoginMoney(const QString& user, const std::optional<Endpoint>& fixedServer)
    : TfrmNoneForm("frmLoginMoney", "登录资金划转")
    , fixedServer_(fixedServer.value_or(Endpoint()))
    , txtUser_(Named<QLineEdit>("txtUser"))
    , txtPass_(Named<PasswordEdit>("txtPass"))
    , status_(MakeLabel("Label1", {}, Qt::blue))
    , serverPart_(new QWidget)
    , chkAuto_(Named<QCheckBox>("ChkAuto", "自动选择"))
    , txtHost_(Named<ChoiceBox>("txtHost"))
{
    BuildAccountPart(user);
    // A caller that fixes the server also takes away the settings button; otherwise the ini file
    // decides, and shows it by default.
    BuildButtons(!fixedServer && BankIni().ReadBool("system", "SetButtonVisible", true));
    BuildServerPart();
    ShowServerPart(false);
    // Replaces the shared proxy settings with those in the file each time a login form is created.
    LoadSocksParam();
    login_.ownerWindow = this;
}

std::optional<BankLogin> TfrmLoginMoney::Run()
{
    if (!ShowModal())
        return std::nullopt;
    // A true result comes from accept(), which Login calls only after Execute has succeeded, so
    // the rows belong to that reply.
    return BankLogin{login_.paras.user, login_.paras.password, login_.Rows()};
}

void TfrmLoginMoney::FormShow()
{
    if (UsesServerList())
        LoadServerList();
    ApplyCaptions(this);
    Focus(txtPass_);
}

void TfrmLoginMoney::FormClose()
{
    status_->setText("正在关闭窗口，请稍候...");
    // Paints at once instead of waiting for the event loop, so the text is on screen before Stop
    // runs.
    status_->repaint();
    check_.Stop();
}

void TfrmLoginMoney::HandleMessage(const WindowMessage& message)
{
    if (message.number == WM_BANK_LOG && !IsBlank(message.text))
        ShowMsg(message.text);
}

void TfrmLoginMoney::BuildAccountPart(const QString& user)
{
    txtUser_->setText(UpperCase(user));
    txtUser_->setReadOnly(true);
    txtPass_->setMaxLength(MAX_PASSWORD_LENGTH);
    txtUser_->setFixedWidth(EDIT_WIDTH);
    txtPass_->setFixedWidth(EDIT_WIDTH);
    OnEnterKey(txtUser_, [this] { Focus(txtPass_); });

    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(14);
    fields->addWidget(MakeLabel("lblUserID", "交易商号："), 0, 0, Qt::AlignRight);
    fields->addWidget(txtUser_, 0, 1);
    fields->addWidget(MakeLabel("lblPassword", "资金密码："), 1, 0, Qt::AlignRight);
    fields->addWidget(txtPass_, 1, 1);
    fields->addWidget(MakeKeyboardButton(txtPass_), 1, 2);

    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addLayout(fields);
    centred->addStretch(1);
    PanMore()->addStretch(2);
    PanMore()->addLayout(centred);
    PanMore()->addStretch(1);
    PanMore()->addWidget(status_);
}

void TfrmLoginMoney::BuildButtons(bool offersSettings)
{
    QPushButton* btnSet = MakeButton("btnSet", "设  置", [this] { ShowServerPart(serverPart_->isHidden()); });
    QPushButton* btnOk = MakeButton("btnOk", "登  录", [this] { Login(); });
    QPushButton* btnExit = MakeButton("btnExit", "返  回", [this] { reject(); });
    PanStatu()->addWidget(btnSet);
    PanStatu()->addStretch();
    PanStatu()->addWidget(btnOk);
    PanStatu()->addWidget(btnExit);
    btnSet->setHidden(!offersSettings);
    SetKeyButtons(btnOk, btnExit);
}

void TfrmLoginMoney::BuildServerPart()
{
    chkAuto_->setChecked(true);
    // The box was checked before the connection below exists, so its signal could not disable the
    // list. This sets the matching start state.
    txtHost_->setEnabled(false);
    connect(chkAuto_, &QCheckBox::toggled, txtHost_, &QWidget::setDisabled);

    auto* fields = new QGridLayout(serverPart_);
    fields->setColumnStretch(1, 1);
    fields->addWidget(chkAuto_, 0, 0);
    fields->addWidget(MakeLabel("lblMoneyMidAddress", "资金中间件地址："), 1, 0);
    fields->addWidget(txtHost_, 1, 1, 1, 3);
    fields->addWidget(MakeButton("btnNetworkSet", "网络配置", [this] { ConfigureServers(); }), 2, 2);
    fields->addWidget(MakeButton("btnProxySet", "代理配置", [this] { TfrmProxySet(this).ShowModal(); }), 2, 3);
    // The part fills just what unfolding adds: 300 - 200 = 100 pixels.
    serverPart_->setFixedHeight(UNFOLDED_HEIGHT - FOLDED_HEIGHT);
    layout()->addWidget(serverPart_);
}

void TfrmLoginMoney::ShowServerPart(bool shown)
{
    serverPart_->setVisible(shown);
    setFixedSize(FORM_WIDTH, shown ? UNFOLDED_HEIGHT : FOLDED_HEIGHT);
}

void TfrmLoginMoney::LoadServerList()
{
    const int count = MoneyServerCount();
    txtHost_->clear();
    for (const MoneyServer& server : ReadMoneyServers(1, count + 1)) {
        // Unnamed servers are left out, so a row's index can differ from its server's number,
        // which is why the number is stored as item data. If only 1 and 3 have names, index 1
        // holds number 3.
        if (!IsBlank(server.name))
            txtHost_->addItem(server.name, server.number);
    }
    // Nothing is preselected; ChooseServer reads -1 as the first entry.
    txtHost_->setCurrentIndex(-1);

    // Cleared before the early return, so that an emptied list does not leave earlier hosts to
    // choose from.
    check_.ClearHosts();
    if (txtHost_->count() == 0)
        return;
    for (const MoneyServer& server : ReadMoneyServers(1, count))
        check_.AddHost(server.number, server.ip.value_or(DEFAULT_SERVER_IP), server.Port(DEFAULT_CHECK_PORT));
    check_.Start();
}

void TfrmLoginMoney::ConfigureServers()
{
    TfrmConfigSet(this).ShowModal();
    // The login form may have been closed while the dialog was open, and then no new host check
    // should start.
    if (!IsClosed())
        LoadServerList();
}

void TfrmLoginMoney::Login()
{
    if (!CheckInput())
        return;
    Guarded(
        [this] {
            ChooseServer();
            login_.paras.user = TrimmedText(txtUser_);
            login_.paras.password = txtPass_->Password();
            // If the form was closed while the request ran, a refusal is dropped without a
            // message.
            if (login_.Execute())
                accept();
            else if (!IsClosed())
                HandleRefusal();
        },
        [](const QString& reason) { WriteFormLog("uMoneyLogin ->  btnOkClick -> " + reason); });
}

// Reports only the first problem found and puts the focus on the field at fault, where there is
// one. An empty server list matters only when the list is in use.
bool TfrmLoginMoney::CheckInput()
{
    if (TrimmedText(txtUser_).isEmpty()) {
        ShowMsg("请输入正确的交易商号!");
        Focus(txtUser_);
    } else if (txtPass_->Password().isEmpty()) {
        ShowMsg("密码不正确,请核实!");
        txtPass_->clear();
        Focus(txtPass_);
    } else if (UsesServerList() && txtHost_->count() == 0) {
        ShowMsg("服务器列表为空，请先配置资金中间列表!");
    } else {
        return true;
    }
    return false;
}

// Picks the address in order: the caller's fixed server, the entry chosen by hand, or the host
// that the check proposes. When automatic choice yields no host, the configured bank address stays
// in place.
void TfrmLoginMoney::ChooseServer()
{
    const TBankParas configured = TBankParas::Load();
    Endpoint server{configured.host, configured.port};
    if (!UsesServerList()) {
        server = fixedServer_;
    } else if (!chkAuto_->isChecked()) {
        // No selection is index -1, which becomes 0. CheckInput has already refused an empty list,
        // so that entry exists.
        const int number = txtHost_->itemData(std::max(txtHost_->currentIndex(), 0)).toInt();
        const MoneyServer chosen = ReadMoneyServers(number, number).front();
        server = {chosen.ip.value_or(DEFAULT_SERVER_IP), chosen.Port(0)};
    } else if (const auto fastest = check_.ChooseHost()) {
        server = {fastest->ip, fastest->port};
    }
    login_.paras.host = server.host;
    login_.paras.port = server.port;
}

void TfrmLoginMoney::HandleRefusal()
{
    // The password field is cleared after every refusal except when OfferSigning returns false.
    // The wizard is unaffected by that, as it gets the password from login_.
    if (login_.ReturnCode() == NOT_SIGNED) {
        if (!OfferSigning())
            return;
    } else if (login_.ReturnCode() != SENT_TO_WEB_PAGE) {
        ShowMsg(login_.Message());
    } else if (!IsBlank(login_.ReturnText())) {
        OpenWebPage(*this, Trim(login_.ReturnText()), PostCode());
    }
    txtPass_->clear();
    Focus(txtPass_);
}

/// False when the wizard could not be opened; the password then stays for another attempt.
bool TfrmLoginMoney::OfferSigning()
{
    const QString message = Trim(login_.Message());
    // The message may carry the signer in brackets: "abc[T01]" gives the reason "abc" and the
    // signer "T01". Without a bracket the whole message is the reason and the login's user is the
    // signer.
    const QString reason = message.section(u'[', 0, 0);
    if (login_.paras.selfSign != 0) {
        ShowMsg(Trim(reason));
    } else if (Ask(reason + ",要进行签约吗?")) {
        // Loaded before the wizard opens, and only once the trader has agreed to sign.
        if (!LoadDictionaries(*this, BankIni().ReadString("system", "LoadDataType", "0")))
            return false;
        const QString signer =
            message.contains(u'[') ? message.section(u'[', 1).section(u']', 0, 0) : login_.paras.user;
        // The form may have been closed during loading, and then the wizard is not opened.
        if (!IsClosed())
            TFrmTraderSign(signer, login_.paras.password, this).ShowModal();
        // Ends this form whatever came of the wizard, so Run returns nothing and the trader has to
        // log in again. Declining the question skips this and leaves the form open.
        reject();
    }
    return true;
}

} // namespace fundrail
