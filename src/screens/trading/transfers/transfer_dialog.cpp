#include "screens/trading/transfers/transfer_dialog.h"

#include "core/requests/table_query.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "platform/text.h"
#include "screens/trading/transfers/send_table.h"

namespace {

constexpr int MAX_TEXT_LENGTH = 120;

/// None when the query fails.
std::vector<FieldList> QueryHoldings()
{
    const TFunctionCodeItem* item = GetSelfParams().FunctionCodeXML.FindCode("QueryFrame", "QueryHoldCount");
    TQueryStringDataGeneral query;
    if (item)
        query.Execute(static_cast<std::uint16_t>(ParseInt(Trim(item->FunctionAlias)).value_or(0)));
    return query.Rows();
}

} // namespace

TransferDialog::TransferDialog(const QString& title)
    : LabelRowsDialog(title)
    , edtFirmID(MakeTextEdit("edtFirmID"))
    , cmbWareID(MakeControl<TQ7ComboBox>("cmbWareID"))
    , edtNum(MakeControl<TQ7NumericEdit>("edtNum"))
    , lblUnit(MakeLabel("lblUnit", {}))
{
    AddRow("lbgFirmID", "转入交易商", {edtFirmID});
    AddRow("lbgWareID", "商品代码", {cmbWareID});
    lbgWareName = AddRow("lbgWareName", "商品名称");
    lbgSum = AddValueRow("lbgSum", "持有总量", "0");
    cmbWareID->SetStyle(csDropDownList);
    edtNum->SetDisplayFormat("0");
    connect(cmbWareID, &TQ7ComboBox::OnChange, this, &TransferDialog::ShowChosenWare);
}

void TransferDialog::InitForm()
{
    LabelRowsDialog::InitForm();
    LoadHeldWares();
    edtFirmID->setFocus();
}

void TransferDialog::AddQuantityRow()
{
    AddRow("lbgNum", "过户数量", {edtNum, lblUnit});
}

bool TransferDialog::CheckReceiverAndWare()
{
    return Require(IsSoundReceiver(Receiver()), "m2091", edtFirmID)
           && Require(cmbWareID->GetItemIndex() >= 0, "m2092", cmbWareID);
}

bool TransferDialog::CheckQuantity()
{
    return RequirePositive(edtNum, "m2093")
           && Require(edtNum->GetValue() <= remaining_.value(cmbWareID->GetItemIndex()), "m2100", edtNum);
}

QString TransferDialog::Receiver() const
{
    return Trim(edtFirmID->GetText());
}

QString TransferDialog::WareID() const
{
    return Trim(cmbWareID->GetText());
}

QString TransferDialog::Quantity() const
{
    return Trim(edtNum->GetText());
}

void TransferDialog::LoadHeldWares()
{
    for (const FieldList& holding : QueryHoldings()) {
        const QString wareId = holding.Text("WAREID");
        if (cmbWareID->IndexOfItem(wareId) >= 0)
            continue;
        cmbWareID->AddItemValue(wareId, holding.Text("WARENAME"));
        remaining_.append(holding.Int64("WAREREMAIN"));
    }
}

void TransferDialog::ShowChosenWare()
{
    lbgWareName->SetValue(cmbWareID->GetValue());
    lblUnit->setText(GetWareUnit(WareID()));
    lbgSum->SetValue(QString::number(remaining_.value(cmbWareID->GetItemIndex())));
}

TQ7Edit* MakeTextEdit(const QString& name)
{
    auto* edit = MakeControl<TQ7Edit>(name);
    edit->setMaxLength(MAX_TEXT_LENGTH);
    return edit;
}

TQ7Edit* MakePasswordEdit()
{
    TQ7Edit* edit = MakeTextEdit("edtPass");
    edit->SetPasswordChar(u'*');
    return edit;
}

bool CheckTradePassword(TQ7Edit* edit)
{
    return Require(edit->GetText() == TUserClass::GetPassword(), "m2094", edit);
}
