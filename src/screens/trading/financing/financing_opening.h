#pragma once

#include "screens/framework/base/dialog_forms.h"

class QCheckBox;
class TFrameWebBrowserBase;
class TQ7HTMLLabel;

/// Whether the trader's financing business is open. When it is not, he is told why or is offered the opening.
bool CheckFinancingStatus();

/// The application for the financing business, under its risk agreement.
class TfrmRZRZRHOpen : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    TfrmRZRZRHOpen();

protected:
    void InitForm() override;
    bool Commit() override;

private:
    TQ7HTMLLabel* const lblHint_;
    TFrameWebBrowserBase* const FrameWeb_;
    QCheckBox* const chkAgree_;
};
