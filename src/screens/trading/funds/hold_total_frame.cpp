#include "screens/trading/funds/hold_total_frame.h"

#include "controls/theme/theme.h"
#include "core/settings/self_params.h"
#include "screens/trading/delivery/pick_up_dialog.h"

TVQFrameHoldTotal::TVQFrameHoldTotal()
{
    Q7ContainerTool->show();
    OnLinkClick = [this](const GridRow& row) { OpenPickUp(row); };
    OnCustomDrawCell = [](const Record& row, const QString& field, CellLook& look) {
        if (field == "HOLDLOSS")
            look.color = row[field].AsCurrency() >= 0 ? Theme().UI_COLOR_RED : clGreen;
    };
}

void TVQFrameHoldTotal::InitFrame()
{
    TTZPFrameThisQueryBase::InitFrame();
    SetFunctionCode("QueryHoldCount");
    if (!GetSelfParams().Config.THVisible)
        HideColumns({"OPT"});
}

void TVQFrameHoldTotal::OpenPickUp(const GridRow& row)
{
    ApplyForPickUp(*this, row);
}
