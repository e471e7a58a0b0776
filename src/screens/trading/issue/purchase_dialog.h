#pragma once

#include "screens/trading/issue/issue_dialog.h"

class QCheckBox;

/// Places a purchase order on a ware that is being issued.
class TfrmFSDownOrder : public IssueDialog {
    Q_OBJECT

public:
    explicit TfrmFSDownOrder(const GridRow& ware);

protected:
    void InitForm() override;
    void PrepareForm() override;
    bool Submit() override;
    void ClearInput() override;

private:
    /// A failure is shown and changes nothing.
    void LoadIssueData();
    void BuyAll(bool all);

    TQ7NumericEdit* const edtPrice;
    QCheckBox* const chkAll;
    TQ7LabelGrid* lbgPrice;
    TQ7LabelGrid* lbgNum;
    TQ7LabelGrid* lbgSum;
};
