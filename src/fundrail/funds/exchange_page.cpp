/*
 * Buys or settles foreign currency and queries the records of doing so. The switches of the
 * current account decide which kinds are allowed and whether a bank password is needed; ApplyKind
 * carries them over to the controls whenever the kind or the account changes. Exchange checks the
 * fields, sends the request, and depending on the outcome reads the records and balances again.
 * The withdrawal page only borrows the history query.
 */
#include "fundrail/funds/exchange_page.h"

#include "fundrail/funds/record_grids.h"

namespace fundrail {

ExchangePage::ExchangePage(FundsSession& session)
    : AccountPage(session, 6, MakeRecordGrid("DBRateMoreGrid"), AccountKind::CurrencyExchange)
    , txtRate_(AddChoice(RIGHT, "txtRate6", "划转类型"))
{
    AddPasswordPair();
    txtMoney_ = AddAmount(AmountEdit::Kind::Numeric);
    txtMemo_ = AddMemo(RIGHT);
    btnOk_ = AddButton("btnOk6", "划  转", [this] { Exchange(); });
    AddButton("btnFind6", "查询明细", [this] {
        if (QueryHistory())
            Clear();
    });
    AddClearButton();
    session_.Adopt(exchange_);
    session_.Adopt(history_);

    // Without a current row the switches keep their default state until an account arrives.
    if (const auto firstRow = session_.loginBankData.Current())
        switches_ = TQuerySysParam(*firstRow);
    // Connected only now, because ApplyKind writes to `btnOk_` and asks the switches, so both must
    // be in place first.
    connect(txtRate_, &QComboBox::currentIndexChanged, this, &ExchangePage::ApplyKind);
}

// TfrmFundrail::ApplySwitches asks this before it calls StartWith, while the switches are still
// those of the login reply's row.
bool ExchangePage::IsOffered() const
{
    return switches_.GetSwitch(switches::BUY_CURRENCY) || switches_.GetSwitch(switches::SETTLE_CURRENCY);
}

void ExchangePage::SetUp()
{
    AccountPage::SetUp();
    txtRate_->setCurrentIndex(0);
}

// The account passed in is an ordinary bank account, so its switches serve only until
// ChooseAccount replaces them.
void ExchangePage::StartWith(const TBankInfo& account)
{
    switches_ = account.switches;
    ApplyKind();
}

// An account that permits both kinds leaves the choice to the trader. If it permits just one, that
// one is selected and the box locked; if neither, the button is disabled as well.
void ExchangePage::ChooseAccount(const TBankInfo& account)
{
    ShowChosenAccount(account);
    switches_ = account.switches;
    const bool mayBuy = switches_.GetSwitch(switches::BUY_CURRENCY);
    const bool maySettle = switches_.GetSwitch(switches::SETTLE_CURRENCY);
    txtRate_->setEnabled(mayBuy && maySettle);
    if (mayBuy != maySettle)
        txtRate_->setCurrentIndex(int(mayBuy ? ExchangeKind::Buy : ExchangeKind::Settle));
    btnOk_->setEnabled(mayBuy || maySettle);
    // Called directly because the combo box signals only a changed index: two accounts with the
    // same kind can still differ in whether they need the bank password.
    ApplyKind();
    Focus(txtRate_);
}

bool ExchangePage::QueryHistory()
{
    return RequireText(txtTradeNo_, NO_ACCOUNT) && ShowHistory(txtMoneyPass_->Password());
}

void ExchangePage::Clear()
{
    ClearPasswords();
    txtMoney_->clear();
    txtMemo_->clear();
}

// Empty when nothing is selected (index -1) or when the configured list has an entry beyond the
// two kinds.
std::optional<ExchangeKind> ExchangePage::SelectedKind() const
{
    const int index = txtRate_->currentIndex();
    return index == int(ExchangeKind::Buy) || index == int(ExchangeKind::Settle) ? std::optional(ExchangeKind(index))
                                                                                 : std::nullopt;
}

void ExchangePage::ApplyKind()
{
    const auto kind = SelectedKind();
    if (!kind)
        return;
    // The button takes the name of the selected kind as its caption.
    btnOk_->setText(txtRate_->currentText());
    AskForBankPassword(
        switches_.NeedsBankPassword(kind == ExchangeKind::Buy ? switches::BUY_CURRENCY : switches::SETTLE_CURRENCY));
}

void ExchangePage::Exchange()
{
    const Amount amount = txtMoney_->GetAmount();
    const auto kind = SelectedKind();
    // The checks stop at the first that fails, so the trader sees one message at a time and the
    // focus lands on the field it concerns.
    const bool valid = RequireAccount() && RequireFundsPassword()
                       && Require(amount.fault == Amount::None, txtMoney_, AMOUNT_NOT_POSITIVE) && RequireBankPassword()
                       && Require(kind.has_value(), txtRate_, NO_KIND);
    if (!valid)
        return;

    exchange_.bankId = account_.bankId;
    const auto result = exchange_.Execute(*kind,
                                          WithAccount({{"CustBankPass", BankPassword()},
                                                       {"CustMoneyPwd", FundsPassword()},
                                                       {"ChangeMoney", amount.ChangeMoney()},
                                                       {"Memo", TrimmedText(txtMemo_)}}),
                                          session_.AskOverWindow());
    // Without a result the entries stay in place for another try.
    if (!result)
        return;
    // An unknown outcome is followed by the records, and by the balances only once those have
    // arrived. An accepted one fetches the records if the settings ask for it. The window is
    // tested again each time because it may have closed during the request.
    if (result->IsUnknown() && !session_.window.IsClosed() && ShowHistory(FundsPassword()))
        session_.ReReadBalances();
    else if (result->IsAccepted() && session_.settings.autoQueryFlag && !session_.window.IsClosed())
        ShowHistory(FundsPassword());
    // Must come after the queries above, which still read the funds password and the memo from the
    // fields.
    Clear();
}

bool ExchangePage::ShowHistory(const QString& fundsPassword)
{
    return ShowQuery(history_, account_.bankId,
                     WithAccount({{"CustMoneyPwd", fundsPassword}, {"Memo", TrimmedText(txtMemo_)}}));
}

WithdrawalPage::WithdrawalPage(FundsSession& session, ExchangePage& exchange)
    : AccountPage(session, 9, MakeRecordGrid("DBWithdrawGrid"))
{
    AddFirmBankNo("txtFirmBankNo2");
    AddChoice(RIGHT, "txtIO9", "划转类型")->setCurrentIndex(0);
    AddPasswordPair();
    txtMoneyPass_->setObjectName("RzEdit3");
    AddAmount(AmountEdit::Kind::Numeric);
    AddMemo(RIGHT);
    // Answers with the same message whatever the fields hold, and sends no request.
    AddButton("btnOk9", "划  转", [this] { session_.window.ShowMsg(NO_ACCOUNT); });
    AddButton("btnFind9", "查询明细", [&exchange] { exchange.QueryHistory(); });
    AddClearButton();
}

} // namespace fundrail
