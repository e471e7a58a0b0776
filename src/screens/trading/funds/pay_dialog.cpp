#include "screens/trading/funds/pay_dialog.h"

#include "controls/edits/numeric_edit.h"
#include "controls/panels/label_grid.h"
#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/session/wares.h"
#include "core/text/display_text.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/skin_handler.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr int DIALOG_WIDTH = 360;
constexpr int MARGIN = 12;
constexpr int ROW_HEIGHT = 28;
constexpr QMargins CELL_MARGINS(6, 2, 10, 2);

TQ7LabelGrid* AddRow(QBoxLayout* column, const QString& name, const QString& caption, const QString& value = {})
{
    const TSides sides = column->isEmpty() ? ALL_SIDES : ALL_SIDES & ~sdTop;
    auto* row = AddControl<TQ7LabelGrid>(column, name, caption);
    row->SetFrameSides(sides);
    row->SetValue(value);
    row->setFixedHeight(ROW_HEIGHT);
    return row;
}

/// Puts `unit` at the row's right end, after `edit` when there is one.
void AddUnit(TQ7LabelGrid* row, QLabel* unit, QWidget* edit = nullptr)
{
    auto* cell = new QHBoxLayout(row);
    cell->setContentsMargins(CELL_MARGINS);
    if (edit)
        cell->addWidget(edit, 1);
    cell->addWidget(unit, 0, Qt::AlignRight);
}

} // namespace

TfrmVQPayDialog::TfrmVQPayDialog(const GridRow& contract)
    : loan_{contract.Amount("PRICE"), contract.Amount("BAILMONEY"), contract.Amount("RTNNUM").Round()}
    , edtNum_(MakeControl<TQ7NumericEdit>("edtNum"))
    , lblMoney_(MakeLabel("lblMoney", {}))
{
    setWindowTitle("还款赎货");
    setMinimumWidth(DIALOG_WIDTH);
    btnOk->SetCaption("确 认");

    auto* column = new QVBoxLayout(Q7Container1);
    column->setContentsMargins(MARGIN, MARGIN, MARGIN, 0);
    column->setSpacing(0);
    LayOutContract(column, contract);
    column->addSpacing(MARGIN);
    auto* funds = new QHBoxLayout;
    column->addLayout(funds);
    funds->addWidget(MakeLabel("lblMoneyCaption", "当前可用资金(元)"));
    funds->addWidget(lblMoney_, 0, Qt::AlignRight);
    SetFontColor(lblMoney_, clRed);
    for (QWidget* control : WidgetsOf(column))
        ApplySkin(control);

    edtNum_->SetDisplayFormat("0");
    edtNum_->SetAllowBlank(true);
    edtNum_->Clear();
    connect(edtNum_, &TQ7NumericEdit::OnChange, this, &TfrmVQPayDialog::ShowAmount);
    connect(EventsOf(edtNum_), &ControlEvents::OnKeyDown, this, [this](KeyStroke& key) {
        if (key.key == Qt::Key_Return) {
            key.Swallow();
            btnOk->click();
        }
    });
}

void TfrmVQPayDialog::LayOutContract(QBoxLayout* column, const GridRow& contract)
{
    const std::int64_t dealt = contract.Amount("NUM").Round();
    const auto unit = [text = GetWareUnit(contract.Text("WAREID"))](const char* name) { return MakeLabel(name, text); };

    AddRow(column, "lbgWareID", "商品代码", contract.Text("WAREID"));
    AddRow(column, "lbgWareName", "商品名称", contract.Text("WARENAME"));
    AddUnit(AddRow(column, "lbgHoldNum", "成交数量", contract.Text("NUM")), unit("lblUnit1"));
    AddRow(column, "lbgPrice", "成交价格", contract.Text("PRICE"));
    AddUnit(AddRow(column, "lbgOldNum", "已还款量", QString::number(dealt - loan_.remaining)), unit("lblUnit2"));
    AddUnit(AddRow(column, "lbgRtnNum", "应还款量", QString::number(loan_.remaining)), unit("lblUnit3"));
    AddUnit(AddRow(column, "lbgPayNum", "还款数量"), unit("lblUnit4"), edtNum_);
    AddRow(column, "lbgPayType", "还款方式", "现金还款");
    lbgMoney_ = AddRow(column, "lbgMoney", "还款金额", "0");
}

std::int64_t TfrmVQPayDialog::Quantity() const
{
    return edtNum_->GetIntValue();
}

void TfrmVQPayDialog::PrepareForm()
{
    TfrmTZPDialogFormBase::PrepareForm();
    if (TOperationDataGeneral request; request.Execute("PL_QueryMoney"))
        lblMoney_->setText(FormatMoneyText(request.GetString("ENABLEMONEY")));
    edtNum_->setFocus();
}

bool TfrmVQPayDialog::Commit()
{
    edtNum_->FinishEntry();
    const std::int64_t quantity = Quantity();
    if (quantity > 0 && quantity <= loan_.remaining)
        return Confirm("m2013");
    ShowError(quantity <= 0 ? "m2052" : "m2053");
    edtNum_->setFocus();
    return false;
}

void TfrmVQPayDialog::ShowAmount()
{
    if (loan_.remaining != 0)
        lbgMoney_->SetValue(loan_.AmountFor(Quantity()).ToString());
}
