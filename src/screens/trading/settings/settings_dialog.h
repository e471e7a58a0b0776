/*
 * Declares a dialog that holds one settings frame and shows it when the form is initialised.
 */
#pragma once

#include "screens/framework/base/dialog_forms.h"

class TVQFrameParamsSetEx;

/// The simplified settings as a dialog.
class TfrmTZPFormParamsSet : public TfrmDialogFormBase {
    Q_OBJECT

public:
    TfrmTZPFormParamsSet();

protected:
    void InitForm() override;

private:
    TVQFrameParamsSetEx* const FrameParamsSet;
};
