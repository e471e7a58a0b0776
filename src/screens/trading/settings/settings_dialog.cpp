/*
 * Wraps the simplified settings frame in a dialog without the form's top and bottom panels. The
 * frame's own OK handler does the saving; the dialog only gives the two buttons their modal
 * results.
 */
#include "screens/trading/settings/settings_dialog.h"

#include "screens/framework/base/builders.h"
#include "screens/trading/settings/simple_settings_frame.h"

namespace {

constexpr QSize DIALOG_SIZE(660, 410);

} // namespace

TfrmTZPFormParamsSet::TfrmTZPFormParamsSet()
    : FrameParamsSet(DesignFrame<TVQFrameParamsSetEx>("FrameParamsSet"))
{
    SkinnedTitle = true;
    setWindowTitle("系统设置");
    setMinimumSize(DIALOG_SIZE);
    PnlTop->hide();
    PnlBottom->hide();
    Q7Container1->SetFrameWidth(0);
    Fill(Q7Container1, FrameParamsSet);

    FrameParamsSet->btnOk->SetModalResult(mrOk);
    FrameParamsSet->btnClose->SetModalResult(mrCancel);
    FrameParamsSet->btnClose->SetCancel(true);
}

void TfrmTZPFormParamsSet::InitForm()
{
    // The base form is initialised first, and the frame is shown inside it afterwards.
    TfrmDialogFormBase::InitForm();
    FrameParamsSet->ShowFrame();
}
