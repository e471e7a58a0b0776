/*
 * Specialises IssueDialog for subscriptions by overriding how the form is prepared and submitted.
 */
#pragma once

#include "screens/trading/issue/issue_dialog.h"

/// Applies for a subscription.
class TfrmVQSubscribeDialog : public IssueDialog {
    Q_OBJECT

public:
    explicit TfrmVQSubscribeDialog(const GridRow& ware);

protected:
    void PrepareForm() override;
    bool Submit() override;
};
