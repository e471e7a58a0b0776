#include "fundrail/funds/transfer_page.h"

#include "fundrail/base/approval.h"
#include "fundrail/base/web_pages.h"
#include "fundrail/funds/history_page.h"
#include "fundrail/funds/money_panel.h"
#include "fundrail/link/bank_ini.h"
#include "platform/font.h"
#include "platform/text.h"

#include <QBoxLayout>

namespace fundrail {

namespace {

constexpr char BAD_AMOUNT[] = "划转金额错误!";
constexpr char NO_AMOUNT[] = "划转金额不能为空!";

/// What differs between funds out and funds in.
struct DirectionFacts {
    const char* permission;
    const char* unionPayPermission;
    const char* unionPayCaption;
    BankType netBankOnly;
};

const DirectionFacts& FactsOf(Direction direction)
{
    static constexpr DirectionFacts OUT{switches::FUNDS_OUT, switches::UNIONPAY_OUT, "银联出金", BankType::NetBankOut};
    static constexpr DirectionFacts IN{switches::FUNDS_IN, switches::UNIONPAY_IN, "银联入金", BankType::NetBankIn};
    return direction == Direction::In ? IN : OUT;
}

/// The one direction that the bank's web site is for.
std::optional<Direction> NetBankDirection(BankType type)
{
    if (type == BankType::NetBankIn)
        return Direction::In;
    return type == BankType::NetBankOut ? std::optional(Direction::Out) : std::nullopt;
}

MoneyPanelLook WideMoneyPanel()
{
    return {.titleStr = {"金额", "千", "百", "十", "亿", "千", "百", "十", "万", "千", "百", "十", "元", "角", "分"},
            .titleColor = {clYellow, clLime, clWhite, clWhite, clLime, clLime, clWhite, clWhite, clLime, clWhite,
                           clWhite, clLime, clWhite, clWhite, clWhite},
            .lineNum = 14};
}

} // namespace

TransferPage::TransferPage(FundsSession& session, HistoryPage& history, QLabel* tips)
    : AccountPage(session, 1, history.Grid())
    , history_(history)
    , tips_(tips)
{
    BuildFields();
    BuildButtons();
    session_.Adopt(transfer_);
    // The page shows their errors itself.
    fee_.reportOn = false;
    webUrl_.reportOn = false;

    connect(txtIO_, &QComboBox::currentIndexChanged, this, &TransferPage::ApplyDirection);
    connect(txtMoney_, &QLineEdit::textChanged, this, &TransferPage::ShowAmount);
}

void TransferPage::SetUp()
{
    AccountPage::SetUp();
    btnHttp_->setText(BankIni().ReadString("LabelCaption", "WebIONameEX") + "出入金");
}

void TransferPage::StartWith(const TBankInfo& account)
{
    ShowChosenAccount(account);
    btnHttp_->setHidden(account_.bankType == BankType::None || account_.bankType == BankType::AskServer);
    ApplyAccount();
    ApplyDirection();
}

void TransferPage::ChooseAccount(const TBankInfo& account)
{
    ShowChosenAccount(account);
    btnHttp_->setHidden(account_.bankType == BankType::None);
    ApplyAccount();
    ApplyDirectionToPassword();
    ApplyDirectionToUnionPay();
    Focus(txtIO_);
}

bool TransferPage::ShowHistory()
{
    return history_.ShowTransfers(account_);
}

void TransferPage::ApplyDirection()
{
    if (const auto direction = SelectedDirection())
        EnableTransfer(account_.bankType != FactsOf(*direction).netBankOnly);
    ApplyDirectionToPassword();
    ApplyDirectionToUnionPay();
}

void TransferPage::Clear()
{
    txtMoney_->clear();
    txtMemo_->clear();
    ClearPasswords();
    Focus(AsksForBankPassword() ? txtBankPass_ : txtMoneyPass_);
}

void TransferPage::BuildFields()
{
    AddFirmBankNo("txtFirmBankNo1");
    SetRowVisible(AddCurrency("txtMonMB1"), false);
    ChoiceBox* fundsKind = AddChoice(LEFT, "txtMoneyType1", "资金类型");
    fundsKind->setCurrentIndex(0);
    SetRowVisible(fundsKind, false);

    txtIO_ = AddChoice(RIGHT, "txtIO1", "划转类型");
    txtIO_->setCurrentIndex(session_.settings.defaultIOType);
    AddPasswordPair();
    txtMoney_ = AddAmount(AmountEdit::Kind::Text);
    txtMoney_->setText("0");
    txtMemo_ = AddMemo(RIGHT);
}

void TransferPage::BuildButtons()
{
    moneyPanel_ = Named<THbMoneyPanel>("MoneyPanel", WideMoneyPanel());
    moneyPanel_->setFont(MakeFont("宋体", 11));
    buttonRow_->insertWidget(0, moneyPanel_);

    btnUnionPay_ = AddButton("btn_UnionPayIn", "银联出入金", [this] { PayOnWeb(WebRoute::UnionPay); });
    btnHttp_ = AddButton("btnHttp", "网上出入金", [this] { PayOnWeb(WebRoute::NetBank); });
    btnOk_ = AddButton("btnOk1", "划  转", [this] { Transfer(); });
    AddClearButton();
    btnUnionPay_->hide();
    btnHttp_->hide();
}

void TransferPage::ShowAmount()
{
    const auto amount = Currency::Parse(txtMoney_->text());
    moneyPanel_->SetMoney(amount.value_or(0));
    if (!amount)
        txtMoney_->clear();
}

std::optional<Direction> TransferPage::SelectedDirection() const
{
    const int index = txtIO_->currentIndex();
    return index == int(Direction::Out) || index == int(Direction::In) ? std::optional(Direction(index)) : std::nullopt;
}

void TransferPage::ApplyAccount()
{
    const bool mayPayIn = account_.switches.GetSwitch(switches::FUNDS_IN);
    const bool mayPayOut = account_.switches.GetSwitch(switches::FUNDS_OUT);
    txtIO_->setEnabled(mayPayIn && mayPayOut);
    if (!(mayPayIn && mayPayOut)) {
        const QSignalBlocker silent(txtIO_);
        txtIO_->setCurrentIndex(mayPayOut ? int(Direction::Out) : mayPayIn ? int(Direction::In) : -1);
    }

    btnOk_->setHidden(account_.bankType == BankType::NetBankBoth);
    EnableTransfer(mayPayIn || mayPayOut);
    if (const auto direction = NetBankDirection(account_.bankType))
        btnHttp_->setText(session_.settings.webIONameEx + (direction == Direction::In ? "入金" : "出金"));
    else if (account_.bankType == BankType::NetBankBoth)
        btnHttp_->setText(session_.settings.webIONameEx + "出入金");
}

void TransferPage::ApplyDirectionToPassword()
{
    const auto direction = SelectedDirection();
    AskForBankPassword(direction && account_.switches.NeedsBankPassword(FactsOf(*direction).permission));
}

void TransferPage::ApplyDirectionToUnionPay()
{
    const TQuerySysParam& permitted = account_.switches;
    if (const auto direction = SelectedDirection()) {
        btnUnionPay_->setText(FactsOf(*direction).unionPayCaption);
        btnUnionPay_->setVisible(permitted.GetSwitch(FactsOf(*direction).unionPayPermission));
    } else {
        btnUnionPay_->setVisible(permitted.GetSwitch(switches::UNIONPAY_IN)
                                 || permitted.GetSwitch(switches::UNIONPAY_OUT));
    }
}

/// The net-bank button takes over where the transfer button cannot be used.
void TransferPage::EnableTransfer(bool enabled)
{
    btnOk_->setEnabled(enabled);
    btnHttp_->setEnabled(!enabled || btnOk_->isHidden());
}

void TransferPage::Transfer()
{
    if (!VerifyWithHost(&session_.window) || session_.window.IsClosed() || !RequireAccount() || !RequireBankPassword())
        return;
    const auto direction = SelectedDirection();
    const auto amount = RequireAmount(BAD_AMOUNT, AMOUNT_NOT_POSITIVE, 0);
    if (!amount || !Require(direction.has_value(), txtIO_, NO_KIND))
        return;

    // The boxes run the event loop, so what is sent and what is confirmed are both fixed before the first of them.
    const FieldValues order =
        WithAccount({{"CustBankPass", BankPassword()},
                     {"CustMoneyPwd", FundsPassword().isEmpty() ? session_.fundsPassword : FundsPassword()},
                     {"ChangeMoney", amount->ChangeMoney()},
                     {"Memo", TrimmedText(txtMemo_)}});
    QStringList lines{LineOf(txtBankNo_), LineOf(txtBankName_), LineOf(txtTradeNo_), LineOf(txtMoney_)};
    transfer_.bankId = account_.bankId;

    if (account_.bankType == BankType::AskServer && LeavesForWebPage(*amount, *direction))
        return;
    if (account_.switches.ChargesFee()) {
        const auto feeLine = QueryFeeLine(order, *direction);
        if (!feeLine)
            return;
        lines += *feeLine;
    }
    if (!ConfirmTransfer(lines))
        return;

    const auto result = transfer_.Execute(*direction, order, session_.AskOverWindow());
    if (!result)
        return;
    // Only the records can tell what became of a transfer whose answer was lost.
    if (result->IsUnknown() && !session_.window.IsClosed() && ShowHistory())
        session_.ReReadBalances();
    else if (result->IsAccepted() && session_.settings.autoQueryFlag && !session_.window.IsClosed())
        ShowHistory();
    Clear();
}

std::optional<Amount> TransferPage::RequireAmount(const QString& notANumberText, const QString& zeroText, int zeroFlags)
{
    const Amount amount = txtMoney_->GetAmount();
    switch (amount.fault) {
    case Amount::None:
        return amount;
    case Amount::NotANumber:
        session_.window.ShowMsg(notANumberText, MB_ICONHAND);
        break;
    case Amount::FractionOfHundredth:
        session_.window.ShowMsg(BAD_AMOUNT, MB_ICONHAND);
        break;
    case Amount::Zero:
        session_.window.ShowMsg(zeroText, zeroFlags);
        break;
    case Amount::Negative:
        session_.window.ShowMsg(AMOUNT_NOT_POSITIVE);
        break;
    }
    txtMoney_->clear();
    Focus(txtMoney_);
    return std::nullopt;
}

/// True also when the server could not be asked, since nothing may be transferred then either.
bool TransferPage::LeavesForWebPage(const Amount& amount, Direction direction)
{
    const auto address = QueryWebAddress(WebRoute::NetBank, amount, direction);
    if (address && (address->isEmpty() || address == "0"))
        return false;
    if (address)
        OpenNetBank(*address);
    return true;
}

std::optional<QString> TransferPage::QueryFeeLine(const FieldValues& order, Direction direction)
{
    fee_.bankId = account_.bankId;
    if (fee_.Execute(direction, {{"CustTradeID", order["CustTradeID"]},
                                 {"CustMoneyPwd", order["CustMoneyPwd"]},
                                 {"Memo", order["ChangeMoney"]}}))
        return fee_.DisplayName() + " : " + fee_.GetFee();
    session_.window.ShowMsg(fee_.Message());
    return std::nullopt;
}

void TransferPage::PayOnWeb(WebRoute route)
{
    if (!VerifyWithHost(&session_.window) || session_.window.IsClosed() || !RequireBankPassword())
        return;
    const auto fixedDirection = route == WebRoute::NetBank ? NetBankDirection(account_.bankType) : std::nullopt;
    const auto direction = fixedDirection ? fixedDirection : SelectedDirection();
    const auto amount = RequireAmount(NO_AMOUNT, NO_AMOUNT, MB_ICONHAND);
    if (!amount || !Require(direction.has_value(), txtIO_, NO_KIND))
        return;

    txtMoney_->clear();
    txtMemo_->clear();
    txtBankPass_->clear();
    const auto address = QueryWebAddress(route, *amount, *direction);
    if (!address || address->isEmpty())
        tips_->clear();
    if (!address)
        return;
    if (route == WebRoute::UnionPay)
        OpenWebPage(session_.window, *address, PostCode());
    else
        OpenNetBank(*address);
}

/// None when the request has failed, which has then been shown.
std::optional<QString> TransferPage::QueryWebAddress(WebRoute route, const Amount& amount, Direction direction)
{
    webUrl_.bankId = account_.bankId;
    if (webUrl_.Execute({{"CustTradeID", session_.user},
                         {"ChangeMoney", amount.ChangeMoney()},
                         {"Sign", QString::number(int(route))},
                         {"TradeType", QString::number(int(direction))}})) {
        const auto row = webUrl_.Rows().Current();
        return row ? Trim(row->Text("URL")) : QString();
    }
    if (!IsBlank(webUrl_.Message()))
        session_.window.ShowMsg(webUrl_.Message());
    return std::nullopt;
}

void TransferPage::OpenNetBank(const QString& address)
{
    if (session_.settings.windowOpenUrl && address.contains(u'?'))
        OpenWebPage(session_.window, address, PostEncoding::CodePage);
    else
        OpenInBrowser(session_.window, address);
}

} // namespace fundrail
