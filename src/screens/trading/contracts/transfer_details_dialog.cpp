/*
 * Shows the result of the PL_QueryFlat request for one contract, identified by its date and
 * number, in a dialog whose OK button is hidden.
 */
#include "screens/trading/contracts/transfer_details_dialog.h"

#include "core/settings/self_params.h"
#include "screens/framework/query/query_pages_frame.h"

namespace {

constexpr QSize DIALOG_SIZE(720, 320);

} // namespace

TfrmVQQueryFlatDialog::TfrmVQQueryFlatDialog(const GridRow& contract)
    : contract_{{"FDATE", contract.Text("FDATE")}, {"CONTNO", contract.Text("CONTNO")}}
{
    setWindowTitle("转让明细");
    setMinimumSize(DIALOG_SIZE);
    btnOk->hide();
    btnCancel->SetCaption("关 闭");
}

void TfrmVQQueryFlatDialog::InitForm()
{
    TfrmTZPDialogFormBase::InitForm();
    list_ = CreateList<TTZPFrameThisQueryBase>(Q7Container1, "QueryFlat");
}

// The query goes out here because list_ is null until InitForm has made it.
void TfrmVQQueryFlatDialog::PrepareForm()
{
    TfrmTZPDialogFormBase::PrepareForm();
    list_->RunQuery(GetSelfParams().ProtocolManager.BuildRequestText("PL_QueryFlat", contract_));
}
