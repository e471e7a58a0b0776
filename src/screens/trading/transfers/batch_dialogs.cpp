/*
 * Holds two small dialogs of the batch screen, one that adds a single application to the send
 * table and one that asks for the trade password. Commit decides whether a dialog may close: false
 * keeps it open for correction.
 */
#include "screens/trading/transfers/batch_dialogs.h"

#include "core/params/texts.h"
#include "core/settings/self_params.h"
#include "platform/error.h"
#include "screens/trading/transfers/send_table.h"

TfrmVQTradeChangeAddDialog::TfrmVQTradeChangeAddDialog()
    : TransferDialog("过户申请增加")
    , edtPrice(MakeDecimalEdit("edtPrice", "0.##"))
{
    AddRow("lbgPrice", "过户价格", {edtPrice, MakeLabel("lblPriceUnit", "元")});
    AddQuantityRow();
}

bool TfrmVQTradeChangeAddDialog::Commit()
{
    // The checks stop at the first that fails, so the trader is told of one fault at a time.
    if (!CheckReceiverAndWare() || !RequirePositive(edtPrice, "m2135") || !CheckQuantity())
        return false;
    const TransferApplication application{Receiver(), WareID(), WareName(), edtPrice->GetText(), Quantity()};
    if (GetSelfParams().ConfigEx.OrderMsgBoxFlag && !Confirm(MessageText("m2127")))
        return false;
    // A row that could not be saved is in the table all the same, so a second try would add it twice.
    if (Guarded([&] { AddApplications({application}); }, ShowError))
        ShowInfo(MessageText("m2128"));
    return true;
}

TfrmVQPasswordInput::TfrmVQPasswordInput()
    : LabelRowsDialog("输入交易密码")
    , edtPass(MakePasswordEdit())
{
    AddRow("lbgPass", "交易密码：", {edtPass});
}

void TfrmVQPasswordInput::PrepareForm()
{
    LabelRowsDialog::PrepareForm();
    edtPass->setFocus();
}
