#include "screens/trading/funds/pay_dialog.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/session/wares.h"
#include "core/text/display_text.h"

namespace {

constexpr QMargins FUNDS_MARGINS(0, 10, 0, 0);

} // namespace

TfrmVQPayDialog::TfrmVQPayDialog(const GridRow& contract)
    : LabelRowsDialog("还款赎货")
    , loan_{contract.Amount("PRICE"), contract.Amount("BAILMONEY"), contract.Amount("RTNNUM").Round()}
    , edtNum_(MakeControl<TQ7NumericEdit>("edtNum"))
    , lblMoney_(MakeLabel("lblMoney", {}))
{
    btnOk->SetCaption("确 认");

    LayOutContract(contract);
    auto* funds = new QHBoxLayout;
    funds->setContentsMargins(FUNDS_MARGINS);
    Stack->addLayout(funds);
    funds->addWidget(MakeLabel("lblMoneyCaption", "当前可用资金(元)"));
    funds->addWidget(lblMoney_, 0, Qt::AlignRight);
    SetFontColor(lblMoney_, clRed);

    edtNum_->SetDisplayFormat("0");
    edtNum_->SetAllowBlank(true);
    edtNum_->Clear();
    connect(edtNum_, &TQ7NumericEdit::OnChange, this, &TfrmVQPayDialog::ShowAmount);
    ClickOnEnter(edtNum_, btnOk);
}

void TfrmVQPayDialog::LayOutContract(const GridRow& contract)
{
    const std::int64_t dealt = contract.Amount("NUM").Round();
    const auto unit = [text = GetWareUnit(contract.Text("WAREID"))](const char* name) { return MakeLabel(name, text); };

    AddValueRow("lbgWareID", "商品代码", contract.Text("WAREID"));
    AddValueRow("lbgWareName", "商品名称", contract.Text("WARENAME"));
    AddValueRow("lbgHoldNum", "成交数量", contract.Text("NUM"), unit("lblUnit1"));
    AddValueRow("lbgPrice", "成交价格", contract.Text("PRICE"));
    AddValueRow("lbgOldNum", "已还款量", QString::number(dealt - loan_.remaining), unit("lblUnit2"));
    AddValueRow("lbgRtnNum", "应还款量", QString::number(loan_.remaining), unit("lblUnit3"));
    AddRow("lbgPayNum", "还款数量", {edtNum_, unit("lblUnit4")});
    AddValueRow("lbgPayType", "还款方式", "现金还款");
    lbgMoney_ = AddValueRow("lbgMoney", "还款金额", "0");
}

std::int64_t TfrmVQPayDialog::Quantity() const
{
    return edtNum_->GetIntValue();
}

void TfrmVQPayDialog::PrepareForm()
{
    LabelRowsDialog::PrepareForm();
    if (TOperationDataGeneral request; request.Execute("PL_QueryMoney"))
        lblMoney_->setText(FormatMoneyText(request.GetString("ENABLEMONEY")));
    edtNum_->setFocus();
}

bool TfrmVQPayDialog::Commit()
{
    edtNum_->FinishEntry();
    const std::int64_t quantity = Quantity();
    return Require(quantity > 0, "m2052", edtNum_) && Require(quantity <= loan_.remaining, "m2053", edtNum_)
           && Confirm(MessageText("m2013"));
}

void TfrmVQPayDialog::ShowAmount()
{
    if (loan_.remaining != 0)
        lbgMoney_->SetValue(loan_.AmountFor(Quantity()).ToString());
}
