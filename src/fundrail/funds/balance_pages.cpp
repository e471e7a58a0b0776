#include "fundrail/funds/balance_pages.h"

#include "fundrail/funds/record_grids.h"

#include <QDateEdit>

namespace fundrail {

BankBalancePage::BankBalancePage(FundsSession& session, int number, const QString& gridName, const QString& permission)
    : AccountPage(session, number, MakeRecordGrid(gridName))
    , permission_(permission)
{
    AddCurrency(NameOf("txtMonMB"));
    AddPasswordPair();
    txtMemo_ = AddMemo(RIGHT);
}

void BankBalancePage::StartWith(const TBankInfo& account)
{
    AccountPage::StartWith(account);
    AskForBankPassword(account.switches.NeedsBankPassword(permission_));
}

void BankBalancePage::ChooseAccount(const TBankInfo& account)
{
    ShowChosenAccount(account);
    btnQuery_->setEnabled(account.switches.GetSwitch(permission_));
    AskForBankPassword(account.switches.NeedsBankPassword(permission_));
    Focus(AsksForBankPassword() ? txtBankPass_ : txtMoneyPass_);
}

void BankBalancePage::AddQueryButton(const QString& name, const std::function<void()>& onClick)
{
    btnQuery_ = AddButton(name, "查  询", onClick);
    AddClearButton();
}

void BankBalancePage::Clear()
{
    ClearPasswords();
    txtMemo_->clear();
}

SupervisedBalancePage::SupervisedBalancePage(FundsSession& session)
    : BankBalancePage(session, 3, "DBMoneyGrid", switches::SUPERVISED_BALANCE)
    , txtDate_(AddDate(RIGHT, "txtDate", "查询日期"))
{
    AddQueryButton("btnOk3", [this] { Query(); });
    session_.Adopt(query_);
}

void SupervisedBalancePage::Query()
{
    if (!RequireAccount() || !RequireBankPassword())
        return;
    const FieldValues values = WithAccount({{"CustBankPass", BankPassword()},
                                            {"Memo", TrimmedText(txtMemo_)},
                                            {"QueryDate", txtDate_->date().toString("yyyyMMdd")}});
    if (ShowQuery(query_, account_.bankId, values))
        Clear();
}

// A bank password is not kept, so a balance that needs one waits for the trader.
bool SupervisedBalancePage::ReRead()
{
    return account_.bankId.isEmpty() || AsksForBankPassword()
           || ShowQuery(query_, account_.bankId, WithAccount({{"QueryDate", txtDate_->date().toString("yyyyMMdd")}}));
}

CardBalancePage::CardBalancePage(FundsSession& session)
    : BankBalancePage(session, 5, "DBCardMoneyGrid", switches::CARD_BALANCE)
{
    AddQueryButton("btnOK5", [this] { Query(); });
    session_.Adopt(query_);
}

void CardBalancePage::Query()
{
    if (!RequireAccount() || !RequireFundsPassword() || !RequireBankPassword())
        return;
    const FieldValues values = WithAccount(
        {{"CustBankPass", BankPassword()}, {"CustMoneyPwd", FundsPassword()}, {"Memo", TrimmedText(txtMemo_)}});
    if (ShowQuery(query_, account_.bankId, values))
        Clear();
}

bool CardBalancePage::ReRead()
{
    return account_.bankId.isEmpty() || AsksForBankPassword()
           || ShowQuery(query_, account_.bankId, WithAccount({{"CustMoneyPwd", session_.fundsPassword}}));
}

MarketFundsPage::MarketFundsPage(FundsSession& session)
    : FundsPage(session, 7, MakeRecordGrid("DBMarketGrid"))
    , txtTradeNo_(AddMarketAccount())
    , txtMoneyPass_(AddFundsPassword())
    , txtMemo_(AddMemo(RIGHT))
{
    AddButton("BitBtn1", "查  询", [this] { Query(); });
    AddClearButton();
    session_.Adopt(query_);
}

bool MarketFundsPage::ReRead()
{
    return ShowQuery(query_, session_.bankInfo.bankId,
                     {{"CustTradeID", session_.user}, {"CustMoneyPwd", session_.fundsPassword}});
}

void MarketFundsPage::Clear()
{
    txtMoneyPass_->clear();
    txtMemo_->clear();
}

void MarketFundsPage::Query()
{
    if (!RequireText(txtTradeNo_, NO_ACCOUNT) || !RequirePassword(txtMoneyPass_, NO_FUNDS_PASSWORD))
        return;
    ShowQuery(
        query_, session_.bankInfo.bankId,
        {{"CustTradeID", session_.user}, {"CustMoneyPwd", txtMoneyPass_->Password()}, {"Memo", TrimmedText(txtMemo_)}});
    Clear();
}

} // namespace fundrail
