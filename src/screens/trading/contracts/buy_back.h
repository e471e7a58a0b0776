#pragma once

#include "screens/framework/base/dialog_forms.h"
#include "screens/framework/base/dialog_inputs.h"
#include "screens/framework/base/value_table.h"
#include "screens/framework/query/query_pages_frame.h"
#include "screens/framework/query/today_query_frame.h"

/// Asks the issuer to buy the goods of one contract back.
class TfrmVQBuyBackDialog : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    explicit TfrmVQBuyBackDialog(const GridRow& holding);

protected:
    void PrepareForm() override;
    bool Commit() override;

private:
    void LayOutTerms();
    void LoadTerms();
    void ShowTerms(bool shown);
    bool CheckInput();

    const GridRow holding_;
    TQ7NumericEdit* const edtPrice;
    TQ7NumericEdit* const edtNum;
    FlatPanel* const pnlMore;
    QLabel* const lblMemo;
    TQ7LabelGrid* lbgPrice;
};

/// The contracts that can be bought back, and today's applications.
class TVQFrameBuyBack : public QueryPagesFrame {
    Q_OBJECT

public:
    TVQFrameBuyBack();

protected:
    void CreateLists() override;

private:
    static void OpenApplyDialog(const GridRow& holding);
    void CancelApplication(const GridRow& application);

    TTZPFrameThisQueryBase* applications_ = nullptr;
};
