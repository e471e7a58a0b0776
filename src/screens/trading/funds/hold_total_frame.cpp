#include "screens/trading/funds/hold_total_frame.h"

#include "controls/theme/theme.h"
#include "core/settings/self_params.h"

TVQFrameHoldTotal::TVQFrameHoldTotal()
{
    Q7ContainerTool->show();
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
