#include "fundrail/funds/account_page.h"

#include "controls/drawing/arrows.h"
#include "fundrail/funds/bank_list_form.h"
#include "fundrail/link/bank_ini.h"

namespace fundrail {

AccountPage::AccountPage(FundsSession& session, int number, TFormatDBGrid* grid, AccountKind kind)
    : FundsPage(session, number, grid)
    , txtTradeNo_(AddMarketAccount())
    , txtBankNo_(Named<QLineEdit>(NameOf("txtBankNo")))
    , txtBankName_(Named<QLineEdit>(NameOf("txtBankName")))
{
    const QIcon arrow = DrawIcon([](QPainter& painter) {
        FillArrow(painter, {0, 0, 16, 16}, ArrowDirection::Down, clBlack);
    });
    QToolButton* choose = MakeToolButton(NameOf("btnBankNo"), arrow, "选择银行账号", [this, kind] {
        ShowBankList(txtBankNo_, AccountsOf(session_.loginBankData, kind), session_.settings.netBank,
                     session_.bankInfo);
    });
    // The edit is read-only, so the button is the keyboard's only way to an account.
    choose->setFocusPolicy(Qt::TabFocus);
    choose->installEventFilter(this);
    txtBankNo_->setReadOnly(true);
    txtBankName_->setEnabled(false);
    AddRow(LEFT, "银行账号", txtBankNo_, {choose});
    AddRow(LEFT, "签约银行", txtBankName_);
}

void AccountPage::StartWith(const TBankInfo& account)
{
    account_ = account;
    txtBankNo_->setText(account.custBankAcctNo);
    txtBankName_->setText(account.bankName);
    if (txtFirmBankNo_)
        txtFirmBankNo_->setText(account.firmBankNo);
    if (txtMonMB_)
        txtMonMB_->setCurrentIndex(account.moneyType);
}

void AccountPage::AddFirmBankNo(const QString& name)
{
    txtFirmBankNo_ = Named<QLineEdit>(name);
    txtFirmBankNo_->setReadOnly(true);
    AddRow(LEFT, "客户银行号", txtFirmBankNo_);
}

ChoiceBox* AccountPage::AddCurrency(const QString& name)
{
    txtMonMB_ = Named<ChoiceBox>(name);
    txtMonMB_->SetItems(ReadSectionValues("frmFundrailtxtMonMB1"));
    txtMonMB_->setEnabled(false);
    AddRow(LEFT, "币    种", txtMonMB_);
    return txtMonMB_;
}

void AccountPage::AddPasswordPair()
{
    txtMoneyPass_ = AddFundsPassword();
    const FundsSettings& settings = session_.settings;
    txtBankPass_ = AddPassword(NameOf("txtBankPass"), "银行密码", settings.passwordCharacters, settings.bankPassMaxLen,
                               MakeHint(NameOf("lblBankPassHint"), PASSWORD_HINT, settings.bankPassMaxLen));
    txtBankPass_->parentWidget()->setObjectName(NameOf("PanBankPwdMask"));
    AskForBankPassword(false);
}

void AccountPage::ShowChosenAccount(const TBankInfo& account)
{
    // A password typed for one bank must not travel to another.
    if (txtBankPass_ && account.custBankAcctNo != account_.custBankAcctNo)
        txtBankPass_->clear();
    AccountPage::StartWith(account);
    txtBankName_->setText(account.NameWithId());
}

void AccountPage::AskForBankPassword(bool asked)
{
    SetRowVisible(asked ? txtBankPass_ : txtMoneyPass_, true);
    SetRowVisible(asked ? txtMoneyPass_ : txtBankPass_, false);
}

bool AccountPage::AsksForBankPassword() const
{
    return !txtBankPass_->parentWidget()->isHidden();
}

bool AccountPage::RequireAccount()
{
    return RequireText(txtBankNo_, NO_ACCOUNT) && RequireText(txtTradeNo_, NO_ACCOUNT);
}

bool AccountPage::RequireBankPassword()
{
    return !AsksForBankPassword() || RequirePassword(txtBankPass_, NO_BANK_PASSWORD);
}

bool AccountPage::RequireFundsPassword()
{
    return AsksForBankPassword() || RequirePassword(txtMoneyPass_, NO_FUNDS_PASSWORD);
}

void AccountPage::ClearPasswords()
{
    txtMoneyPass_->clear();
    txtBankPass_->clear();
}

QString AccountPage::FundsPassword() const
{
    return AsksForBankPassword() ? session_.fundsPassword : txtMoneyPass_->Password();
}

QString AccountPage::BankPassword() const
{
    return AsksForBankPassword() ? txtBankPass_->Password() : QString();
}

FieldValues AccountPage::WithAccount(FieldValues values) const
{
    values.insert({{"CustBankAcctNo", account_.custBankAcctNo}, {"CustTradeID", session_.user}});
    return values;
}

} // namespace fundrail
