#include "fundrail/signing/trader_sign_form.h"

#include "controls/input/handlers.h"
#include "fundrail/base/web_pages.h"
#include "fundrail/base/widgets.h"
#include "fundrail/link/bank_ini.h"
#include "fundrail/link/requests.h"
#include "fundrail/signing/contract_page.h"
#include "fundrail/signing/dic_edit.h"
#include "fundrail/signing/dictionaries.h"
#include "fundrail/signing/lookup_box.h"
#include "fundrail/signing/server_query.h"
#include "fundrail/signing/step_bar.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/text.h"

#include <QApplication>
#include <QBoxLayout>
#include <QTabWidget>

namespace fundrail {

namespace {

constexpr char SIGNED[] = "签约成功!请重新登录转账界面进行转账!";

constexpr QSize FORM_SIZE(724, 484);
constexpr QSize LARGE_BUTTON_SIZE(120, 34);

/// The bank whose rules are applied before those of every other.
constexpr char ANY_BANK[] = "0";

/// In the order of `Step`.
constexpr std::pair<const char*, const char*> PAGES[]{
    {"tbs_selbank", "选择签约银行"}, {"tbs_protocol", "签约协议"},    {"tbs_mustinput", "常规必填项"},
    {"tbs_mustot1", "其它填写项一"}, {"tbs_mustot2", "其它填写项二"}, {"tbs_execsign", "执行签约"},
};

QString SignOrderText()
{
    const QString type = BankIni().ReadString("OwnSign", "signtype");
    return type.isEmpty() ? QString() : BankIni().ReadString("OwnSign", "signorder" + type);
}

void ShowUnhandledError(const QString& text)
{
    ShowMsgBox(QApplication::activeModalWidget(), text, BOX_CAPTION, MB_ICONINFORMATION);
}

} // namespace

TFrmTraderSign::TFrmTraderSign(const QString& traderId, const QString& fundsPassword, QWidget* parent)
    : TfrmNoneForm("FrmTraderSign", "交易商签约", parent)
    , fundsPassword_(fundsPassword)
    , dic_(Dictionaries().dicStrings)
    , steps_(ParseSignOrder(SignOrderText()))
    , stepBar_(new StepBar(steps_))
    , pages_(Named<QTabWidget>("pc_sign"))
    , contract_(new ContractPage(*this))
{
    SetHandlerErrorReporter(ShowUnhandledError);
    setFixedSize(FORM_SIZE);
    PanMore()->addWidget(stepBar_);
    PanMore()->addWidget(pages_, 1);
    BuildPages();
    BuildButtons();
    ConnectFields();

    fields_.SetValue("ed_CustTradeID", traderId);
    fields_.Get<QLineEdit>("ed_CustTradeID")->setReadOnly(true);
    fields_.Get<QLineEdit>("ed_CustBankAcctNo")
        ->setReadOnly(BankIni().ReadString("OwnSign", "CustBankAcctNo", "0") == "0");
}

void TFrmTraderSign::FormShow()
{
    stepBar_->NumberLabels();
    LookUpTrader();
    ShowStep(0);
}

void TFrmTraderSign::BuildPages()
{
    for (int step = 0; const auto& [name, caption] : PAGES) {
        QWidget* page = MakePage(Step(step++));
        page->setObjectName(name);
        pages_->addTab(page, caption);
    }
    pages_->setFocusPolicy(Qt::NoFocus);
}

QWidget* TFrmTraderSign::MakePage(Step step)
{
    if (step == Step::Protocol)
        return contract_;
    if (step == Step::ExecSign)
        return MakeExecutePage();
    auto* page = new QWidget;
    fields_.BuildPage(step, page);
    return page;
}

QWidget* TFrmTraderSign::MakeExecutePage()
{
    btnExecSign_ = MakeButton("btn_execsign", "执行签约", [this] { Execute(); });
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    buttons->setAlignment(Qt::AlignHCenter);
    for (QPushButton* button : {btnExecSign_, MakeButton("btn_canclesign", "取消", [this] { reject(); })}) {
        button->setFixedSize(LARGE_BUTTON_SIZE);
        buttons->addWidget(button);
    }

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(24);
    layout->setAlignment(Qt::AlignVCenter);
    layout->addWidget(MakeLabel("lb_ExecHint", "请确认所填资料无误，再执行签约。"), 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    return page;
}

void TFrmTraderSign::BuildButtons()
{
    bitUp_ = MakeButton("BitUp", "上一步", [this] { ShowStep(current_ - 1); });
    bitNext_ = MakeButton("BitNext", "下一步", [this] { GoOn(); });
    QPushButton* btnClose = MakeButton("btn_close", "关闭", [this] { reject(); });
    // A click must close the window even while an edit refuses to give up the focus.
    btnClose->setFocusPolicy(Qt::TabFocus);
    PanStatu()->addStretch();
    for (QPushButton* button : {bitUp_, bitNext_, btnClose})
        PanStatu()->addWidget(button);
}

void TFrmTraderSign::ConnectFields()
{
    const auto on = [this](const QString& name, void (ControlEvents::*event)(), void (TFrmTraderSign::*handler)()) {
        connect(EventsOf(fields_.Get(name)), event, this, [this, handler] {
            if (!IsClosed())
                (this->*handler)();
        });
    };
    on("ded_BankID", &ControlEvents::OnExit, &TFrmTraderSign::ApplyBankRules);
    on("ded_Sign", &ControlEvents::OnExit, &TFrmTraderSign::ApplyAccountTypeRules);
    on("edt_Province", &ControlEvents::OnExit, &TFrmTraderSign::LoadCities);
    on("ed_BankSubId", &ControlEvents::OnEnter, &TFrmTraderSign::LoadBranches);

    connect(contract_, &ContractPage::MayGoOn, this, [this](bool allowed) {
        if (steps_[current_] == Step::Protocol)
            bitNext_->setEnabled(allowed && current_ + 1 < steps_.size());
    });
}

std::optional<Record> TFrmTraderSign::BankRow() const
{
    return Dictionaries().bankInfoSet.Find("BankID", BankId());
}

void TFrmTraderSign::LookUpTrader()
{
    const QueryResult firm = QueryServerFor(queries::FIRM, {fields_.ValueOf("ed_CustTradeID")}, BankId());
    if (firm.rows)
        fields_.ShowFirm(firm.rows->Current());
    else
        ShowMsg("加载交易商信息失败!" + firm.failure, MB_ICONHAND);
}

void TFrmTraderSign::ApplyBankRules()
{
    fields_.Apply(BankRequirements(Dictionaries().ptlNeedData, ANY_BANK));
    fields_.Apply(BankRequirements(Dictionaries().ptlNeedData, BankId()));
    ApplyAccountTypeRules();
}

void TFrmTraderSign::ApplyAccountTypeRules()
{
    fields_.Apply(DependentRequirements(Dictionaries().ptlNeedData, BankId(), "Sign", fields_.ValueOf("ded_Sign")));
}

void TFrmTraderSign::LoadCities()
{
    const auto rows = QueryServerFor(queries::CITIES, {fields_.ValueOf("edt_Province")}).rows;
    if (!rows)
        throw Error("GetCityByProvince取市信息失败!");
    const CodeTable cities = CodeTableOf(*rows);
    Dictionaries().dicStrings.SetDictionary("City", cities.isEmpty() ? CodeTable{{"--", "请选择省"}} : cities);
    fields_.Get<TQ7DicEdit>("edt_City")->SetUDic("City");
    fields_.SetValue("edt_City", {});
}

void TFrmTraderSign::LoadBranches()
{
    if (!repository_)
        repository_.emplace(*this);
    fields_.Get<LookupBox>("ed_BankSubId")
        ->SetRepositoryItem(repository_->GetRepositoryItem("RelBankID", "bankid", BankId()));
}

void TFrmTraderSign::ShowStep(qsizetype index)
{
    ++lastCheck_;
    current_ = index;
    const Step step = steps_[index];
    pages_->setTabVisible(int(step), true);
    pages_->setCurrentIndex(int(step));
    for (int tab = 0; tab < pages_->count(); ++tab)
        pages_->setTabVisible(tab, tab == int(step));
    stepBar_->Mark(step);

    for (QLineEdit* edit : pages_->currentWidget()->findChildren<QLineEdit*>()) {
        if (!edit->isReadOnly()) {
            edit->setFocus();
            break;
        }
    }
    bitUp_->setEnabled(index > 0);
    bitNext_->setEnabled(index + 1 < steps_.size() && step != Step::Protocol);
    if (step == Step::Protocol)
        contract_->Load(BankId());
}

/// A typed code is looked up, and its rules are applied, when its edit is left. False when the edit refuses.
bool TFrmTraderSign::LeaveFocusedEdit(QWidget* button)
{
    button->setFocus();
    return focusWidget() == button && !IsClosed();
}

void TFrmTraderSign::GoOn()
{
    if (!LeaveFocusedEdit(bitNext_))
        return;
    CheckSteps(current_, current_, [this] {
        const auto bank = steps_[current_] == Step::SelBank ? BankRow() : std::nullopt;
        if (const QString address = bank ? WebSigningAddress(*bank) : QString(); !address.isEmpty())
            OfferWebSigning(address);
        else
            ShowStep(current_ + 1);
    });
}

void TFrmTraderSign::OfferWebSigning(const QString& address)
{
    if (!Ask("该签约银行需跳转到Web签约界面签约,确定跳转吗?"))
        return;
    if (OpenWebAddress(address))
        accept();
    else
        ShowMsg(BAD_WEB_ADDRESS);
}

void TFrmTraderSign::CheckSteps(qsizetype first, qsizetype last, const std::function<void()>& passed)
{
    if (first > last)
        return passed();
    if (const auto complaint = fields_.Check(steps_[first]))
        return Refuse(first, *complaint);
    if (steps_[first] != Step::Protocol)
        return CheckSteps(first + 1, last, passed);

    contract_->Check([=, this, check = ++lastCheck_](const std::optional<QString>& refusal) {
        if (check != lastCheck_)
            return;
        if (refusal)
            Refuse(first, {*refusal, contract_->findChild<QWidget*>("cb_protocol")});
        else
            CheckSteps(first + 1, last, passed);
    });
}

void TFrmTraderSign::Refuse(qsizetype index, const Complaint& complaint)
{
    ShowMsg(complaint.text, MB_ICONHAND);
    if (IsClosed())
        return;
    if (index != current_) {
        ShowStep(index);
        bitNext_->setEnabled(index + 1 < steps_.size());
    }
    Focus(complaint.control);
}

void TFrmTraderSign::Execute()
{
    if (LeaveFocusedEdit(btnExecSign_))
        CheckSteps(0, steps_.size() - 1, [this] { Sign(); });
}

void TFrmTraderSign::Sign()
{
    FieldValues values = fields_.RequestValues();
    values.insert("CustMoneyPwd", fundsPassword_);
    if (const auto bank = BankRow()) {
        for (const char* field : {"CompId", "SubCompId"})
            values.insert(field, Trim(bank->Text(field)));
    }

    TTraderSign request;
    request.ownerWindow = this;
    request.bankId = BankId();
    const auto result = request.Execute(values, AskBeforeAgain());
    if (!result || IsClosed())
        return;
    // The request has told the trader that the bank may have signed him up; a login shows whether it has.
    if (result->IsUnknown() && !HasSignedMeanwhile(request.bankId))
        return;
    if (result->IsUnknown() || *result) {
        ShowMsg(SIGNED);
        accept();
    } else {
        const bool refused = !request.ReturnCode().isEmpty();
        ShowMsg("执行签约业务失败!" + (refused ? request.ReturnCode() + ":" + request.ReturnText() : request.Message()),
                MB_ICONHAND);
    }
}

/// The server answers a login with the banks that the trader has signed up with, and remembers what it shows.
bool TFrmTraderSign::HasSignedMeanwhile(const QString& bankId)
{
    const TLoginInfo& last = BankLink::Instance().LoginInfo();
    TBankLogin login;
    login.ownerWindow = this;
    std::tie(login.paras.host, login.paras.port) = std::tie(last.server.host, last.server.port);
    login.paras.user = last.user;
    login.paras.password = fundsPassword_;
    login.paras.timeOut = last.timeOut;
    if (!login.Execute())
        return false;
    for (int row = 0; row < login.Rows().RowCount(); ++row) {
        if (Trim(login.Rows().At(row).Text("BankID")) == Trim(bankId))
            return true;
    }
    return false;
}

} // namespace fundrail
