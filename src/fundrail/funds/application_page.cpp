#include "fundrail/funds/application_page.h"

#include "fundrail/base/approval.h"
#include "fundrail/funds/record_grids.h"

#include <QDateEdit>

namespace fundrail {

namespace {

constexpr int PASSWORD_LENGTH = 8;
constexpr int AMOUNT_LENGTH = 10;
constexpr int REMITTANCE_BYTES = 100;

} // namespace

ApplicationPage::ApplicationPage(FundsSession& session)
    : AccountPage(session, 8, MakeRecordGrid("DBInMoreGrid"))
    , txtIO_(Named<ChoiceBox>("txtIO8"))
{
    txtIO_->addItem("1.他行现金", "1");
    txtIO_->addItem("2.他行转账", "2");
    AddRow(LEFT, "入金方式", txtIO_);
    edtRelDate_ = AddDate(LEFT, "edtRelDate", "汇款日期");

    txtMoneyPass_ = AddFundsPassword();
    txtMoneyPass_->setMaxLength(PASSWORD_LENGTH);
    txtMoney_ = AddAmount(AmountEdit::Kind::Numeric);
    txtMoney_->setMaxLength(AMOUNT_LENGTH);
    edtRelAccount_ = AddRemittanceField("edtRelAccount", "汇款账号");
    edtRelBank_ = AddRemittanceField("edtRelBank", "汇款银行");
    edtRelName_ = AddRemittanceField("edtRelName", "汇款姓名");

    btnOk_ = AddButton("btnOk8", "划  转", [this] { Apply(); });
    AddButton("BitBtn3", "查  询", [this] { ShowApplications(); });
    AddClearButton();
    session_.Adopt(apply_);
    session_.Adopt(query_);
}

void ApplicationPage::ChooseAccount(const TBankInfo& account)
{
    ShowChosenAccount(account);
    btnOk_->setEnabled(account.switches.GetSwitch(switches::APPLY_FUNDS_IN));
}

void ApplicationPage::Clear()
{
    for (QLineEdit* edit :
         std::initializer_list<QLineEdit*>{txtMoneyPass_, txtMoney_, edtRelName_, edtRelAccount_, edtRelBank_})
        edit->clear();
}

QLineEdit* ApplicationPage::AddRemittanceField(const QString& name, const QString& caption)
{
    QLineEdit* edit = MakeEdit(name, REMITTANCE_BYTES);
    AddRow(RIGHT, caption, edit, {MakeStar()});
    return edit;
}

void ApplicationPage::Apply()
{
    if (!VerifyWithHost(&session_.window))
        return;
    const Amount amount = txtMoney_->GetAmount();
    const bool valid = RequireAccount() && RequirePassword(txtMoneyPass_, NO_FUNDS_PASSWORD)
                       && Require(amount.fault == Amount::None, txtMoney_, AMOUNT_NOT_POSITIVE)
                       && RequireText(edtRelAccount_, "汇款账号不能为空!")
                       && RequireText(edtRelBank_, "汇款银行不能为空!")
                       && RequireText(edtRelName_, "汇款姓名不能为空!");
    if (!valid)
        return;

    const FieldValues application = WithAccount({{"CustMoneyPwd", txtMoneyPass_->Password()},
                                                 {"ChangeMoney", amount.ChangeMoney()},
                                                 {"InOutStart", txtIO_->currentData().toString()},
                                                 {"RelName", TrimmedText(edtRelName_)},
                                                 {"RelDate", edtRelDate_->date().toString("yyyyMMdd")},
                                                 {"RelBankName", TrimmedText(edtRelBank_)},
                                                 {"RelAccount", TrimmedText(edtRelAccount_)}});
    apply_.bankId = account_.bankId;
    if (!ConfirmTransfer({LineOf(txtBankNo_), LineOf(txtBankName_), LineOf(txtTradeNo_), LineOf(txtMoney_),
                          LineOf(edtRelAccount_), LineOf(edtRelBank_), LineOf(edtRelName_)}))
        return;

    const auto result = apply_.Execute(application, session_.AskOverWindow());
    if (!result)
        return;
    if (!session_.window.IsClosed()
        && (result->IsUnknown() || (result->IsAccepted() && session_.settings.autoQueryFlag)))
        ShowApplications();
    Clear();
}

void ApplicationPage::ShowApplications()
{
    ShowQuery(query_, account_.bankId, WithAccount({{"CustMoneyPwd", session_.fundsPassword}}));
}

} // namespace fundrail
