#include "screens/trading/contracts/contract_frames.h"

#include "core/session/wares.h"
#include "platform/text.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/grid/grid_filter.h"
#include "screens/trading/contracts/designated_close_dialog.h"
#include "screens/trading/contracts/transfer_details_dialog.h"

namespace {

constexpr QSize WARE_FIELD_SIZE(100, 22);

} // namespace

WareFilteredFrame::WareFilteredFrame()
    : edtWareID(AddField<TQ7Edit>(ConditionLayout, "edtWareID", "商品代码"))
{
    Q7ContainerTool->show();
    edtWareID->setFixedSize(WARE_FIELD_SIZE);
    edtWareID->SetTabOnEnter(true);
}

void WareFilteredFrame::QueryClick()
{
    const QString ware = UpperCase(Trim(edtWareID->GetText()));
    FilterText = ware.isEmpty() ? QString() : FieldFilter("WAREID", ware);
    TTZPFrameThisQueryBase::QueryClick();
}

TVQFrameQueryCont::TVQFrameQueryCont()
{
    SetRowAction([this](const GridRow& contract) { OpenDetails(contract); });
    OnCustomDrawCell = [](const Record& row, const QString& field, CellLook& look) {
        if (field == "OPT" && row.Text("BUYORSAL") == "B")
            look = {.text = "详 细", .alignment = Qt::AlignCenter, .color = clSilver, .background = look.background};
    };
}

void TVQFrameQueryCont::InitFrame()
{
    WareFilteredFrame::InitFrame();
    SetFunctionCode("QueryCont");
}

void TVQFrameQueryCont::OpenDetails(const GridRow& contract)
{
    if (Suspended())
        return;
    if (SameText(contract.Text("BUYORSAL"), "B"))
        MarkRowOpt("OPT");
    else
        CreateForm<TfrmVQQueryFlatDialog>(contract)->ShowModal();
}

void TVQFrameQueryLose::InitFrame()
{
    WareFilteredFrame::InitFrame();
    SetFunctionCode("QueryLose");
}

TVQFrameHoldMore::TVQFrameHoldMore()
{
    SetRowAction([this](const GridRow& holding) {
        if (!Suspended())
            CreateForm<TfrnVQTransferDialog>(holding)->ShowModal();
    });
}

void TVQFrameHoldMore::InitFrame()
{
    TTZPFrameThisQueryBase::InitFrame();
    SetFunctionCode("QueryHold");
}

TVQFrameHisYKQuery::TVQFrameHisYKQuery()
    : cmbWareID(AddField<TQ7ComboBox>(ConditionLayout, "cmbWareID", "商品代码"))
{
    cmbWareID->SetStyle(csDropDown);
    cmbWareID->setFixedSize(WARE_FIELD_SIZE);
    cmbWareID->SetTabOnEnter(true);
}

void TVQFrameHisYKQuery::ExecuteQuery()
{
    RequestParams = {{"WAREID", Trim(cmbWareID->GetText())}};
    TTZPFrameShareQueryBase::ExecuteQuery();
}

void TVQFrameHisYKQuery::InitFrame()
{
    TTZPFrameShareQueryBase::InitFrame();
    for (const TWareInfoRcd& ware : GetWareList())
        cmbWareID->AddItem(ware.WareID);
    SetFunctionCode("HisQueryYK");
}
