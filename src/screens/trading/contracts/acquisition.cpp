#include "screens/trading/contracts/acquisition.h"

#include "core/params/texts.h"
#include "core/session/wares.h"
#include "screens/framework/base/builders.h"
#include "screens/trading/contracts/logged_command.h"

namespace {

constexpr int DIALOG_WIDTH = 360;
constexpr char PARTLY_CONFIRMED[] = "B";
constexpr char WHOLLY_CONFIRMED[] = "C";

} // namespace

TfrmVQSGCommitDialog::TfrmVQSGCommitDialog(const GridRow& acquisition)
    : unconfirmed_(acquisition.Amount("NOCONTNUM"))
    , edtNum(MakeDecimalEdit("edtNum"))
{
    setWindowTitle("收购确认");
    setMinimumWidth(DIALOG_WIDTH);
    const QString id = acquisition.Text("WAREID");
    const TWareInfoRcd* ware = FindWare(id);
    const QString unit = GetWareUnit(id);

    auto* table = new ValueTable;
    table->AddValue("lbgWareID", "商品代码", id);
    table->AddValue("lbgWareName", "商品名称", ware ? ware->WareName : id);
    table->AddValue("lbgNum1", "已确认量", acquisition.Text("CONTNUM"), unit);
    table->AddValue("lbgNum2", "未确认量", acquisition.Text("NOCONTNUM"), unit);
    table->AddInput("lbgNum3", "确认数量", edtNum, unit);
    edtNum->SetTabOnEnter(true);

    QBoxLayout* stack = MakeTableStack(Q7Container1);
    stack->addWidget(MakeStageStrip({"1.协议收购申请>", "2.协议收购确认>"}, 1));
    stack->addWidget(table);
}

bool TfrmVQSGCommitDialog::Commit()
{
    return CheckInput() && Confirm(MessageText("m2039"));
}

bool TfrmVQSGCommitDialog::CheckInput()
{
    return RequirePositive(edtNum, "m2040") && Require(edtNum->GetValue() <= unconfirmed_, "m2041", edtNum);
}

void TVQFrameSGCommit::InitFrame()
{
    TTZPFrameThisQueryBase::InitFrame();
    SetRowAction([this](const GridRow& acquisition) { ConfirmRow(acquisition); });
    SetFunctionCode("QueryProTrader");
}

void TVQFrameSGCommit::ConfirmRow(const GridRow& acquisition)
{
    if (Suspended())
        return;
    const auto dialog = CreateForm<TfrmVQSGCommitDialog>(acquisition);
    if (dialog->ShowModal() != mrOk)
        return;
    const LoggedCommand confirmation{
        .protocol = "PL_SG_Commit",
        .body = {{"WAREID", acquisition.Text("WAREID")},
                 {"FDATE", acquisition.Text("FDATE")},
                 {"SERIALNO", acquisition.Text("SERIALNO")},
                 {"NUM", dialog->QuantityText()}},
        .log = LogKind::Order,
        .successText = MessageText("m2042"),
        .failureText = [](const QString& reason) { return MessageText("m2043", reason); },
        .unknownText = [](const QString& reason) { return ValueText("v2082", reason); },
        .caption =
            MessageText("m2202", acquisition.Text("WAREID"), acquisition.Text("SERIALNO"), dialog->QuantityText()),
        .checkIn = "收购确认",
    };
    if (confirmation.Send())
        SetRowValue(acquisition, "STATUS", dialog->ConfirmsAll() ? WHOLLY_CONFIRMED : PARTLY_CONFIRMED);
}
