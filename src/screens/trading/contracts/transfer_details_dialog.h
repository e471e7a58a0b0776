#pragma once

#include "screens/framework/base/dialog_forms.h"
#include "screens/framework/query/today_query_frame.h"

/// Lists the purchases that a sold contract has closed.
class TfrmVQQueryFlatDialog : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    explicit TfrmVQQueryFlatDialog(const GridRow& contract);

protected:
    void InitForm() override;
    void PrepareForm() override;

private:
    const FieldList contract_;
    TTZPFrameThisQueryBase* list_ = nullptr;
};
