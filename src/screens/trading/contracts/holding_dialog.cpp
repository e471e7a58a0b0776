#include "screens/trading/contracts/holding_dialog.h"

#include "core/text/display_text.h"
#include "screens/framework/base/builders.h"

namespace {

constexpr int TITLE_HEIGHT = 26;

ValueTable* MakeContractTable(const GridRow& holding, const QString& gainField)
{
    auto* table = new ValueTable(2);
    table->AddValue("lblWareID", "商品代码", holding.Text("WAREID"));
    table->AddValue("lblWareName", "商品名称", holding.Text("WARENAME"));
    table->AddValue("lblPrice", "成交价格", holding.Text("PRICE"));
    table->AddValue("lblNumber", "成交数量", holding.Text("NUM"));
    table->AddValue("lblMoney", "成交金额", holding.Text("CONTMONEY"));
    table->AddValue("lblLoss", "浮动盈亏", holding.Text(gainField));
    table->AddValue("lblDate", "成交日期", FormatDateText(holding.Text("FDATE")));
    table->AddValue("lblTime", "成交时间", FormatTimeText(holding.Text("TIME")));
    return table;
}

} // namespace

HoldingDialog::HoldingDialog(const GridRow& holding, const QString& gainField, const QString& quantityHint)
    : Holding(holding)
    , pnlTitle(MakeControl<FlatPanel>("pnlTitle"))
    , edtPrice(MakeDecimalEdit("edtPrice", "0.##"))
    , edtNumber(MakeDecimalEdit("edtNumber"))
{
    pnlTitle->SetColor(clNone);
    pnlTitle->setMinimumHeight(TITLE_HEIGHT);

    auto* inputs = new ValueTable;
    lbgPrice = inputs->AddInput("lbgPrice", "转让价格", edtPrice);
    lbgNum = inputs->AddInput("lbgNum", "转让数量", edtNumber, quantityHint);

    QBoxLayout* stack = MakeTableStack(Q7Container1);
    stack->addWidget(MakeContractTable(holding, gainField));
    stack->addWidget(pnlTitle);
    stack->addWidget(inputs);

    edtPrice->SetTabOnEnter(true);
    ClickOnEnter(edtNumber, btnOk);
}
